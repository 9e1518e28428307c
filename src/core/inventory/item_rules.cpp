/*
 * Works out an item's final values, name and price, and draws random drops with their quality and
 * prefix. Ids that the master tables do not know are no error: the factor falls back to 1, the
 * bonuses to 0, the name to the id and the rarity to 1. Quality and prefix are drawn by the same
 * weighted roll, which differs only in the table and the id column it is given. The caller
 * supplies the random source, so the number of draws made here affects what that source gives
 * next.
 */
#include "core/inventory/item_rules.h"

#include <algorithm>
#include <array>

#include "core/masterdata/master_tables.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

// These are compared with the part of an id before its first underscore, and case matters.
// Consumables are not among them.
constexpr std::array<std::string_view, 4> kDroppedKinds{"w", "a", "s", "r"};
constexpr int kGoldPerRarity = 25;
constexpr int kVoluntarySaleDivisor = 4;

template <class Row>
int WeightedRoll(const std::vector<Row>& rows, int Row::*id, Random& random, Rates rates) {
    float total = 0;
    for (const Row& row : rows) total += row.drop_rate;
    // An empty table, or one whose rates add up to nothing, returns before a random number is
    // used.
    if (total <= 0) return 0;

    const float draw = rates == Rates::Shares ? total * random.Value() : random.Value();
    // Chances that add up to more than 1 are scaled down to fit: 1.5 and 0.5 become 0.75 and 0.25.
    // A smaller sum is left alone, which keeps the room for "none".
    const float divisor = rates == Rates::Shares ? 1.0f : std::max(total, 1.0f);
    float reached = 0;
    for (const Row& row : rows) {
        reached += row.drop_rate / divisor;
        // The comparison is strict, so a row with a rate of 0 adds no room of its own and cannot
        // be hit.
        if (draw < reached) return row.*id;
    }
    return 0;
}

}  // namespace

float GetQualityBonus(const MasterTables& tables, int qualityLevel) {
    const QualityData* quality = tables.FindQuality(qualityLevel);
    return quality ? quality->quarity_bonus : 1.0f;
}

InventoryRecord MakeItemRecord(const MasterTables& tables, std::string_view itemId, int qualityLevel, int prefixId) {
    InventoryRecord record{.item_id = std::string(itemId), .quality_level = qualityLevel, .prefix_id = prefixId};
    const ItemData* item = tables.FindItem(itemId);
    if (!item) return record;

    const float factor = GetQualityBonus(tables, qualityLevel);
    // Each bonus is scaled and rounded up by itself: 3 at a factor of 1.25 is 3.75 and becomes 4.
    const auto scaled = [factor](int bonus) { return CeilToInt(factor * static_cast<float>(bonus)); };
    record.final_atk = scaled(item->atk_bonus);
    record.final_def = scaled(item->def_bonus);
    record.final_mag = scaled(item->mag_bonus);
    record.final_spd = scaled(item->spd_bonus);
    record.final_resist_fire = scaled(item->resist_fire_bonus);
    record.final_resist_ice = scaled(item->resist_ice_bonus);
    record.final_resist_light = scaled(item->resist_light_bonus);
    record.final_resist_holy = scaled(item->resist_holy_bonus);
    return record;
}

ItemNameParts ResolveItemNames(const MasterTables& tables, std::string_view itemId, int qualityLevel, int prefixId,
                               GameLanguage language) {
    const auto pick = [language](std::string_view ja, std::string_view en) {
        // In Japanese, a row without a Japanese name gives an empty word even if it has an English
        // one.
        return PickName(ja, en, language, Fallback::JapaneseOnly);
    };
    const QualityData* quality = tables.FindQuality(qualityLevel);
    const PrefixData* prefix = tables.FindPrefix(prefixId);
    const ItemData* item = tables.FindItem(itemId);
    return {
        .quality = quality ? pick(quality->quarity_name, quality->quarity_name_en) : "",
        .prefix = prefix ? pick(prefix->prefix_name, prefix->prefix_name_en) : "",
        .base = item ? pick(item->name, item->name_en) : std::string(itemId),
    };
}

std::string BuildItemDisplayName(const MasterTables& tables, std::string_view itemId, int qualityLevel, int prefixId,
                                 GameLanguage language, ItemNameStyle style) {
    const auto [quality, prefix, base] = ResolveItemNames(tables, itemId, qualityLevel, prefixId, language);
    if (style == ItemNameStyle::Bracketed) {
        // Each optional part brings its own brackets and space, so a missing one leaves no gap.
        return (prefix.empty() ? "" : "[" + prefix + "] ") + base + (quality.empty() ? "" : " (" + quality + ")");
    }
    std::vector<std::string> words{quality, prefix, base};
    // Empty words must go before the join, or an English name without a prefix would get two
    // spaces in a row.
    std::erase(words, "");
    return Join(words, language == GameLanguage::English ? " " : "");
}

// An item of rarity 3 with a quality and a prefix costs 25 × 3 × 2 × 2 = 300, or 75 in a voluntary
// sale. The quality and prefix count by their ids being above 0, whether or not the tables know
// them.
int ItemPrice(const MasterTables& tables, const InventoryRecord& record, Sale sale) {
    const ItemData* item = tables.FindItem(record.item_id);
    // The product is made in 64 bits, so a huge rarity cannot overflow before `Saturate` brings
    // the price back to an int. A rarity below 1 counts as 1.
    std::int64_t price = std::int64_t{kGoldPerRarity} * std::max(1, item ? item->item_rarity : 1);
    if (record.quality_level > 0) price *= 2;
    if (record.prefix_id > 0) price *= 2;
    return Saturate(sale == Sale::Voluntary ? price / kVoluntarySaleDivisor : price);
}

std::string RollNormalDrop(const MasterTables& tables, int level, Random& random) {
    // Both ends of a band belong to it, and where bands overlap the first row wins.
    const auto band = std::ranges::find_if(tables.normalDropDataList, [level](const NormalDropData& row) {
        return row.min_level <= level && level <= row.max_level;
    });
    if (band == tables.normalDropDataList.end() || band->item_ids.empty()) return {};

    // Grouping first evens out the kinds: with nine weapons and one ring in the band, the ring
    // comes up half the time, not once in ten.
    std::vector<std::vector<std::string>> kinds;
    for (const std::string_view kind : kDroppedKinds) {
        std::vector<std::string> ids = band->item_ids;
        // "w_012" is compared as "w". An id without an underscore is compared whole.
        std::erase_if(ids, [kind](const std::string& id) { return id.substr(0, id.find('_')) != kind; });
        if (!ids.empty()) kinds.push_back(std::move(ids));
    }
    // The whole list is used only if no id belongs to a listed kind. Otherwise ids of other kinds
    // are never drawn.
    return random.Pick(kinds.empty() ? band->item_ids : random.Pick(kinds));
}

int RollQualityLevel(const MasterTables& tables, Random& random, Rates rates) {
    return WeightedRoll(tables.qualityDataList, &QualityData::quality_level, random, rates);
}

int RollPrefixId(const MasterTables& tables, Random& random, Rates rates) {
    return WeightedRoll(tables.prefixDataList, &PrefixData::prefix_id, random, rates);
}

}  // namespace gorvane
