/*
 * Collects what an item and its prefix add to the wearer's stats and turns it into text in the
 * chosen language. `Build` takes the item's scaled values from `MakeItemRecord`, then parses the
 * prefix's bonus string into the same summary. The text functions hand each of the four entry
 * lists to `DescribeLine` with its own label table. Entries and labels meet only through their
 * string keys, so an entry whose key has no label in its table is never shown.
 */
#include "core/inventory/item_effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/inventory/item_rules.h"
#include "core/masterdata/find_row.h"
#include "core/masterdata/master_tables.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

// A ratio must be larger than this in size to count; anything nearer to zero adds no multiplier.
constexpr float kSmallestRatio = 0.000001f;

struct StatLabel {
    std::string_view key;
    std::string_view ja;
    std::string_view en;
};

// One table for each line of the text, in the order shown.
constexpr std::array<StatLabel, 6> kMainLabels{{
    {"maxHP", "最大兵力", "maxHP"},
    {"maxMP", "最大作戦", "maxMP"},
    {"atk", "戦闘力", "Power"},
    {"spell", "計略力", "Spell"},
    {"def", "防御力", "Def"},
    {"spd", "機動力", "Speed"},
}};
// `ParsePrefixBonus` also uses this table to tell which keys are base stats, so a new row here
// changes what a prefix may hold as well as the text.
constexpr std::array<StatLabel, 3> kBaseLabels{{
    {"power", "武勇", "Str"},
    {"mag", "智謀", "Int"},
    {"agi", "機敏", "Agi"},
}};
// A prefix key needs only to start with "resist_" to enter the summary, but it must be listed here
// to be shown.
constexpr std::array<StatLabel, 4> kResistLabels{{
    {"resist_fire", "耐射撃", "resRanged"},
    {"resist_ice", "耐槍", "resSpear"},
    {"resist_light", "耐騎馬", "resCavarly"},
    {"resist_holy", "耐策略", "resSpell"},
}};
// The keys are those of four main stats, but here they name factors, kept in a list of their own.
// The table also decides which prefix keys are read as multipliers.
constexpr std::array<StatLabel, 4> kMultiplierLabels{{
    {"atk", "戦闘力ボーナス", "PowerBonus"},
    {"spell", "計略力ボーナス", "SpellBonus"},
    {"def", "防御力ボーナス", "DefBonus"},
    {"spd", "機動力ボーナス", "SpeedBonus"},
}};

void AddUnlessZero(ItemEffectSummary::Entries<int>& entries, std::string_view key, int value) {
    if (value != 0) entries.emplace_back(key, value);
}

// Reads comma-separated "key:value" pairs. "power:3, atk:0.1" adds 3 to the base stat "power" and
// a factor of 1.1 for "atk". A key that fits none of the branches is passed over.
void ParsePrefixBonus(std::string_view bonus, ItemEffectSummary& summary) {
    for (const std::string_view token : Split(bonus, ",")) {
        const std::vector<std::string_view> parts = Split(token, ":");
        // A token without a colon, or with two as in "atk:1:2", is skipped and the rest are still
        // read.
        if (parts.size() != 2) continue;
        const std::string_view key = Trim(parts[0]);
        const std::string_view value = Trim(parts[1]);
        // Text that is no integer becomes 0, which `AddUnlessZero` then drops. The multiplier
        // branch ignores this number and parses the same text again as a fraction.
        const int amount = ParseInt(value).value_or(0);

        if (key == "maxHP" || key == "maxMP") {
            // The plus sign is required: "maxHP:50" ends in this branch and adds nothing.
            if (value.starts_with('+')) AddUnlessZero(summary.plusMainStats, key, amount);
        } else if (FindRow(kBaseLabels, &StatLabel::key, key)) {
            AddUnlessZero(summary.plusBaseStats, key, amount);
        } else if (key.starts_with("resist_")) {
            AddUnlessZero(summary.plusResists, key, amount);
        } else if (FindRow(kMultiplierLabels, &StatLabel::key, key)) {
            const float ratio = ParseFloat(value).value_or(0);
            // The bonus is stored as a whole factor, so 0.1 becomes 1.1 and -0.2 becomes 0.8.
            if (std::abs(ratio) > kSmallestRatio) summary.multFinalStats.emplace_back(key, 1 + ratio);
        }
    }
}

// The two overloads let `DescribeLine` serve both entry types: whole numbers get a sign, factors a
// multiplication sign.
std::string Describe(int amount) {
    return FormatSigned(amount);
}

/// At most two decimals, halves rounded up: 1.125 gives "×1.13", 2 gives "×2".
std::string Describe(float factor) {
    // The plain "{}" prints the shortest form of the float, so 1.10 comes out as "×1.1".
    return fmt::format("×{}", std::round(factor * 100.0f) / 100.0f);
}

// Walks the labels rather than the entries, so the table fixes the order of the text. Each label
// looks up one entry, which means a key that comes twice is described once. Without a match the
// result is an empty string.
template <class Value>
std::string DescribeLine(std::span<const StatLabel> labels, const ItemEffectSummary::Entries<Value>& entries,
                         GameLanguage language) {
    std::vector<std::string> described;
    for (const StatLabel& label : labels) {
        if (const auto* entry = FindRow(entries, &std::pair<std::string, Value>::first, label.key)) {
            described.push_back(PickName(label.ja, label.en, language) + " " + Describe(entry->second));
        }
    }
    return Join(described, language == GameLanguage::English ? ", " : "、");
}

}  // namespace

ItemEffectSummary ItemEffectSummaryBuilder::Build(const MasterTables& tables, std::string_view itemId, int qualityLevel,
                                                  int prefixId) {
    ItemEffectSummary summary;
    // Only the item's own entries depend on this lookup; an unknown item still gets those of its
    // prefix.
    if (const ItemData* item = tables.FindItem(itemId)) {
        const InventoryRecord record = MakeItemRecord(tables, itemId, qualityLevel, prefixId);
        AddUnlessZero(summary.plusMainStats, "atk", record.final_atk);
        AddUnlessZero(summary.plusMainStats, "def", record.final_def);
        // The item's magic bonus goes by "spell" among the main stats; "mag" is the key of the
        // base stat below.
        AddUnlessZero(summary.plusMainStats, "spell", record.final_mag);
        AddUnlessZero(summary.plusMainStats, "spd", record.final_spd);
        // The base stat bonuses come straight from the item's row, so quality does not scale them
        // as it does the final values.
        AddUnlessZero(summary.plusBaseStats, "power", item->base_power_bonus);
        AddUnlessZero(summary.plusBaseStats, "mag", item->base_mag_bonus);
        AddUnlessZero(summary.plusBaseStats, "agi", item->base_agi_bonus);
        AddUnlessZero(summary.plusResists, "resist_fire", record.final_resist_fire);
        AddUnlessZero(summary.plusResists, "resist_ice", record.final_resist_ice);
        AddUnlessZero(summary.plusResists, "resist_light", record.final_resist_light);
        AddUnlessZero(summary.plusResists, "resist_holy", record.final_resist_holy);
    }
    // This has to stay after the item's entries, because the order decides which one counts when
    // both give the same key.
    if (const PrefixData* prefix = tables.FindPrefix(prefixId)) ParsePrefixBonus(prefix->prefix_bonus, summary);
    return summary;
}

std::string BuildItemStatusText(const MasterTables& tables, const InventoryRecord& record, GameLanguage language) {
    // The test is on `inv_id` alone. A record fresh from `MakeItemRecord` still has 0 there and
    // gives no text, even with its item filled in; the preview function serves such items.
    if (record.inv_id == 0) return {};
    return BuildItemStatusTextPreview(tables, record.item_id, record.quality_level, record.prefix_id, language);
}

std::string BuildItemStatusTextPreview(const MasterTables& tables, std::string_view itemId, int qualityLevel,
                                       int prefixId, GameLanguage language) {
    const ItemEffectSummary summary = ItemEffectSummaryBuilder::Build(tables, itemId, qualityLevel, prefixId);
    std::vector<std::string> lines{
        DescribeLine(kMainLabels, summary.plusMainStats, language),
        DescribeLine(kBaseLabels, summary.plusBaseStats, language),
        DescribeLine(kResistLabels, summary.plusResists, language),
        DescribeLine(kMultiplierLabels, summary.multFinalStats, language),
    };
    // A group without entries is an empty line by now and would leave a gap in the joined text.
    std::erase(lines, "");
    return Join(lines, "\n");
}

std::string FormatSigned(int value) {
    return fmt::format("{:+}", value);
}

}  // namespace gorvane
