/*
 * Sets up what the pieces of a battle share, and gives them common wording for names and defeats.
 * Battle reads its tuning and starting place once, into const members; the presenters then reach
 * field, log and panels through references to that one Battle, so it must outlive them.
 */
#include "battle/battle_presenter.h"

#include "battle/rules/modifiers.h"
#include "services/widgets/names.h"

namespace gorvane {
namespace {

// Each default from BattleTuning is passed as its own fallback, so a key the scene leaves out
// keeps that default.
BattleTuning ReadTuning(const ui::Ref<>& root) {
    BattleTuning tuning;
    const auto read = [&](std::string_view key, auto& value) { value = root->Tuning(key, value); };
    read("bushoAppearProbability", tuning.bushoAppearProbability);
    read("bushoRecruitProbability", tuning.bushoRecruitProbability);
    read("rareDropChance", tuning.rareDropChance);
    read("normalDropChance", tuning.normalDropChance);
    read("damageMultiplierMin", tuning.damageMultiplierMin);
    read("damageMultiplierMax", tuning.damageMultiplierMax);
    read("normalAttackMultiplier", tuning.normalAttackMultiplier);
    read("endingNakamaThreshold", tuning.endingNakamaThreshold);
    read("endingGoldThreshold", tuning.endingGoldThreshold);
    return tuning;
}

// A default MapPosition counts as unset; the place kept in the last handed-over battle result is
// used instead.
MapPosition StartPosition(const Core& core) {
    const MapPosition position = core.gameData.encounterPosition;
    return position == MapPosition() ? core.handOver.battleResult.encounterPosition : position;
}

}  // namespace

Battle::Battle(Game& owner, const ui::Ref<>& sceneRoot)
    : game(owner), root(sceneRoot), tuning(ReadTuning(sceneRoot)), encounterPosition(StartPosition(owner)) {}

std::string BattlePresenter::NameOf(Unit unit) const {
    if (unit.IsAlly()) return NameOf(*field.battleAllies[unit.index]);
    return Format(Tuning<std::string>("enemyNameFormat", "{0}"), Literal(field.battleEnemies[unit.index].enemyName));
}

std::string BattlePresenter::NameOf(const AllyStatus& ally) const {
    return Format(Tuning<std::string>("allyNameFormat", "{0}"), OfficerName(game, ally));
}

std::string BattlePresenter::NameOf(const SkillData& skill) const {
    return SkillName(game, skill);
}

// Call it after the damage has been applied. A living unit changes nothing; for a fallen one the
// log's first line, usually the blow, stays.
void BattlePresenter::AnnounceIfDefeated(Unit unit) {
    if (field.IsLiving(unit)) return;
    battleLog.LogSecondLine(Line("Battle_Defeated", NameOf(unit)));
    panels.RefreshPortrait(unit);
}

void BattlePresenter::DropModifiers() {
    RevertAllBuffsAndDebuffs(field, game.statSources);
    panels.RefreshAll(Side::Allies);
}

}  // namespace gorvane
