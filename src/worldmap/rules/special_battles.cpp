/*
 * Works in two steps: a plan picks the officers and perhaps a level, drawing from `Core::random`,
 * and `StartSpecialBattle` then writes that plan into `GameData`. The plans share a few helpers
 * that filter the officer table, sample from it and take out the strongest. A plan without
 * candidates returns none, so a caller has to check it before starting anything. The choice of the
 * final opponent stands apart from this and writes its result itself.
 */
#include "worldmap/rules/special_battles.h"

#include <cstdint>
#include <cstdlib>
#include <set>

#include "core/state/enemy_list.h"
#include "core/state/ids.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "worldmap/rules/company.h"
#include "worldmap/rules/event_decision.h"
#include "worldmap/rules/lists.h"

namespace gorvane {
namespace {

using Officers = std::vector<const AllyData*>;

/// The lord of those who appear only in events.
constexpr int kEventOnlyShikanId = 999;
// How many of the nearest hostile officers the encirclement may draw on.
constexpr int kLeagueReach = 30;
// Those who stand beside a leader, so that a full band is four.
constexpr int kFollowers = 3;

/// At most `count` of them, in a random order.
Officers Sample(const Officers& officers, int count, Random& random) {
    // Each officer gets a random key, and the lowest keys win. One value is drawn for each officer
    // whatever `count` is, so the size of the pool decides how far `random` advances. A pool
    // smaller than `count` is returned whole, in shuffled order.
    std::vector<std::pair<float, const AllyData*>> keyed;
    for (const AllyData* officer : officers) keyed.emplace_back(random.Value(), officer);
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
    Officers sample;
    for (int i = 0; i < std::min(count, Count(keyed)); ++i) sample.push_back(keyed[i].second);
    return sample;
}

std::vector<int> IdsOf(const Officers& officers) {
    std::vector<int> ids;
    for (const AllyData* officer : officers) ids.push_back(officer->chara_id);
    return ids;
}

/// A sort key that puts the highest sum first, and of equal sums the lower id.
template <int AllyData::*... Stats>
std::pair<std::int64_t, int> Strongest(const AllyData* officer) {
    // The sum is taken in 64 bits, so neither adding large stats nor negating the result can
    // overflow an int. Power 80 and mag 30 give -110, which sorts before -100.
    return {-(std::int64_t{officer->*Stats} + ...), officer->chara_id};
}

// Moves the best officer out of `officers` into a list of his own. As he is gone from the pool, a
// later pick or sample from it cannot return him again. An empty pool gives an empty list.
template <int AllyData::*... Stats>
Officers TakeStrongest(Officers& officers) {
    if (officers.empty()) return {};
    const AllyData* best = *std::ranges::min_element(officers, {}, Strongest<Stats...>);
    std::erase(officers, best);
    return {best};
}

int LevelBelowHero(Core& core, int by) {
    // Never below 1: a hero of level 2 with `by` at 2 still gives 1.
    return std::max(1, SaturatingSubtract(HeroLevel(core), by));
}

std::optional<SpecialBattle> PlanUprising(Core& core) {
    Officers unbound = UnboundOfficers(core.masterData);
    std::set<int> seen;
    // The table may hold several rows with one id. The first of them is kept, so nobody joins the
    // band twice or has a better chance of being drawn.
    std::erase_if(unbound, [&](const AllyData* officer) { return !seen.insert(officer->chara_id).second; });
    Officers band = Sample(unbound, 1 + kFollowers, core.random);
    if (band.empty()) {
        log::Warning("[EventManager] 国人一揆: 候補0人のためイベント中止");
        return std::nullopt;
    }
    // The strongest comes first, because the event's text speaks of the first officer.
    std::ranges::sort(band, {}, Strongest<&AllyData::power, &AllyData::mag>);
    return SpecialBattle{.type = kUprising, .officers = IdsOf(band), .level = LevelBelowHero(core, 1)};
}

/// The table runs from one end of the country to the other, so near rows are neighbours.
Officers HostileNeighbours(const Core& core) {
    const GameData& data = core.gameData;
    const std::vector<AllyData>& rows = core.masterData.allyDataList;
    const AllyData* hero = core.masterData.FindAlly(data.mainCharaId);
    // A hero without a row counts as standing far past the end of the table, which makes the last
    // rows his nearest. For a custom hero, a hint of 0 or more replaces that place.
    std::int64_t heroRow = hero ? hero - rows.data() : INT_MAX;
    if (data.heroRowIndexHint >= 0 && data.mainCharaId >= kFirstCustomCharaId) heroRow = data.heroRowIndexHint;

    Officers hostile = RowsWhere(rows, [&](const AllyData& row) {
        return row.chara_id < kFirstCustomCharaId && row.chara_id != data.mainCharaId && row.nakama_flag != 1 &&
               row.shikanID != 0 && row.shikanID != kEventOnlyShikanId && row.shikanID != data.playerDaimyoId;
    });
    // The sort is stable, so of two rows equally far away the earlier comes first: around row 10,
    // row 8 goes before row 12.
    std::ranges::stable_sort(hostile, {}, [&](const AllyData* row) { return std::abs(row - rows.data() - heroRow); });
    hostile.resize(std::min(Count(hostile), kLeagueReach));
    return hostile;
}

std::optional<SpecialBattle> PlanEncirclement(Core& core) {
    Officers league = HostileNeighbours(core);
    if (league.empty()) {
        log::Warning("[EventManager] 包囲網結成: 候補0人のためイベント中止");
        return std::nullopt;
    }
    // The order of these two picks matters. The second wave takes the officer with the highest
    // power first, and the first wave's leader is then the best sum of three stats among the rest.
    Officers secondWave = TakeStrongest<&AllyData::power>(league);
    Officers firstWave = TakeStrongest<&AllyData::power, &AllyData::mag, &AllyData::agi>(league);
    // The first wave is filled up to four before the second gets a follower. Of five followers,
    // three join the first wave and two the second.
    for (const AllyData* follower : Sample(league, 2 * kFollowers, core.random)) {
        (Count(firstWave) <= kFollowers ? firstWave : secondWave).push_back(follower);
    }
    return SpecialBattle{.type = kEncirclement, .officers = IdsOf(firstWave), .reserve = IdsOf(secondWave)};
}

std::optional<SpecialBattle> PlanRebellion(Core& core) {
    // Looks through the companions who are neither in the party nor sub-commanders, and keeps
    // those whose id passes the given test.
    const auto leftAtHome = [&](auto isSuspect) {
        return RowsWhere(core.roster.allyStatusList, [&](const AllyStatus& ally) {
            return ally.IsCompanion() && ally.party_flag != AllyJob::Party &&
                   ally.party_flag != AllyJob::SubCommander && isSuspect(ally.chara_id);
        });
    };
    auto suspects = leftAtHome([](int id) { return Holds(kLikelyRebels, id); });
    // The wider search runs when none of the likely rebels is at home. It leaves out custom
    // characters.
    if (suspects.empty()) suspects = leftAtHome([](int id) { return id < kFirstCustomCharaId; });
    if (suspects.empty()) return std::nullopt;
    const int rebel = core.random.Pick(suspects)->chara_id;
    return SpecialBattle{.type = kRebellion, .officers = {rebel}, .level = LevelBelowHero(core, 2)};
}

std::optional<SpecialBattle> PlanRestoration(Core& core) {
    const int head = core.random.Pick(kFallenHeads);
    if (!core.masterData.FindAlly(head)) {
        log::Warning("[EventManager] お家再興: chara_id={} が見つからないためイベント中止", head);
        return std::nullopt;
    }
    std::vector<int> house = IdsOf(Sample(UnboundOfficers(core.masterData), kFollowers, core.random));
    // The followers are put in order of id before the head goes in front of them; sorting
    // afterwards could move him from the first place.
    std::ranges::sort(house);
    house.insert(house.begin(), head);
    return SpecialBattle{.type = kRestoration, .officers = house, .level = LevelBelowHero(core, 1)};
}

void SetPartyAside(Core& core) {
    std::vector<int>& saved = core.gameData.honnoujiSavedParty;
    // Names left from an earlier time must not mix with the party saved now.
    saved.clear();
    // In the order they are shown in, which they take up again when the hero comes back.
    for (AllyStatus* member : core.roster.GetOrderedPartyAllies()) {
        if (member->chara_id == core.gameData.mainCharaId) continue;
        saved.push_back(member->chara_id);
        member->party_flag = AllyJob::None;
    }
    // The hero was skipped above, and his flag is set here in case he was not in the party.
    if (AllyStatus* hero = core.roster.Hero()) hero->party_flag = AllyJob::Party;
}

}  // namespace

// One id can appear more than once in the result, since rows are tested one by one.
std::vector<const AllyData*> UnboundOfficers(const MasterTables& tables) {
    return RowsWhere(tables.allyDataList,
                     [](const AllyData& row) { return IsMasterless(row) && row.chara_id < kFirstCustomCharaId; });
}

std::optional<SpecialBattle> PlanSpecialBattle(Core& core, std::string_view eventName) {
    if (Mentions(eventName, kUprisingWord)) return PlanUprising(core);
    if (Mentions(eventName, "包囲網結成")) return PlanEncirclement(core);
    if (Mentions(eventName, "本能寺")) return PlanRebellion(core);
    // A name that holds none of the three words ends up here, so the restoration is also the
    // fallback.
    return PlanRestoration(core);
}

void StartSpecialBattle(Core& core, const SpecialBattle& battle) {
    GameData& data = core.gameData;
    data.specialBattleType = battle.type;
    data.fixedEnemyString = OfficerList(battle.officers);
    if (battle.level) data.forcedEnemyLevel = *battle.level;
    if (battle.type == kEncirclement) {
        data.houiReserveString = OfficerList(battle.reserve);
        data.houiBattlePhase = 1;
    } else if (battle.type == kRebellion) {
        // `front` needs at least one officer; `PlanRebellion` names exactly one, the rebel.
        data.pendingDeathCharaId = battle.officers.front();
        SetPartyAside(core);
    }
}

bool ChooseFinalOpponent(Core& core) {
    GameData& data = core.gameData;
    // A cleared campaign has no final battle, and an opponent would close every castle for good.
    if (data.isClearedData) return false;
    // Two reserved ids, the player's own house and the defeated are no opponents. When nobody
    // remains, `GameData` is left as it was.
    const auto standing = RowsWhere(core.strategyData.daimyoDataList, [&](const DaimyoData& row) {
        const int id = row.daimyo_id;
        return id != kCustomHeroDaimyoId && id != kOrdinaryOfficerDaimyoId && id != data.playerDaimyoId &&
               !data.defeatedDaimyoIds.contains(id);
    });
    if (standing.empty()) return false;
    const DaimyoData* opponent = core.random.Pick(standing);
    data.specialDungeonTargetDaimyoId = opponent->daimyo_id;
    data.specialDungeonOpponentName = opponent->daimyo_name;
    return true;
}

}  // namespace gorvane
