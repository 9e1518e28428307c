/*
 * Draws the small events of a plain step and carries them out. `DrawFieldEvent` rolls whether
 * anything happens, filters out the rows that cannot happen now and picks one of the rest by
 * weight. `RunFieldAction` then changes the roster, gold or inventory according to the row's type
 * and returns the tokens for its text, or none on failure. Filters and actions share `Patients`
 * and `UnjoinedOfRegion`, so a change to either affects both what can be drawn and whom it
 * touches. The draws made here use `fieldEventRandom`, apart from the campaign events' `random`.
 */
#include "worldmap/rules/field_events.h"

#include <cstdint>

#include "core/masterdata/find_row.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "services/widgets/names.h"
#include "worldmap/rules/company.h"
#include "worldmap/rules/lists.h"

namespace gorvane {
namespace {

using Outcome = std::optional<FieldTokens>;

/// The doctor treats nobody who is past this in power, magic or agility.
constexpr int kPatientStatLimit = 100;
// Added to each of the three stats when the row names no amount.
constexpr int kDefaultDose = 20;

bool IsOfType(const FieldEventRow& row, std::string_view type) {
    return EqualsIgnoringCase(row.type, type);
}

// Logs and yields the empty outcome in one expression, so that an action can leave with a single
// return.
Outcome Failure(std::string_view message) {
    log::Warning("[FieldEvent] exec error: {}", message);
    return std::nullopt;
}

/// An officer whom the region lists twice is twice as likely to be met. One who serves a lord is no wanderer: he
/// would defend his castle against the party he marches in, and leave it when the castle fell.
std::vector<AllyData*> UnjoinedOfRegion(Core& core) {
    const auto region = core.masterData.bushoFieldDict.find(core.gameData.currentRegionID);
    if (region == core.masterData.bushoFieldDict.end()) return {};
    std::vector<AllyData*> unjoined;
    for (const int charaId : region->second) {
        AllyData* row = core.masterData.FindAlly(charaId);
        const AllyStatus* known = core.roster.Find(charaId);
        const bool joined = known && known->IsCompanion();
        // `row` is tested first, because a region may list an id that the ally table lacks. To be
        // met, an officer has to be free both in his table row and in the roster.
        const bool isFree = row && IsMasterless(*row) && row->party_flag == AllyJob::None;
        if (isFree && !joined) unjoined.push_back(row);
    }
    return unjoined;
}

/// An officer who fell in the rebellion is still on the roll, but no potion brings him back.
std::vector<AllyStatus*> Patients(Core& core) {
    // One stat over the limit rules an ally out: 40, 101 and 20 fail, while 100, 100 and 100 pass.
    return RowsWhere(core.roster.allyStatusList, [](const AllyStatus& ally) {
        return ally.IsCompanion() && ally.party_flag != AllyJob::Fallen &&
               std::max({ally.GetInitialPower(), ally.GetInitialMag(), ally.GetInitialAgi()}) <= kPatientStatLimit;
    });
}

bool HasEligibleAllyForMadDoctor(Core& core) {
    return !Patients(core).empty();
}

int PartyAverageLevel(Core& core) {
    const std::vector<AllyStatus*> party = PartyMembers(core);
    int sum = 0;
    // A level below 1 counts as 1, and the division drops the remainder: levels 4, 5 and 8 give 17
    // / 3 = 5. An empty party counts as level 1, which also avoids a division by zero.
    for (const AllyStatus* member : party) sum = SaturatingAdd(sum, std::max(1, member->current_level));
    return party.empty() ? 1 : sum / Count(party);
}

FieldFacts FactsOf(Core& core) {
    return {.gold = core.roster.gold,
            .party_size = Count(PartyMembers(core)),
            .ally_size = static_cast<int>(std::ranges::count_if(core.roster.allyStatusList, &AllyStatus::IsCompanion)),
            .has_unjoined = !UnjoinedOfRegion(core).empty()};
}

const FieldEventRow* DrawByWeight(const std::vector<const FieldEventRow*>& rows, Random& random) {
    int total = 0;
    for (const FieldEventRow* row : rows) total = SaturatingAdd(total, std::max(0, row->weight));
    if (total == 0) return nullptr;
    // Weights 5, 0 and 3 make a total of 8. A draw of 5 falls to 0 at the first row, stays 0 at
    // the second and reaches -3 at the third, which wins. A weight of 0 or less is never picked.
    // The search finds a row only while the draw is below the total, so `Range` must leave out its
    // upper bound.
    int left = random.Range(0, total);
    return *std::ranges::find_if(rows,
                                 [&](const FieldEventRow* row) { return (left -= std::max(0, row->weight)) < 0; });
}

void Grow(int& value, int by) {
    value = SaturatingAdd(value, by);
}

void GrowPool(int& maximum, int& current, int by) {
    // The maximum grows first, or the cap would swallow the gain of someone who is at full
    // strength: 100 of 100 grown by 10 becomes 110 of 110.
    Grow(maximum, by);
    current = std::min(SaturatingAdd(current, by), maximum);
}

Outcome ApplyGiveItem(Core& core, const FieldArguments& args) {
    const std::vector<std::string> pool = args.GetList("pool");
    if (pool.empty()) return Failure("GIVE_ITEM: pool is empty");

    FieldTokens tokens;
    // A missing cost, or one of 0 or less, makes the gift free and leaves the "gold" token out.
    if (const int cost = args.GetInt("cost", 0); cost > 0) {
        if (core.roster.gold < cost) {
            log::Warning("[FieldEvent] GIVE_ITEM skipped: not enough gold (need {}, have {})", cost, core.roster.gold);
            return std::nullopt;
        }
        core.roster.AddGold(-cost);
        tokens["gold"] = std::to_string(cost);
    }
    const InventoryRecord item = core.inventory.CreateRolledItem(core.fieldEventRandom.Pick(pool));
    if (item.inv_id <= 0) return Failure("CreateRolledItem failed");
    tokens["item"] = item.displayName;
    return tokens;
}

Outcome ApplyGrowAlly(Core& core, const FieldArguments& args) {
    const std::string stat = ToLower(args.GetStr("stat", "power"));
    const int amount = args.GetInt("amount", 1);
    const std::vector<AllyStatus*> party = PartyMembers(core);
    if (party.empty()) return Failure("no party member");

    AllyStatus& ally = *core.fieldEventRandom.Pick(party);
    // clang-format off
    if (stat == "power") Grow(ally.sessionBonusPower, amount);
    else if (stat == "mag") Grow(ally.sessionBonusMag, amount);
    else if (stat == "agi") Grow(ally.sessionBonusAgi, amount);
    else if (stat == "maxhp") GrowPool(ally.base_maxHP, ally.currentHP, amount);
    else if (stat == "maxmp") GrowPool(ally.base_maxMP, ally.currentMP, amount);
    else return Failure("unknown stat: " + stat);
    // clang-format on
    core.roster.RefreshAllFinalStats();
    return FieldTokens{{"ally", OfficerName(core, ally)}, {"stat", stat}, {"amount", std::to_string(amount)}};
}

void CatchUpWithHero(Core& core, AllyStatus& ally) {
    const std::vector<LevelUpData>& levels = core.masterData.levelUpDataList;
    if (levels.empty()) return;
    // `max` needs a list that is not empty, hence the return above. The target never goes past the
    // table: a hero of level 60 with a table that ends at 50 gives 50.
    const int target = std::max(1, std::min(HeroLevel(core), std::ranges::max(levels, {}, &LevelUpData::level).level));
    const LevelUpData* row = FindRow(levels, &LevelUpData::level, target);
    // Tops experience up to the total of the target level: an ally with 1200 where 5000 is needed
    // gets 3800. One who is already at the target or beyond is left alone, so nothing is ever
    // taken away.
    if (ally.current_level < target && row && row->sum_exp > ally.sum_exp) {
        ally.AddExp(SaturatingSubtract(row->sum_exp, ally.sum_exp), core.statSources);
    }
}

Outcome ApplyMadDoctor(Core& core, const FieldArguments& args) {
    const int amount = args.GetInt("amount", kDefaultDose);
    core.roster.RefreshAllFinalStats();
    std::vector<AllyStatus*> patients = Patients(core);
    if (patients.empty()) return Failure("no eligible ally for MAD_DOCTOR");

    const auto strength = [](const AllyStatus* ally) {
        // Summed in 64 bits, so that three ints cannot overflow.
        return std::int64_t{ally->GetInitialPower()} + ally->GetInitialMag() + ally->GetInitialAgi();
    };
    const std::int64_t weakest = strength(std::ranges::min(patients, {}, strength));
    // Ties stay in: strengths of 90, 75 and 75 leave two patients to draw from.
    std::erase_if(patients, [&](const AllyStatus* ally) { return strength(ally) > weakest; });

    AllyStatus& ally = *core.fieldEventRandom.Pick(patients);
    CatchUpWithHero(core, ally);
    for (int* bonus : {&ally.sessionBonusPower, &ally.sessionBonusMag, &ally.sessionBonusAgi}) Grow(*bonus, amount);
    core.roster.RefreshAllFinalStats();
    return FieldTokens{{"ally", OfficerName(core, ally)}, {"amount", std::to_string(amount)}};
}

Outcome ApplyRecruitWanderer(Core& core) {
    const std::vector<AllyData*> wanderers = UnjoinedOfRegion(core);
    // Possible even after a successful draw, because only the row's own condition can ask for a
    // wanderer; `DrawFieldEvent` has no built-in check for this type as it has for the doctor.
    if (wanderers.empty()) return Failure("no candidate wanderer in this region");
    AllyStatus& ally = Enlist(core, *core.fieldEventRandom.Pick(wanderers), JobForNewcomer(core));
    core.roster.RefreshAllFinalStats();
    // Farming and the collections have just raised his maxima; like any newcomer he arrives at full strength.
    ally.RestoreFully();
    return FieldTokens{{"ally", OfficerName(core, ally)}};
}

Outcome ApplyGoldGain(Core& core, const FieldArguments& args) {
    const int found = EvaluateAmount(args.GetStr("amount", "0"), PartyAverageLevel(core));
    core.roster.AddGold(found);
    return FieldTokens{{"gold", std::to_string(found)}};
}

}  // namespace

const FieldEventRow* DrawFieldEvent(Core& core, const std::vector<FieldEventRow>& rows, const FieldEventOdds& odds) {
    if (rows.empty() || core.fieldEventRandom.Value() > odds.baseOccurProbability) return nullptr;

    int& lastId = core.gameData.lastFieldEventId;
    // Gathered once before the filter, so that all rows are judged by the same facts.
    const FieldFacts facts = FactsOf(core);
    const auto canHappen = [&](const FieldEventRow& row) {
        // A negative `lastId` blocks nothing. If the blocked row is the only one that could
        // happen, the step passes without an event.
        if (odds.preventSameEventConsecutively && lastId >= 0 && row.id == lastId) return false;
        if (IsOfType(row, "MAD_DOCTOR") && !HasEligibleAllyForMadDoctor(core)) return false;
        return row.enabled && CheckConditionAll(row.condition, facts);
    };
    const FieldEventRow* drawn = DrawByWeight(RowsWhere(rows, canHappen), core.fieldEventRandom);
    // Remembered at the draw, whether or not the action later succeeds. Steps without an event
    // leave it as it is, so they do not lift the block.
    if (drawn && odds.preventSameEventConsecutively) lastId = drawn->id;
    return drawn;
}

// `RunFieldAction` has no branch for this type and would report it as unknown, so it has to be
// told apart before that call.
bool IsBushoEncounter(const FieldEventRow& row) {
    return IsOfType(row, "BUSHO_ENCOUNTER");
}

std::optional<FieldTokens> RunFieldAction(Core& core, const FieldEventRow& row) {
    const FieldArguments args(row.arg);
    if (IsOfType(row, "GIVE_ITEM")) return ApplyGiveItem(core, args);
    if (IsOfType(row, "GROW_ALLY")) return ApplyGrowAlly(core, args);
    if (IsOfType(row, "MAD_DOCTOR")) return ApplyMadDoctor(core, args);
    if (IsOfType(row, "RECRUIT_WANDERER")) return ApplyRecruitWanderer(core);
    if (IsOfType(row, "GOLD_GAIN")) return ApplyGoldGain(core, args);
    return Failure("Unknown type: " + row.type);
}

}  // namespace gorvane
