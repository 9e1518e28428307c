/*
 * Prepares the three phases of the final battle and moves from one to the next.
 * InitializeShiro999Battles drafts all three enemy lists at once, stores the later two in the game
 * data and starts the first; AdvanceFinalBattle later fetches the stored ones, so it needs that
 * set-up to have run. BeginPhase is the common last step, and writes the phase, the list and the
 * level that building the enemy party reads.
 */
#include "battle/rules/final_battle.h"

#include <array>
#include <functional>
#include <set>

#include "battle/rules/enemy_levels.h"
#include "core/state/enemy_list.h"
#include "platform/base/numbers.h"

namespace gorvane {
namespace {

using Officers = std::vector<const AllyData*>;

constexpr int kNobody = -1;
constexpr int kBandWidth = 10;

int FindOpponent(const Core& core, const Officers& pool) {
    const GameData& data = core.gameData;
    // An explicit name wins; the target lord's name is used only when there is none. Either must
    // match an officer in the pool, or the result is kNobody.
    std::string name = data.specialDungeonOpponentName;
    if (name.empty() && data.specialDungeonTargetDaimyoId > 0) {
        const DaimyoData* daimyo = core.strategyData.FindDaimyo(data.specialDungeonTargetDaimyoId);
        if (daimyo) name = daimyo->daimyo_name;
    }
    const auto found = std::ranges::find(pool, name, &AllyData::chara_name);
    return name.empty() || found == pool.end() ? kNobody : (*found)->chara_id;
}

std::int64_t TotalStats(const AllyData* officer) {
    // The first operand is widened so that the whole sum is computed in 64 bits and can't overflow
    // an int.
    return std::int64_t{officer->power} + officer->mag + officer->agi;
}

/// Picks officers from near the top of several rankings, none of them twice.
class Draft {
public:
    Draft(Officers candidates, Random& draws) : pool(std::move(candidates)), random(draws) {}

    /// One officer from places 1 to 10 by that key, the next from places 2 to 11, and so on.
    template <std::size_t Picks, class Key>
    std::array<int, Picks> PickBy(Key key) {
        Officers ranking = pool;
        // Shuffling before the stable sort puts officers with equal keys in random order, instead
        // of always favouring those who come first in the pool.
        for (int i = Count(ranking) - 1; i > 0; --i) std::swap(ranking[i], ranking[random.Range(0, i + 1)]);
        std::ranges::stable_sort(ranking, std::greater(), key);

        std::array<int, Picks> ids{};
        for (int band = 0; band < Count(ids); ++band) ids[band] = Pick(ranking, band);
        return ids;
    }

private:
    int Pick(const Officers& ranking, int band) {
        if (ranking.empty()) return kNobody;
        const int size = Count(ranking);
        // Both ends are clamped to the ranking: band 2 covers places 3 to 12, but with only two
        // officers it shrinks to the last one.
        Officers choice =
            Unpicked({ranking.begin() + std::min(band, size - 1), ranking.begin() + std::min(band + kBandWidth, size)});
        // When earlier picks have used up the whole band, anyone left in the ranking will do;
        // kNobody means that the pool is exhausted.
        if (choice.empty()) choice = Unpicked(ranking);
        return choice.empty() ? kNobody : *picked.insert(random.Pick(choice)->chara_id).first;
    }

    Officers Unpicked(Officers officers) const {
        std::erase_if(officers, [&](const AllyData* officer) { return picked.contains(officer->chara_id); });
        return officers;
    }

    Officers pool;
    Random& random;
    std::set<int> picked;
};

void BeginPhase(Core& core, int phase, const std::string& enemies) {
    GameData& data = core.gameData;
    data.shiro999BattlePhase = phase;
    data.fixedEnemyString = enemies;
    // The level is measured now and not when the lists are drawn, so levels gained between phases
    // count.
    data.forcedEnemyLevel = StageLevel(phase, MeasureParty(core.roster, data.mainCharaId));
}

}  // namespace

void InitializeShiro999Battles(Core& core, Random& random) {
    Officers pool = core.masterData.GetBushoPool_NotNakama_WithShikan();
    std::erase_if(pool, [](const AllyData* officer) { return officer->chara_id >= kFirstCustomCharaId; });
    const int opponent = FindOpponent(core, pool);
    // The opponent is already placed in the last list, so he must leave the pool or the draft
    // could pick him again.
    std::erase_if(pool, [opponent](const AllyData* officer) { return officer->chara_id == opponent; });

    Draft draft(std::move(pool), random);
    // The order matters: all four calls share one set of picked officers, so an officer taken for
    // power is no longer available for the later rankings.
    const auto power = draft.PickBy<3>(&AllyData::power);
    const auto magic = draft.PickBy<3>(&AllyData::mag);
    const auto agility = draft.PickBy<3>(&AllyData::agi);
    const auto total = draft.PickBy<2>(TotalStats);

    core.gameData.shiro999Reserve3 = OfficerList({opponent, power[0], magic[0], agility[0]});
    core.gameData.shiro999Reserve2 = OfficerList({total[0], power[1], magic[1], agility[1]});
    BeginPhase(core, 1, OfficerList({total[1], power[2], magic[2], agility[2]}));
}

void AdvanceFinalBattle(Core& core) {
    const GameData& data = core.gameData;
    // Computed before BeginPhase overwrites the phase, since data refers to the same state.
    const int next = data.shiro999BattlePhase + 1;
    BeginPhase(core, next, next == 2 ? data.shiro999Reserve2 : data.shiro999Reserve3);
}

}  // namespace gorvane
