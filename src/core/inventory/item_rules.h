#pragma once

#include <string>
#include <string_view>

#include "core/inventory/inventory_record.h"
#include "core/localization/language.h"

namespace gorvane {

class Random;
struct MasterTables;

/// The factor on an item's bonuses: 1 without a quality.
float GetQualityBonus(const MasterTables& tables, int qualityLevel);
/// A free, unnamed record without an id, holding the final values of that item (all 0 for an unknown one).
InventoryRecord MakeItemRecord(const MasterTables& tables, std::string_view itemId, int qualityLevel, int prefixId);

/// The words of an item's name. The quality and the prefix are empty when it has none; the base of an unknown
/// item is its id.
struct ItemNameParts {
    std::string quality;
    std::string prefix;
    std::string base;
};
ItemNameParts ResolveItemNames(const MasterTables& tables, std::string_view itemId, int qualityLevel, int prefixId,
                               GameLanguage language);

enum class ItemNameStyle {
    Plain,      ///< "Fine Keen Spear"; in Japanese without the spaces.
    Bracketed,  ///< "[Keen] Spear (Fine)", as the carry-over screen lists them.
};
std::string BuildItemDisplayName(const MasterTables& tables, std::string_view itemId, int qualityLevel, int prefixId,
                                 GameLanguage language, ItemNameStyle style = ItemNameStyle::Plain);

enum class Sale {
    Forced,     ///< Its kind is over the limit: the full price.
    Voluntary,  ///< From the equipment screen: a quarter, rounded down.
};
/// 25 gold for each step of rarity, doubled for a quality and again for a prefix.
int ItemPrice(const MasterTables& tables, const InventoryRecord& record, Sale sale);

/// One of the items that enemies of that level drop; each kind is as likely as another, however many items it has.
/// Empty for none.
std::string RollNormalDrop(const MasterTables& tables, int level, Random& random);

/// How the `drop_rate` column is read.
enum class Rates {
    Chances,  ///< Rates that add up to less than 1 leave the rest to "none": drops, the forge, field events.
    Shares,   ///< Rates are shares of their sum, however small: the gifts of campaign events.
};
/// Each makes at most one draw, and gives 0 for "none".
int RollQualityLevel(const MasterTables& tables, Random& random, Rates rates = Rates::Chances);
int RollPrefixId(const MasterTables& tables, Random& random, Rates rates = Rates::Chances);

}  // namespace gorvane
