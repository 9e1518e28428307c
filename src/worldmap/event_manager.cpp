/*
 * Carries a campaign event from its choice to its panel. A return from a dungeon picks an event
 * and starts a countdown in `GameData`; the step that ends the countdown looks the event up,
 * prepares it and plays it. The final summons takes a path of its own, which chains a second
 * event. That second event is noted in `GameData` while its text is open, so a map load in between
 * can play it again.
 */
#include "worldmap/event_manager.h"

namespace gorvane {
namespace {

// The values of `specialDungeonSequencePhase` after 0.
constexpr int kRevealing = 1;
constexpr int kRevealed = 2;

std::string PictureOf(const EventData& event) {
    return "Images/Others/" + event.image;
}

}  // namespace

EventManager::EventManager(MapContext& context, const EventTables& eventTables)
    : MapPiece(context), tables(eventTables) {
    log::Info("[EventManager] UI cached (inactive OK).");
}

// A setting that is missing from the scene falls back to the value of a default `EventChances`.
// The list is positional, so it has to keep the order of that type's members.
EventChances EventManager::Chances() const {
    const EventChances usual;
    return {Tuning("allyChance", usual.allyChance), Tuning("teaChance", usual.teaChance),
            Tuning("nambanChance", usual.nambanChance), Tuning("kokujinChance", usual.kokujinChance),
            Tuning("oieChance", usual.oieChance)};
}

void EventManager::OnDungeonReturn() {
    log::Info("[イベントデバッグ] OnDungeonReturn が呼ばれました。現在のターン: {}", data.turn);
    const bool anyMasterless = std::ranges::any_of(game.masterData.allyDataList, IsMasterless);
    StartEventCountdown(data,
                        DecideEventForThisReturn(data.turn, tables.eventList, Chances(), anyMasterless, game.random));
    log::Info("[イベントデバッグ] イベントID決定完了。 pendingEventId = {}", data.pendingEventId);
}

// The pending event is cleared whether or not it could be shown, so an id without data does not
// come up again on the next step.
Sequence<bool> EventManager::OnPlayerStep() {
    if (!CountEventStep(data)) co_return false;
    const bool fired = co_await FirePendingEvent();
    ClearPendingEvent(data);
    co_return fired;
}

void EventManager::ReportFired() {
    log::Info("[イベントデバッグ] 3歩目イベントが発生したため、エンカウントを抑制します。");
}

// False when the id has no data or `PrepareEvent` gives nothing; the step then goes on as one
// without an event.
Sequence<bool> EventManager::FirePendingEvent() {
    log::Info("[イベントデバッグ] FirePendingEvent が呼ばれました。ID: {}", data.pendingEventId);
    const EventData* event = tables.FindEvent(data.pendingEventId);
    if (!event) {
        log::Error("[イベントデバッグ] ID={} のイベントデータが見つかりません！", data.pendingEventId);
        co_return false;
    }
    if (event->id == kFinalSummonsEventId) {
        ReportFired();
        co_await RunShiro999Sequence(*event);
        co_return true;
    }
    const std::optional<PreparedEvent> prepared = PrepareEvent(game, *event);
    if (!prepared) co_return false;
    data.pendingEventText = prepared->text;
    ReportFired();
    co_await ShowEventSequence(*prepared);
    co_return true;
}

// The two texts run strictly one after the other: the reveal starts only when the summons has been
// closed. Without an opponent neither is shown.
Sequence<> EventManager::RunShiro999Sequence(const EventData& summons) {
    if (!ChooseFinalOpponent(game)) co_return;
    co_await ShowEventSequence({summons, EventText(game, summons)});
    if (const EventData* reveal = tables.FindEvent(kFinalRevealEventId)) {
        co_await RevealFinalCastle({*reveal, EventText(game, *reveal)});
    }
}

Sequence<> EventManager::RevealFinalCastle(PreparedEvent reveal) {
    // Should the map be loaded again before this text is closed, it is shown again.
    data.specialDungeonSequencePhase = kRevealing;
    data.triggerEventOnMapLoadId = kFinalRevealEventId;
    data.pendingEventText = reveal.text;
    // Set before the text is read, and not taken back here: the castle's icon and its entrance
    // both depend on it.
    data.specialDungeonRevealed = true;
    // `true` leaves out the opening sound, so the reveal follows the summons without a second
    // jingle.
    co_await ShowEventSequence(std::move(reveal), true);
    data.specialDungeonSequencePhase = kRevealed;
    data.triggerEventOnMapLoadId = kNoEvent;
}

// Id and text are taken out of `GameData` before anything is awaited, so an ordinary event is
// replayed once. An interrupted reveal goes back through `RevealFinalCastle`, which notes both
// again until its text is closed.
Sequence<> EventManager::ReplayOnMapLoad() {
    if (data.triggerEventOnMapLoadId == kNoEvent) co_return;
    const EventData* event = tables.FindEvent(std::exchange(data.triggerEventOnMapLoadId, kNoEvent));
    const std::string savedText = std::exchange(data.pendingEventText, "");
    if (!event) co_return;

    PreparedEvent replay{*event, savedText.empty() ? EventText(game, *event) : savedText};
    if (event->id == kFinalRevealEventId && data.specialDungeonSequencePhase == kRevealing) {
        co_await RevealFinalCastle(std::move(replay));
    } else {
        co_await ShowEventSequence(std::move(replay));
    }
}

// Only looks at the id and leaves it in place, since `ReplayOnMapLoad` still has to find it.
std::vector<std::string> EventManager::PictureOnMapLoad(const GameData& data, const EventTables& tables) {
    if (data.triggerEventOnMapLoadId == kNoEvent) return {};
    const EventData* event = tables.FindEvent(data.triggerEventOnMapLoadId);
    return event ? std::vector{PictureOf(*event)} : std::vector<std::string>{};
}

Sequence<> EventManager::ShowEventSequence(PreparedEvent event, bool suppressOpenSE) {
    eventPanel.Open(PictureOf(event.data));
    // The battle that the text announces is decoded while the player reads it.
    if (event.battle) game.engine.scenes.Foresee("Battle");
    // Three ways in: the sound replaces the music, or plays over it, or is left out. Over the
    // music, the text waits for the sound's end only with the typewriter on.
    if (!suppressOpenSE && stopBgmDuringSE) {
        co_await map.sound.Interlude(eventOpenSE);
    } else if (!suppressOpenSE) {
        music.PlaySystemSE(eventOpenSE);
        if (data.typewriterEnabled) co_await Seconds(music.ClipLength(eventOpenSE));
    }
    co_await eventPanel.Type(event.text);

    // The press that cut the typing short may still be held. It has to be let go, and the guard
    // time has to pass, before a new press can close the panel; that one must be let go too before
    // the effect runs. Each wait takes its own copy of the condition.
    const Wait buttonsReleased = Until([this] { return !input.SubmitIsPressed() && !input.CancelIsPressed(); });
    co_await Wait(buttonsReleased);
    co_await RealSeconds(eventCloseGuardSeconds);
    co_await eventPanel.ButtonPress();
    co_await Wait(buttonsReleased);

    // The effect comes after the closing press, so it has not happened while the text is still
    // open.
    ApplyEventEffect(game, event);
    eventPanel.Hide();
    // Needed here as well as in `OnPlayerStep`, because a replay on map load does not pass through
    // there.
    ClearPendingEvent(data);
    if (event.battle) {
        map.StorePosition();
        LoadScene("Battle");
    }
}

}  // namespace gorvane
