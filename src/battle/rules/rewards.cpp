/*
 * Works out what a battle yields: a recruit offer, a dropped item, experience and gold, and what
 * levelling up unlocks. CalcSpoils totals the enemies' worth, and its experience is the kind of
 * total that ShareExp splits into a list of shares, which it returns without applying them.
 * RollRecruitOffer and TryGetLevel30CrystalReward write their outcome into the state passed in,
 * whereas the other rolls and calculations only return theirs. The random steps share one
 * generator, so reordering them changes the results for a given sequence.
 */
#include "battle/rules/rewards.h"

#include "battle/rules/targets.h"
#include "core/inventory/item_rules.h"
#include "core/state/special_battle_types.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

constexpr float kDomesticShare = 0.125f;
constexpr float kIdleShare = 0.0625f;
constexpr float kTraineeShare = 0.25f;
constexpr int kCrystalLevel = 30;

int ScaleUp(int amount, float factor) {
    // Rounding up means that a positive amount with a positive factor yields at least 1.
    return CeilToInt(static_cast<float>(amount) * factor);
}

Units OfficersAmongEnemies(const Battlefield& field) {
    Units officers = field.Everyone(Side::Enemies);
    std::erase_if(officers, [&](Unit enemy) { return !field.IsOfficerEnemy(enemy); });
    return officers;
}

std::optional<Unit> RollCrystalBearer(const Battlefield& field, const BattleTuning& tuning, const GameData& data,
                                      Random& random) {
    const Units officers = OfficersAmongEnemies(field);
    if (officers.empty()) return std::nullopt;
    if (data.specialBattleType == kRestoration) {
        // This battle leaves nothing to chance: the first enemy found among kFallenHeads carries
        // the crystal, and without one there is no bearer.
        for (const Unit officer : officers) {
            if (std::ranges::count(kFallenHeads, field.battleEnemies[officer.index].enemy_id) > 0) return officer;
        }
        return std::nullopt;
    }
    const float chance =
        tuning.rareDropChance + data.MeishoRareDropBonus() + field.enemyAuraBonus + data.HardModeRareDropBonus();
    return random.Value() < Clamp01(chance) ? PickAny(officers, random) : std::nullopt;
}

bool IsDomesticOfficer(const AllyStatus& ally) {
    using enum AllyJob;
    return ally.party_flag == Agriculture || ally.party_flag == Business || ally.party_flag == Policing;
}

}  // namespace

void RollRecruitOffer(const Battlefield& field, const MasterTables& tables, const BattleTuning& tuning, GameData& data,
                      Random& random) {
    Units candidates = OfficersAmongEnemies(field);
    std::erase_if(candidates, [&](Unit officer) {
        const AllyData* row = tables.FindAlly(field.battleEnemies[officer.index].enemy_id);
        // An officer without a row in the ally table can't be recruited, so he is dropped before
        // the draw and doesn't use it up.
        return !row || !IsMasterless(*row);
    });
    if (candidates.empty()) return;

    // One officer is drawn first and the chance is rolled once for him, so more candidates don't
    // make an offer more likely.
    const BattleEnemy& officer = field.battleEnemies[random.Pick(candidates).index];
    const float chance =
        tuning.bushoRecruitProbability + data.MeishoRecruitBonus() + field.enemyAuraBonus + data.HardModeRecruitBonus();
    // On a failed roll the pending fields keep their earlier values.
    if (random.Value() >= Clamp01(chance)) return;
    data.pendingBushoCharaId = officer.enemy_id;
    data.pendingBushoLevel = RecruitLevel(officer.level);
    // The price follows from the recruit's level just stored, not from the level he fought at, so
    // these two lines must stay in this order.
    data.pendingBushoCost = RecruitPrice(data.pendingBushoLevel);
}

std::optional<Drop> RollDrop(const Battlefield& field, const MasterTables& tables, const BattleTuning& tuning,
                             const GameData& data, Random& random) {
    const std::optional<Unit> anyone = PickAny(field.Everyone(Side::Enemies), random);
    if (!anyone) return std::nullopt;
    const std::optional<Unit> bearer = RollCrystalBearer(field, tuning, data, random);
    // The crystal's bearer takes the place of the enemy drawn at random.
    const Unit dropper = bearer.value_or(*anyone);
    const BattleEnemy& enemy = field.battleEnemies[dropper.index];

    const AllyData* officer = bearer ? tables.FindAlly(enemy.enemy_id) : nullptr;
    std::string itemId = officer ? officer->crystal : "";
    // A bearer whose crystal is blank, or who has no row, still gets the ordinary roll, and the
    // item then falls from him.
    if (itemId.empty() && random.Value() < tuning.normalDropChance)
        itemId = RollNormalDrop(tables, enemy.level, random);
    if (itemId.empty()) return std::nullopt;
    return Drop{dropper, itemId};
}

Spoils CalcSpoils(const Battlefield& field, const GameData& data) {
    Spoils total;
    for (const BattleEnemy& enemy : field.battleEnemies) {
        // Saturating sums stop at the limit of int instead of wrapping round.
        total = {SaturatingAdd(total.exp, enemy.exp), SaturatingAdd(total.gold, enemy.gold)};
    }
    // A bonus of 25 percent turns 10 into 12.5, which is rounded up to 13.
    const auto raised = [](int amount, int percent) { return ScaleUp(amount, 1 + static_cast<float>(percent) / 100); };
    return {.exp = raised(total.exp, data.poliBonus), .gold = raised(total.gold, data.busiBonus)};
}

std::vector<ExpShare> ShareExp(int totalExp, const Battlefield& field, std::deque<AllyStatus>& roster,
                               const GameData& data) {
    const int fighters = field.Size(Side::Allies);
    // Each fighter's share is rounded up, so the shares can exceed the total: 100 among 3 gives 34
    // each. The check prevents a division by zero when nobody fought.
    const int splitExp = fighters > 0 ? CeilToInt(static_cast<float>(totalExp) / static_cast<float>(fighters)) : 0;
    std::vector<ExpShare> shares;
    shares.reserve(roster.size());
    // The shares hold pointers to the allies, so the roster must not lose members while the list
    // is in use.
    for (AllyStatus* ally : field.battleAllies) shares.push_back({ally, splitExp});

    // The rebel is counted fallen only as the battle is left; until then he would take a companion's share.
    const int rebel = data.specialBattleType == kRebellion ? data.pendingDeathCharaId : -1;
    const auto give = [&](int exp, auto isEntitled) {
        for (AllyStatus& ally : roster) {
            if (exp > 0 && ally.chara_id != rebel && isEntitled(ally)) shares.push_back({&ally, exp});
        }
    };
    // Subcommanders get as much as a fighter but don't count in the division, so they take nothing
    // from the others.
    give(splitExp, [](const AllyStatus& ally) { return ally.party_flag == AllyJob::SubCommander; });
    // These shares are granted in full to each ally, not divided among them. From a total of 100,
    // a domestic officer gets 12.5 rounded up to 13, an idle companion 7 and a trainee 25.
    give(ScaleUp(totalExp, kDomesticShare), IsDomesticOfficer);
    give(ScaleUp(totalExp, kIdleShare),
         [](const AllyStatus& ally) { return ally.IsCompanion() && ally.party_flag == AllyJob::None; });
    give(ScaleUp(totalExp, kTraineeShare), [](const AllyStatus& ally) { return ally.party_flag == AllyJob::Training; });
    return shares;
}

const ItemData* TryGetLevel30CrystalReward(AllyStatus& ally, const MasterTables& tables) {
    const std::string_view id = Trim(ally.crystal);
    if (ally.current_level < kCrystalLevel || ally.level30RewardClaimed || id.empty() || id == "0") return nullptr;
    const ItemData* crystal = tables.FindItem(id);
    if (!crystal) log::Warning("[Lv30Reward] item_master に存在しない item_id={} / chara_id={}", id, ally.chara_id);
    // Claimed only once the item is found, so an id missing from the table leaves the reward open
    // for a later call.
    ally.level30RewardClaimed = crystal != nullptr;
    return crystal;
}

Skills GetNewlyUnlockedSkills(const AllyStatus& ally, LevelChange change, const MasterTables& tables) {
    const AllyData* row = tables.FindAlly(ally.chara_id);
    if (!row) return {};
    const auto cells = SkillCells(*row);
    Skills learned;
    for (int i = 0; i < Count(cells); ++i) {
        // The cells and kSkillLevels run in parallel. A skill counts if its level lies above the
        // old level and at or below the new one: one due at 10 is learned going from 9 to 10, but
        // not again from 10 to 11. A jump over several thresholds collects them all.
        if (IsBlank(cells[i]) || kSkillLevels[i] <= change.oldLevel || kSkillLevels[i] > change.newLevel) continue;
        if (const SkillData* skill = tables.GetSkillByName(Trim(cells[i]))) learned.push_back(skill);
    }
    return learned;
}

}  // namespace gorvane
