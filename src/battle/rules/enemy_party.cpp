/*
 * Assembles the enemies of one battle from the master tables and the campaign state.
 * BuildEnemyParty measures the map level and the party once, stores them in a Muster, and lets one
 * of three routes fill its list: a random field group, the fixed list, or the officers of a
 * castle. Field groups are returned as they are; the other two routes pass through Strengthen
 * afterwards, which relies on each enemy's level being set already.
 */
#include "battle/rules/enemy_party.h"

#include "battle/rules/enemy_levels.h"
#include "core/state/enemy_list.h"
#include "core/state/special_battle_types.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

constexpr int kLargestFieldGroup = 4;
constexpr int kLargestCastleGuard = 5;
constexpr int kFallbackRegion = 0;

/// Gathers the enemies of one battle.
struct Muster {
    // The tables and game data are borrowed, so a Muster must not outlive the Core that it was
    // built from.
    const MasterTables& tables;
    const GameData& data;
    const GameLanguage language;
    const int mapLevel;
    const PartyLevels party;
    std::vector<BattleEnemy> enemies = {};

    void Add(const EnemyData& row, int level) { enemies.emplace_back(row, level, language); }
    void Add(const AllyData& row, int level) {
        enemies.emplace_back(row, level, data.GetEnemyBushoDefPerLevel(), language);
    }

    // The result follows the order of the table, not of the ids, and an id listed twice still
    // yields one row. The pointers lead into the master tables.
    std::vector<const EnemyData*> RowsOf(const std::vector<int>& ids) const {
        std::vector<const EnemyData*> rows;
        for (const EnemyData& row : tables.enemyDataList) {
            if (std::ranges::count(ids, row.enemy_id) > 0) rows.push_back(&row);
        }
        return rows;
    }

    int Region() const {
        if (tables.enemyFieldDict.contains(data.currentRegionID)) return data.currentRegionID;
        log::Warning("[BattleManager] regionId={} がマスターに存在しません。デフォルト敵1~5を使います。",
                     data.currentRegionID);
        return kFallbackRegion;
    }

    std::vector<const EnemyData*> CandidatesOf(int region) const {
        if (const auto ids = tables.enemyFieldDict.find(region); ids != tables.enemyFieldDict.end()) {
            // A region whose ids match no row falls through to the default enemies, just like a
            // region without an entry.
            if (auto rows = RowsOf(ids->second); !rows.empty()) return rows;
            log::Warning("[BattleManager] Region {} names no known enemy; using enemies 1 to 5.", region);
        }
        return RowsOf({1, 2, 3, 4, 5});
    }

    void AddFieldEnemies(float officerChance, Random& random) {
        const int region = Region();
        const std::vector<const EnemyData*> candidates = CandidatesOf(region);
        // The second draw happens only if the first succeeds. The result may still be null, and
        // the group is then made up as if no officer had been rolled.
        const AllyData* officer =
            random.Value() < officerChance ? tables.GetRandomBusho(region, data.mainCharaId, random) : nullptr;
        if (officer) Add(*officer, mapLevel);
        // The upper bound is exclusive. An officer takes one of the four places and brings 0 to 3
        // others; without him there are 1 to 4, so the group is not empty as long as there are
        // candidates.
        const int others = officer ? random.Range(0, kLargestFieldGroup) : random.Range(1, kLargestFieldGroup + 1);
        for (int i = 0; i < others && !candidates.empty(); ++i) Add(*random.Pick(candidates), mapLevel);
    }

    void AddListedOfficer(int id) {
        // Officers and ordinary enemies have separate ids, so an ordinary enemy with the same
        // number does not count as a duplicate.
        const auto isHim = [id](const BattleEnemy& enemy) { return enemy.isBusho && enemy.enemy_id == id; };
        if (std::ranges::any_of(enemies, isHim)) return log::Warning("[BattleManager] Duplicate busho skipped: {}", id);
        if (const AllyData* row = tables.FindAlly(id))
            Add(*row, ListedEnemyLevel(data, mapLevel, party, EnemyKind::Officer));
    }

    // Reads the list piece by piece. A piece that starts with the officer mark is looked up among
    // the allies, any other among the enemies. Pieces without a readable number and ids without a
    // row are skipped, so the party can be smaller than the list.
    void AddFixedEnemies(std::string_view list) {
        for (const std::string_view piece : Split(list, kPieceSeparator)) {
            const bool isOfficer = piece.starts_with(kOfficerPiece);
            const std::optional<int> id = ParseInt(piece.substr(isOfficer ? kOfficerPiece.size() : 0));
            if (!id) continue;
            if (isOfficer) {
                AddListedOfficer(*id);
            } else if (const EnemyData* row = tables.FindEnemy(*id)) {
                Add(*row, ListedEnemyLevel(data, mapLevel, party, EnemyKind::Other));
            }
        }
    }

    void AddFinalFloorEnemies(const ShiroData* castle) {
        if (!castle) return log::Error("shiro_id={} が見つかりません", data.currentDungeonID);
        const int level = DungeonEnemyLevel(data, mapLevel, party, EnemyKind::Officer);
        for (const AllyData& row : tables.allyDataList) {
            // Takes the castle lord's officers in table order and stops adding at five.
            if (row.shikanID == castle->shiro_daimyo && Count(enemies) < kLargestCastleGuard) Add(row, level);
        }
    }
};

/// The enemies of dungeons and special battles are tougher than their like in the field.
void Strengthen(BattleEnemy& enemy, const GameData& data) {
    // Both values are set together, so that the enemy starts the battle at full health.
    enemy.currentHP = enemy.maxHP = SaturatingMultiply(enemy.maxHP, data.GetEnemyHpMultiplier());
    // In the final battle the ordinary enemies gain their level as speed: at level 20, a speed of
    // 35 becomes 55.
    if (data.specialBattleType == kFinalBattle && !enemy.isBusho) enemy.SetSpd(SaturatingAdd(enemy.Spd(), enemy.level));
    if (data.isDungeonBattle && data.IsHardMode() && enemy.isBusho) {
        enemy.power = SaturatingAdd(enemy.power, enemy.level);
        enemy.spell = SaturatingAdd(enemy.spell, enemy.level);
        enemy.SetSpd(
            CeilToInt(static_cast<float>(enemy.Spd()) * GameData::ENEMY_BUSHO_SPD_MULTIPLIER_HARD_DUNGEON_EVENT));
    }
}

}  // namespace

std::vector<BattleEnemy> BuildEnemyParty(const Core& core, MapPosition position, const BattleTuning& tuning,
                                         Random& random) {
    const GameData& data = core.gameData;
    Muster muster{core.masterData, data, core.localization.Current(), CalcEnemyLevel(data, position),
                  MeasureParty(core.roster, data.mainCharaId)};
    // Returning here keeps field enemies out of the strengthening loop below.
    if (!data.isDungeonBattle && !data.IsSpecialBattle()) {
        muster.AddFieldEnemies(tuning.bushoAppearProbability, random);
        return muster.enemies;
    }

    // A fixed list takes precedence over the castle's officers, even in a dungeon. A special
    // battle that has no list and is no dungeon gets no enemies.
    if (!data.fixedEnemyString.empty()) {
        muster.AddFixedEnemies(data.fixedEnemyString);
    } else if (data.isDungeonBattle) {
        muster.AddFinalFloorEnemies(core.strategyData.FindShiro(data.currentDungeonID));
    }
    for (BattleEnemy& enemy : muster.enemies) Strengthen(enemy, data);
    return muster.enemies;
}

}  // namespace gorvane
