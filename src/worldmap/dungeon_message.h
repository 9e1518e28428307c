#pragma once

#include "services/screen.h"

namespace gorvane {

/// The dungeon's message line. Any press, even a held direction, cuts its typing short.
class DungeonMessage : public Presenter {
public:
    DungeonMessage(Game& owner, ui::Ref<> panel) : Presenter(owner, std::move(panel)) { nextMark->Hide(); }

    /// At once, and with no wait.
    void Show(std::string_view message) { eventText->SetText(message); }
    /// Ends with one press, which also satisfies the next `WaitForAnyKey`.
    Sequence<> DisplayTypewriterText(std::string message);
    Sequence<> WaitForAnyKey();

private:
    /// True when a press cut it short.
    Sequence<bool> Type(std::string_view message);

    ui::Ref<ui::Label> eventText = Find<ui::Label>("eventText");
    ui::Ref<> nextMark = Find("nextMark");
    float typewriterDelay = Tuning("typewriterDelay", 0.05f);
    Clip typeSound = Tuning<Clip>("typeSound", "");
    bool carryInputToNextWait = false;
};

}  // namespace gorvane
