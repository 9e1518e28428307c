#include "worldmap/dungeon_message.h"

#include "platform/base/unicode.h"

namespace gorvane {

Sequence<> DungeonMessage::DisplayTypewriterText(std::string message) {
    Show(message);
    bool pressed = false;
    if (data.typewriterEnabled) pressed = co_await Type(message);
    eventText->Reveal(std::string::npos);
    if (!pressed) co_await Press();
    carryInputToNextWait = true;
}

Sequence<bool> DungeonMessage::Type(std::string_view message) {
    const int framesPerCharacter = std::max(1, RoundToInt(typewriterDelay / clock.Delta()));
    for (std::string_view rest = message; !rest.empty();) {
        unicode::TakeFirst(rest);
        eventText->Reveal(message.size() - rest.size());
        music.PlaySE(typeSound);
        for (int frame = 0; frame < framesPerCharacter; ++frame) {
            co_await NextFrame();
            if (input.AnyNow()) co_return true;
        }
    }
    co_return false;
}

Sequence<> DungeonMessage::WaitForAnyKey() {
    if (std::exchange(carryInputToNextWait, false)) co_return;
    co_await input.EverythingReleased(PlayerInputFacade::kAtRest);
    co_await Press();
}

Sequence<> DungeonMessage::Press() {
    nextMark->Show();
    // A press of this frame was meant for whatever came before, such as the battle.
    co_await NextFrame();
    co_await input.AnyPress();
    nextMark->Hide();
}

}  // namespace gorvane
