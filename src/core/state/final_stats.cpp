#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/masterdata/csv.h"
#include "core/masterdata/find_row.h"
#include "core/masterdata/master_tables.h"
#include "core/state/ally_status.h"
#include "core/state/game_data.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

/// "15%" and "0.15" both give 0.15.
float ParseRatio(std::string_view value) {
    if (value.empty()) return 0;
    const std::string digits = ReplaceAll(value, "%", "");
    const auto number = ParseFloat(digits);
    if (!number) {
        log::Warning("[AllyStatus] ParseRatio failed for \"{}\" -> 0", digits);
        return 0;
    }
    return value.ends_with('%') ? *number / 100.0f : *number;
}

/// A share counted in millionths adds up and multiplies exactly, as the decimals of a prefix are written.
constexpr std::int64_t kWholeShare = 1'000'000;
/// A thousandfold, far beyond any prefix, keeps every product within 64 bits.
constexpr int kLargestRatio = 1000;
constexpr std::int64_t kLargestShare = kLargestRatio * kWholeShare;

std::int64_t InMillionths(float ratio) {
    return std::llround(std::clamp<double>(ratio, -kLargestRatio, kLargestRatio) * kWholeShare);
}

/// A flat amount: a percent sign after it means nothing.
int ParseAmount(std::string_view value) {
    if (value.empty()) return 0;
    if (value.ends_with('%')) value.remove_suffix(1);
    const auto number = ParseInt(value);
    if (!number) log::Warning("[AllyStatus] ParseInt failed for \"{}\" -> 0", value);
    return number.value_or(0);
}

/// What a character's equipment adds up to, in sums too wide to overflow.
struct EquipmentBonus {
    std::int64_t power = 0, mag = 0, agi = 0;
    std::int64_t atk = 0, def = 0, spd = 0, spell = 0;
    std::int64_t fire = 0, ice = 0, light = 0, holy = 0;
    std::int64_t maxHP = 0, maxMP = 0;
    std::int64_t atkShare = 0, defShare = 0, spdShare = 0, spellShare = 0;  ///< In millionths.

    void Add(const ItemData& item) {
        power += item.base_power_bonus;
        mag += item.base_mag_bonus;
        agi += item.base_agi_bonus;
    }

    void Add(const InventoryRecord& record) {
        atk += record.final_atk;
        def += record.final_def;
        spd += record.final_spd;
        spell += record.final_mag;
        fire += record.final_resist_fire;
        ice += record.final_resist_ice;
        light += record.final_resist_light;
        holy += record.final_resist_holy;
    }

    void Add(const PrefixData& prefix) {
        for (const std::string_view quoted : Split(prefix.prefix_bonus, ",")) {
            const std::string_view piece = StripQuotes(Trim(quoted));
            const std::size_t colon = piece.find(':');
            if (colon == piece.npos) continue;
            const std::string_view stat = piece.substr(0, colon);
            const std::string_view value = Trim(piece.substr(colon + 1));
            if (stat == "atk") atkShare += InMillionths(ParseRatio(value));
            if (stat == "def") defShare += InMillionths(ParseRatio(value));
            if (stat == "spd") spdShare += InMillionths(ParseRatio(value));
            if (stat == "spell") spellShare += InMillionths(ParseRatio(value));
            if (stat == "maxHP") maxHP += ParseAmount(value);
            if (stat == "maxMP") maxMP += ParseAmount(value);
        }
    }
};

EquipmentBonus SumEquipment(const AllyStatus& ally, const StatSources& sources) {
    EquipmentBonus bonus;
    for (const int invId : ally.Equipment()) {
        const InventoryRecord* record =
            invId == 0 ? nullptr : FindRow(sources.inventory, &InventoryRecord::inv_id, invId);
        if (!record) continue;
        bonus.Add(*record);
        if (const ItemData* item = sources.tables.FindItem(record->item_id)) bonus.Add(*item);
        if (const PrefixData* prefix = sources.tables.FindPrefix(record->prefix_id)) bonus.Add(*prefix);
    }
    return bonus;
}

/// For a positive divisor. Division truncates toward zero, so only a rest above it is rounded up.
constexpr std::int64_t DivideRoundingUp(std::int64_t dividend, std::int64_t divisor) {
    return dividend / divisor + (dividend % divisor > 0 ? 1 : 0);
}

int RaisedBy(float ratio, std::int64_t value) {
    return CeilToInt((1.0f + ratio) * static_cast<float>(value));
}

/// The value raised by a share in millionths, rounded up: 8 per cent on 25 is 27, where 1.08 in single precision
/// made it 28.
int RaisedByShare(std::int64_t millionths, std::int64_t value) {
    const std::int64_t factor = kWholeShare + std::clamp(millionths, -kLargestShare, kLargestShare);
    return Saturate(DivideRoundingUp(std::int64_t{Saturate(value)} * factor, kWholeShare));
}

/// A whole per cent more, rounded up, in whole numbers: 20 per cent on 95 is 114, where 1.2 in single precision
/// made it 115.
int RaisedByPerCent(int perCent, std::int64_t value) {
    return Saturate(DivideRoundingUp(value * (100 + std::int64_t{perCent}), 100));
}

}  // namespace

void AllyStatus::RecalculateFinalStats(const StatSources& sources) {
    CheckLearnNewSkills(sources.tables);
    const EquipmentBonus gear = SumEquipment(*this, sources);

    raw_power = Saturate(gear.power + init_power + subBonusPower + sessionBonusPower);
    raw_mag = Saturate(gear.mag + init_mag + subBonusMag + sessionBonusMag);
    raw_agi = Saturate(gear.agi + init_agi + subBonusAgi + sessionBonusAgi);
    current_power = CalcScaledStat(raw_power, current_level);
    current_mag = CalcScaledStat(raw_mag, current_level);
    current_agi = CalcScaledStat(raw_agi, current_level);

    atk = RaisedByShare(gear.atkShare, current_power + gear.atk);
    def = RaisedByShare(gear.defShare, gear.def);
    spd = RaisedByShare(gear.spdShare, current_agi + gear.spd);
    spell = RaisedByShare(gear.spellShare, current_mag + gear.spell);

    resist_fire = Saturate(base_resist_fire + gear.fire);
    resist_ice = Saturate(base_resist_ice + gear.ice);
    resist_light = Saturate(base_resist_light + gear.light);
    resist_holy = Saturate(base_resist_holy + gear.holy);

    const GameData& campaign = sources.gameData;
    int maxHP = Saturate(base_maxHP + gear.maxHP);
    int maxMP = Saturate(base_maxMP + gear.maxMP);
    // Those waiting aside during the rebel's duel are still of the party, and keep the strength its farms give.
    const bool ofParty = party_flag == AllyJob::Party || std::ranges::count(campaign.honnoujiSavedParty, chara_id) > 0;
    if (ofParty && campaign.agriBonus > 0) {
        maxHP = RaisedByPerCent(campaign.agriBonus, maxHP);
    }
    if (campaign.otherMaxMPBonus > 0) maxMP = RaisedBy(campaign.otherMaxMPBonus, maxMP);
    current_maxHP = std::max(1, maxHP);
    current_maxMP = std::max(0, maxMP);
    currentHP = std::min(currentHP, current_maxHP);
    currentMP = std::min(currentMP, current_maxMP);
}

}  // namespace gorvane
