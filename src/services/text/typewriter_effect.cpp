/*
 * Types a label's text by revealing ever more of it, in a sequence that a new text or a press can
 * cut short. PlayText sets the whole text, and Type then widens the part that shows. Of the two
 * waiting methods, PlayAndWait lasts through the final pause, PlayUntilReadable only until the
 * text is complete.
 */
#include "services/text/typewriter_effect.h"

#include "platform/base/unicode.h"
#include "services/game.h"

namespace gorvane {

TypewriterEffect::TypewriterEffect(Game& owner, ui::Ref<ui::Label> label)
    : game(owner), textComponent(std::move(label)), sequences(game.engine.scheduler) {}

void TypewriterEffect::PlayText(std::string fullText) {
    // The old sequence ends before the text changes, or its steps would go on revealing the new
    // text by the old one's lengths.
    Complete();
    textComponent->SetText(fullText);
    if (game.gameData.typewriterEnabled && textComponent) typing = sequences.Start(Type(std::move(fullText)));
}

Sequence<> TypewriterEffect::PlayAndWait(std::string fullText) {
    PlayText(std::move(fullText));
    co_await Until([this] { return !IsPlaying(); });
}

Sequence<> TypewriterEffect::PlayUntilReadable(std::string fullText, bool pressCompletes) {
    PlayText(std::move(fullText));
    bool completedByPress = false;
    while (!IsComplete()) {
        if (pressCompletes && game.input.AnyNow()) {
            Complete();
            completedByPress = true;
        }
        co_await NextFrame();
    }
    // A push that completed the text is still held for a few frames.
    if (completedByPress) co_await game.input.EverythingReleased(PlayerInputFacade::kAtRest);
}

void TypewriterEffect::Complete() {
    sequences.StopAll();
    textComponent->Reveal(std::string::npos);
    complete = true;
}

// The pace is one UTF-16 unit a step, tags included; but the label shows only whole characters and no tag.
Sequence<> TypewriterEffect::Type(std::string fullText) {
    const float delay = textComponent->Tuning("delay", 0.05f);
    const Clip typeSound = textComponent->Tuning<Clip>("typeSound", "Audio/Effects/type");
    const bool skipBlankSE = textComponent->Tuning("skipBlankSE", true);

    for (std::string_view rest = fullText; !rest.empty();) {
        const std::size_t typedBefore = fullText.size() - rest.size();
        const char32_t character = unicode::TakeFirst(rest);
        // A character above 0xFFFF takes two steps, and only the second reveals it. If it fills
        // four bytes after two typed ones, the steps reveal 2 and then 6 bytes, over 0.1 seconds
        // at the default delay.
        for (int unitsLeft = character > 0xFFFF ? 2 : 1; unitsLeft > 0; --unitsLeft) {
            textComponent->Reveal(unitsLeft == 1 ? fullText.size() - rest.size() : typedBefore);
            // Set before the last pause, so the text is complete while it still counts as playing.
            complete = unitsLeft == 1 && rest.empty();
            if (!skipBlankSE || !unicode::IsWhiteSpace(character)) game.music.PlaySE(typeSound, true);
            co_await Seconds(delay);
        }
    }
}

}  // namespace gorvane
