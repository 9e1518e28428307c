#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/core.h"
#include "worldmap/rules/event_tables.h"
#include "worldmap/rules/special_battles.h"

/// What a campaign event draws when it fires, and what it does when its panel closes.
namespace gorvane {

struct PreparedItem {
    std::string baseId;
    int quality = 0;
    int prefixId = 0;
    std::string displayName;
};

struct PreparedEvent {
    const EventData& data;
    /// In the current language, with its placeholders filled.
    std::string text;
    int allyId = 0;
    std::optional<PreparedItem> item = {};
    std::optional<SpecialBattle> battle = {};
};

/// An event's text in the current language, with the names of the hero and of the final opponent.
std::string EventText(Core& core, const EventData& event);

/// Makes the event's draws and changes nothing, save that the guard's event reads the ally table again when his row
/// is missing. None for a battle that finds nobody to fight.
std::optional<PreparedEvent> PrepareEvent(Core& core, const EventData& event);
/// After an event with a `battle`, the caller loads the battle.
void ApplyEventEffect(Core& core, const PreparedEvent& event);

/// The change that "gold:+[castles]*100" asks for; none when the expression holds nothing of that form.
std::optional<int> GoldDelta(std::string_view expression, int castles);
/// The ids of "item:w_001&w_002".
std::vector<std::string> GiftPool(std::string_view expression);

}  // namespace gorvane
