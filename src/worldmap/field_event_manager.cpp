/*
 * Handles the chance happenings of a plain step: a drawn row either starts a battle or acts on the
 * game and has its pages shown.
 */
#include "worldmap/field_event_manager.h"

namespace gorvane {
namespace {

constexpr double kQuietSecondsAfterEvent = 0.1;

}  // namespace

Sequence<bool> FieldEventManager::TryTriggerOnMove() {
    if (clock.realTime < suppressUntilTime) co_return false;
    const FieldEventRow* row = DrawFieldEvent(game, tables.fieldEvents, odds);
    if (row) co_await RunAndShowEvent(*row);
    co_return row != nullptr;
}

// When `RunFieldAction` gives no tokens nothing is shown, yet the step still counts as used, since
// a row was drawn.
Sequence<> FieldEventManager::RunAndShowEvent(const FieldEventRow& row) {
    if (IsBushoEncounter(row)) {
        map.StartFieldBattle();
    } else if (const std::optional<FieldTokens> tokens = RunFieldAction(game, row)) {
        co_await ShowEvent(row, *tokens);
    }
}

Sequence<> FieldEventManager::ShowEvent(const FieldEventRow& row, FieldTokens tokens) {
    panel.Open((eventImageResourcesFolder / row.image).generic_string());
    // A typed text is read in silence; otherwise the music is back as soon as the jingle is over.
    const bool typed = data.typewriterEnabled;
    co_await (typed ? map.sound.Hush(fieldEventSEClip) : map.sound.Interlude(fieldEventSEClip));

    const std::string text = game.localization.Pick(row.text_ja, row.text_en, Fallback::JapaneseOnly);
    for (const std::string& page : FieldEventPages(text, tokens)) {
        co_await panel.Type(page);
        co_await panel.SubmitPress();
    }
    panel.Hide();
    if (typed) map.sound.Resume();
    // Counted from the closing of the panel: closed at 20.0 seconds, it keeps rows from being
    // drawn until 20.1.
    suppressUntilTime = clock.realTime + kQuietSecondsAfterEvent;
}

}  // namespace gorvane
