#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/inventory/inventory_record.h"
#include "core/localization/language.h"

namespace gorvane {

struct MasterTables;

/// What an item adds, by stat key: the item's own entries first, then its prefix's. Where a key comes twice, the
/// first entry counts.
struct ItemEffectSummary {
    template <class Value>
    using Entries = std::vector<std::pair<std::string, Value>>;

    Entries<int> plusMainStats;     ///< "maxHP", "maxMP", "atk", "spell", "def", "spd"
    Entries<int> plusBaseStats;     ///< "power", "mag", "agi"
    Entries<int> plusResists;       ///< "resist_fire", "resist_ice", "resist_light", "resist_holy"
    Entries<float> multFinalStats;  ///< "atk", "spell", "def", "spd"
};

struct ItemEffectSummaryBuilder {
    static ItemEffectSummary Build(const MasterTables& tables, std::string_view itemId, int qualityLevel, int prefixId);
};

/// Up to four lines: main stats, base stats, resistances, multipliers. Empty for the empty record.
std::string BuildItemStatusText(const MasterTables& tables, const InventoryRecord& record, GameLanguage language);
/// The same for an item that nobody owns yet.
std::string BuildItemStatusTextPreview(const MasterTables& tables, std::string_view itemId, int qualityLevel,
                                       int prefixId, GameLanguage language);

/// "+3", "+0", "-3".
std::string FormatSigned(int value);

}  // namespace gorvane
