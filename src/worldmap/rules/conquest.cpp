/*
 * Changes who holds which castle and works out what follows from it. `playerCastleIds` is the
 * record that OwnsCastle and the reward rules read; ConquerCastle and AdvanceTurn both add to it
 * through RecordCastle, which keeps out duplicates. DueShogunateRewards compares that record with
 * the reward table, and GrantShogunateReward notes a reward so that it is not due again.
 */
#include "worldmap/rules/conquest.h"

#include "core/state/ids.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "services/widgets/names.h"
#include "worldmap/rules/lists.h"

namespace gorvane {
namespace {

constexpr int kFirstYear = 1560;
constexpr int kTurnsPerYear = 4;
// Each is the turn on which every castle is held. A daimyo starts with one of them.
constexpr int kDaimyoTurnLimit = 91;
constexpr int kCastlelessTurnLimit = 92;

void RecordCastle(GameData& data, int shiroId) {
    if (!OwnsCastle(data, shiroId)) data.playerCastleIds.push_back(shiroId);
}

/// A wanderer who joined from a house leaves when it falls. He takes no item with him, and parts from his
/// sub-commander or his leader.
void SeeOffLeavers(Core& core) {
    for (AllyStatus& ally : core.roster.allyStatusList) {
        const AllyStatus* sub = core.roster.Find(ally.subCommanderId);
        // A pair stays together only while both are companions; it is parted whichever of the two
        // has left.
        if (sub && !(sub->IsCompanion() && ally.IsCompanion())) core.roster.DetachSubCommander(ally);
        if (!ally.IsCompanion()) core.inventory.UnequipAll(ally.chara_id);
    }
}

// Accepts several spellings of each bonus, in lower case only, so the caller lowers the key first.
// An unknown key gives null.
int* BonusNamed(AllyStatus& hero, std::string_view key) {
    if (key == "power" || key == "pow" || key == "str") return &hero.sessionBonusPower;
    if (key == "mag" || key == "int") return &hero.sessionBonusMag;
    if (key == "agi" || key == "spd") return &hero.sessionBonusAgi;
    return nullptr;
}

}  // namespace

int YearOf(int turn) {
    // The first turn is 1, so turns 1 to 4 fall in 1560 and turn 5 gives 1560 + 4 / 4 = 1561.
    return kFirstYear + SaturatingSubtract(turn, 1) / kTurnsPerYear;
}

Season SeasonOf(int turn) {
    // Turn 1 is Spring and turn 4 wraps to 0, Winter, so Winter closes the year that YearOf gives.
    return static_cast<Season>(Wrap(turn, kTurnsPerYear));
}

bool OwnsCastle(const GameData& data, int shiroId) {
    return Holds(data.playerCastleIds, shiroId);
}

bool CanAttack(const Core& core, int shiroId) {
    const GameData& data = core.gameData;
    const ShiroData* castle = core.strategyData.FindShiro(shiroId);
    // A castle without a row counts as having no owner, and so stays open to attack after the
    // reveal.
    const int owner = castle ? castle->shiro_daimyo : 0;
    return !data.specialDungeonRevealed || owner == 0 || owner == data.playerDaimyoId ||
           data.defeatedDaimyoIds.contains(owner);
}

void ConquerCastle(Core& core, int shiroId) {
    GameData& data = core.gameData;
    if (ShiroData* castle = core.strategyData.FindShiro(shiroId)) {
        if (data.playerDaimyoId == 0) {
            log::Warning("[DungeonManager] playerDaimyoId が 0 です。自勢力 ID を正しく初期化してください");
        }
        // The former owner is kept because the lines below still need him after the row has
        // changed hands.
        const int oldOwner = std::exchange(castle->shiro_daimyo, data.playerDaimyoId);
        log::Info("[DungeonManager] {} を自勢力へ編入 (daimyo={})", castle->shiro_name, data.playerDaimyoId);
        data.dungeonClearDict[shiroId] = true;
        data.defeatedDaimyoIds.insert(oldOwner);
        core.roster.ReleaseBushoFromDaimyo(oldOwner);
        // Must follow the release, since it looks for those who are no longer companions.
        SeeOffLeavers(core);
    }
    // Outside the branch, so a castle without a row is still recorded as the player's.
    RecordCastle(data, shiroId);
}

bool AdvanceTurn(GameData& data) {
    data.turn = SaturatingAdd(data.turn, 1);
    // HeroArrival falls back on this castle when no earlier mark applies.
    data.selectedShiroId = data.currentDungeonID;
    RecordCastle(data, data.currentDungeonID);

    const bool castleless =
        data.clearMarkDaimyoId == kCustomHeroDaimyoId || data.clearMarkDaimyoId == kOrdinaryOfficerDaimyoId;
    const int limit = castleless ? kCastlelessTurnLimit : kDaimyoTurnLimit;
    // Equal, not at least: the limit is reported on that one turn and not again on later ones.
    const bool reached = data.turn == limit;
    log::Info("[End99ByTurn] turn={} required={} isNewBusho={} pending={}", data.turn, limit, castleless, reached);
    return reached;
}

std::vector<const ShogunateData*> DueShogunateRewards(const Core& core) {
    const GameData& data = core.gameData;
    auto due = RowsWhere(core.strategyData.shogunateDataList, [&](const ShogunateData& reward) {
        // The test for an empty list is needed because `all_of` is true over no castles, which
        // would make such a reward due at once.
        return reward.shogunate_id > 0 && !data.triggeredShogunateIds.contains(reward.shogunate_id) &&
               !reward.castleIdList.empty() &&
               std::ranges::all_of(reward.castleIdList, [&](int shiroId) { return OwnsCastle(data, shiroId); });
    });
    std::ranges::stable_sort(due, {}, &ShogunateData::shogunate_id);
    return due;
}

std::string ShogunateText(Core& core, const ShogunateData& reward) {
    const std::string text =
        core.localization.Pick(reward.shogunate_text, reward.shogunate_text_en, Fallback::JapaneseOnly);
    if (text.empty()) return fmt::format("ID:{}", reward.shogunate_id);
    const AllyStatus* hero = core.roster.Hero();
    const std::string name = hero ? OfficerName(core, *hero) : core.localization.Pick("当主", "My Lord");
    // The name goes in after the line breaks are converted, so that conversion does not touch it.
    return ReplaceAll(WithLineBreaks(text), "{主人公名}", name);
}

void GrantShogunateReward(Core& core, const ShogunateData& reward) {
    // Noted before the hero is looked up, so without a hero the reward still counts as granted.
    core.gameData.triggeredShogunateIds.insert(reward.shogunate_id);
    AllyStatus* hero = core.roster.Hero();
    if (!hero) return;
    for (const std::string_view item : Split(reward.shogunate_effect, "&")) {
        const std::vector<std::string_view> sides = Split(item, "+");
        // "power+5" splits into "power" and "5" and adds 5. An item without exactly two sides, or
        // with an unknown name, is passed over; a number that cannot be read adds 0.
        int* bonus = sides.size() == 2 ? BonusNamed(*hero, ToLower(Trim(sides[0]))) : nullptr;
        if (bonus) *bonus = SaturatingAdd(*bonus, ParseInt(sides[1]).value_or(0));
    }
    core.roster.Refresh(*hero);
}

}  // namespace gorvane
