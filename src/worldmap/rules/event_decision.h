#pragma once

#include <string_view>
#include <vector>

#include "core/state/game_data.h"
#include "platform/base/random.h"
#include "worldmap/rules/event_tables.h"

/// Which campaign event follows a conquest, and when. The countdown lives in `GameData`, so a save keeps it.
namespace gorvane {

inline constexpr int kNoEvent = -1;
/// The two texts that name the final opponent and reveal his castle.
inline constexpr int kFinalSummonsEventId = 1401;
inline constexpr int kFinalRevealEventId = 1402;

inline constexpr std::string_view kUprisingWord = "国人一揆";

/// The chance of each random kind of event. What they leave of 1 is the chance of a quiet season.
struct EventChances {
    float allyChance = 0.1f;
    float teaChance = 0.1f;
    float nambanChance = 0.1f;
    float kokujinChance = 0.05f;
    float oieChance = 0.05f;
};

/// The story's event for that turn, else a random one, else `kNoEvent`.
/// Without a masterless officer, the kinds that need one take no part.
int DecideEventForThisReturn(int turn, const std::vector<EventData>& events, EventChances chances, bool anyMasterless,
                             Random& random);

void StartEventCountdown(GameData& data, int eventId);
/// Counts a step. True on the one on which the decided event is due.
bool CountEventStep(GameData& data);
void ClearPendingEvent(GameData& data);

}  // namespace gorvane
