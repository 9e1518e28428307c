/*
 * Builds one panel for each unit and carries the battlefield's state over to it. Setup fills both
 * rows in field order, so a unit's index finds its panel as well as its data; the other methods
 * rely on that. Ally texts are rewritten at each Update, while HP gauges and buff icons change
 * only when Refresh is called.
 */
#include "battle/display/battle_panels.h"

namespace gorvane {
namespace {

// The fallback is the panel count itself, so an area without this tuning is never crowded. With a
// roomyCount of 3, three panels fit and four are crowded.
ui::Ref<> PrepareArea(ui::Ref<> area, int panels) {
    area->SetState(panels > area->Tuning("roomyCount", panels) ? "crowded" : "");
    return area;
}

}  // namespace

// Meant to run once, as a second call would append another set of panels.
void BattlePanels::Setup() {
    const ui::Ref<> allyArea = PrepareArea(Find("allyAreaContainer"), field.Size(Side::Allies));
    for (const AllyStatus* ally : field.battleAllies) allies.emplace_back(game, allyArea->Add("AllyInfo"), *ally);
    const ui::Ref<> enemyArea = PrepareArea(Find("enemyAreaContainer"), field.Size(Side::Enemies));
    for (const BattleEnemy& enemy : field.battleEnemies) enemies.emplace_back(game, enemyArea->Add("EnemyInfo"), enemy);

    for (const Side side : {Side::Allies, Side::Enemies}) {
        for (const Unit unit : field.Everyone(side)) {
            Of(unit).Card()->SetName(fmt::format("{}{}", unit.IsAlly() ? "ally" : "enemy", unit.index));
            Refresh(unit);
            RefreshPortrait(unit);
        }
    }
}

void BattlePanels::Update() {
    for (AllyInfoDisplay& ally : allies) ally.UpdateHPMPText();
}

InfoDisplay& BattlePanels::Of(Unit unit) {
    if (unit.IsAlly()) return allies[unit.index];
    return enemies[unit.index];
}

void BattlePanels::Refresh(Unit unit) {
    Of(unit).SetHP(field.HP(unit), field.MaxHP(unit));
    Of(unit).UpdateBuffIcons(field.Mods(unit));
}

void BattlePanels::RefreshAll(Side side) {
    for (const Unit unit : field.Everyone(side)) Refresh(unit);
}

void BattlePanels::HighlightActor(Unit actor) {
    // Clearing both rows first leaves the actor's as the one lit frame.
    ClearAllHighlights();
    Of(actor).SetFrameVisibility(true);
}

void BattlePanels::ClearAllHighlights() {
    for (InfoDisplay& ally : allies) ally.SetFrameVisibility(false);
    for (InfoDisplay& enemy : enemies) enemy.SetFrameVisibility(false);
}

// An empty list of targets unmarks the whole side; the other side is left alone.
void BattlePanels::HighlightTargets(Side side, const Units& targets) {
    for (const Unit unit : field.Everyone(side)) {
        const bool targeted = std::ranges::count(targets, unit) > 0;
        if (unit.IsAlly()) {
            allies[unit.index].SetSkillTarget(targeted);
        } else {
            // Enemies have no separate target frame, so ClearAllHighlights removes this mark, but
            // not the one on an ally.
            enemies[unit.index].SetFrameVisibility(targeted);
        }
    }
}

}  // namespace gorvane
