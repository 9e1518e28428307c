#pragma once

#include "platform/scene/scheduler.h"
#include "platform/ui/label.h"

namespace gorvane {

class Game;

/// Reveals a label's text a character at a time, with a typing sound; or at once when the setting is off.
/// The label's tuning may set `delay`, `typeSound` and `skipBlankSE`.
class TypewriterEffect {
public:
    TypewriterEffect(Game& owner, ui::Ref<ui::Label> label);

    /// Starts typing, in place of whatever was being typed, and returns at once.
    void PlayText(std::string fullText);
    /// The same, as a step of the caller's sequence.
    Sequence<> PlayAndWait(std::string fullText);
    /// Starts typing and waits until the whole text can be read. With `pressCompletes`, any press shows the rest at
    /// once, and is let go of before this ends, so that it does not also lead on.
    Sequence<> PlayUntilReadable(std::string fullText, bool pressCompletes);
    /// Shows the whole text now, which also ends a `PlayAndWait`.
    void Complete();

    /// True until the pause after the last character has passed.
    bool IsPlaying() const { return typing.IsRunning(); }
    /// The whole text can be read.
    bool IsComplete() const { return complete; }

private:
    Sequence<> Type(std::string fullText);

    Game& game;
    ui::Ref<ui::Label> textComponent;
    bool complete = true;
    SequenceHandle typing;
    Sequences sequences;
};

}  // namespace gorvane
