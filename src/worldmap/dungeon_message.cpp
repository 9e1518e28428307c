/*
 * Types a message out character by character and waits for the player. `carryInputToNextWait`
 * links the two public waits: the press that ends a text also answers the next WaitForAnyKey, so a
 * text followed by a wait asks for one press, not two.
 */
#include "worldmap/dungeon_message.h"

#include "platform/base/unicode.h"
#include "worldmap/map_panel.h"

namespace gorvane {

Sequence<> DungeonMessage::DisplayTypewriterText(std::string message) {
    Show(message);
    bool pressed = false;
    if (data.typewriterEnabled) pressed = co_await Type(message);
    // Completes the text when a press cut the typing short or typing is switched off.
    eventText->Reveal(std::string::npos);
    // A press during typing also dismisses the message, so no second one is awaited.
    if (!pressed) co_await Beckon(nextMark, input.AnyPress());
    carryInputToNextWait = true;
}

Sequence<bool> DungeonMessage::Type(std::string_view message) {
    // A delay of 0.05 seconds at 60 frames a second gives 3 frames. The frame time is read once,
    // for the whole message.
    const int framesPerCharacter = std::max(1, RoundToInt(typewriterDelay / clock.Delta()));
    for (std::string_view rest = message; !rest.empty();) {
        unicode::TakeFirst(rest);
        // Reveal is given a length in bytes. TakeFirst removes a whole character, so one of
        // several bytes is never cut in half.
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
    // Reading the flag also clears it, so a carried press answers one wait only.
    if (std::exchange(carryInputToNextWait, false)) co_return;
    co_await input.EverythingReleased(PlayerInputFacade::kAtRest);
    co_await Beckon(nextMark, input.AnyPress());
}

}  // namespace gorvane
