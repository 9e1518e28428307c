/*
 * Picks the campaign event that follows a conquest and counts the steps until it is due. A turn in
 * the story table settles the choice at once; otherwise one draw picks a kind of event and a
 * second picks among the events whose names hold that kind's word. The countdown is kept in
 * `GameData`: it starts with an event id, advances once per call and stops itself when the event
 * is due.
 */
#include "worldmap/rules/event_decision.h"

#include <array>

#include "core/masterdata/find_row.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "worldmap/rules/lists.h"

namespace gorvane {
namespace {

constexpr int kStepsBeforeEvent = 3;
/// 1, and a little for rounding.
constexpr float kHighestTotalChance = 1.0001f;

struct FixedEvent {
    int turn;
    int id;
};

constexpr std::array<FixedEvent, 11> kStory{{
    {9, 9},
    {15, 9},
    {21, 9},  // A league is forming.
    {10, 10},
    {16, 10},
    {22, 10},  // It attacks.
    {23, 11},  // Tribute.
    {26, 14},  // An omen.
    {27, 12},  // The rebellion.
    {30, 15},  // The guard joins.
    {35, kFinalSummonsEventId},
}};

struct RandomKind {
    std::string_view word;
    float chance;
};

/// The word in the names of the drawn kind's events; empty for none.
std::string_view DrawKind(const EventChances& chances, Random& random) {
    // The kinds lie end to end on a line that starts at 0. With the default chances a draw of 0.23
    // passes 0.1 and 0.2 and stops at 0.3, the third kind; from about 0.4 upward nothing is drawn.
    const std::array<RandomKind, 5> kinds{{{"仕官", chances.allyChance},
                                           {"茶人", chances.teaChance},
                                           {"南蛮船", chances.nambanChance},
                                           {kUprisingWord, chances.kokujinChance},
                                           {"お家再興", chances.oieChance}}};
    float total = 0;
    for (const RandomKind& kind : kinds) total += kind.chance;
    if (total > kHighestTotalChance) {
        log::Warning("[EventManager] 抽選確率の合計({}%)が 100% を超えています。", RoundToInt(total * 100));
        return {};
    }
    const float draw = random.Value();
    float reached = 0;
    for (const RandomKind& kind : kinds) {
        reached += kind.chance;
        if (draw < reached) return kind.word;
    }
    return {};
}

}  // namespace

int DecideEventForThisReturn(int turn, const std::vector<EventData>& events, EventChances chances, bool anyMasterless,
                             Random& random) {
    if (const FixedEvent* fixed = FindRow(kStory, &FixedEvent::turn, turn)) return fixed->id;

    // A chance of 0 gives a kind no width, so it cannot win. Its share goes to the quiet season,
    // not to the other kinds.
    if (!anyMasterless) chances.allyChance = chances.kokujinChance = 0;
    const std::string_view word = DrawKind(chances, random);
    if (word.empty()) return kNoEvent;
    const auto ofKind = RowsWhere(events, [&](const EventData& event) { return Mentions(event.name, word); });
    return ofKind.empty() ? kNoEvent : random.Pick(ofKind)->id;
}

void StartEventCountdown(GameData& data, int eventId) {
    // Has to come first, since it would wipe the new id.
    ClearPendingEvent(data);
    data.eventCountdownActive = true;
    data.pendingEventId = eventId;
}

bool CountEventStep(GameData& data) {
    if (!data.eventCountdownActive) return false;
    data.eventStepsAfterReturn = SaturatingAdd(data.eventStepsAfterReturn, 1);
    if (data.eventStepsAfterReturn < kStepsBeforeEvent) return false;
    // Only the counter is reset; the id stays for the caller to read. Steps 1 and 2 return false,
    // and step 3 returns true unless the countdown was started with `kNoEvent`.
    data.eventCountdownActive = false;
    data.eventStepsAfterReturn = 0;
    return data.pendingEventId != kNoEvent;
}

void ClearPendingEvent(GameData& data) {
    data.eventCountdownActive = false;
    data.eventStepsAfterReturn = 0;
    data.pendingEventId = kNoEvent;
    data.pendingEventText.clear();
}

}  // namespace gorvane
