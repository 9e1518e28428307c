/*
 * Runs a round: the action order is built once, then each living actor either obeys its command
 * or, as an enemy, decides for itself. Orders come from the shared `orders`, or from the auto
 * battle logic when that is on. Skills go to the two skill performers, which share one modifier
 * engine, while plain attacks are resolved here. An escape hands the runner back to the caller
 * instead of finishing the round.
 */
#include "battle/actions/battle_action_executor.h"

#include "battle/rules/auto_battle.h"
#include "battle/rules/damage.h"
#include "battle/rules/enemy_choice.h"
#include "battle/rules/targets.h"
#include "services/widgets/member_skills.h"

namespace gorvane {
namespace {

constexpr float kDefendSeconds = 0.1f;
constexpr float kTurnEndSeconds = 0.1f;

}  // namespace

Sequence<std::optional<Unit>> BattleActionExecutor::ExecuteTurn() {
    ApplyDefendStartOfTurn(field, orders);
    for (const Unit actor : BuildActionOrder(field)) {
        // The order was fixed before the first action, so both the end of the battle and the
        // actor's own survival are checked again before each turn.
        if (field.CheckBattleEnd()) break;
        if (!field.IsLiving(actor)) continue;
        if (actor.IsAlly() && orders.allyCommands[actor.index].command == CommandType::Run) {
            // Running ends the round on the spot; in a special battle it only costs this actor's
            // turn.
            if (!data.IsSpecialBattle()) co_return actor;
            co_await RefuseEscape();
            continue;
        }
        panels.HighlightActor(actor);
        co_await (actor.IsAlly() ? Obey(actor, CommandOf(actor)) : ActAsEnemy(actor));
        panels.ClearAllHighlights();
        co_await WaitScaled(kBeatSeconds);
    }
    co_await WaitScaled(kTurnEndSeconds);
    ClearDefendAtTurnEnd(field);
    co_return std::nullopt;
}

// Asked when the ally's turn comes, so an automatic choice sees the field as the earlier actors
// left it.
AllyCommand BattleActionExecutor::CommandOf(Unit ally) {
    if (!orders.autoBattleEnabled) return orders.allyCommands[ally.index];
    Skills known;
    for (const MemberSkill& entry : SkillsOf(*field.battleAllies[ally.index], game.roster, game.masterData)) {
        known.push_back(entry.skill);
    }
    return DecideAutoActionForAlly(field, ally.index, known, {tuning, data, orders.autoFullPowerMode}, random);
}

Sequence<> BattleActionExecutor::RefuseEscape() {
    battleLog.LogBattle(Tr("Battle_CannotEscape"));
    co_await battleLog.WaitForEnter();
    orders.ResetDecision();
}

// `order` is a copy, so a new target chosen here does not alter the stored command.
Sequence<> BattleActionExecutor::Obey(Unit ally, AllyCommand order) {
    // The defence was handled for the whole party at the start of the round, which leaves only a
    // short pause.
    if (order.command == CommandType::Defend) {
        co_await WaitScaled(kDefendSeconds);
    } else if (order.command == CommandType::Skill) {
        const SkillData* skill = game.masterData.GetSkillById(order.skillId);
        // Only a single target may need replacing. A missing skill is still passed on, because
        // PerformSkill is what reports it.
        if (skill && AimsAtOne(*skill)) {
            order.targetIndex = Retarget(field, {TargetSide(*skill), order.targetIndex}, random).index;
        }
        co_await allySkills.PerformSkill(ally.index, order.targetIndex, order.skillId);
    } else {
        co_await PerformAttack(ally, Retarget(field, EnemyAt(order.targetIndex), random));
    }
}

Sequence<> BattleActionExecutor::ActAsEnemy(Unit enemy) {
    // A null skill means a plain attack on a random living ally; with none left, the enemy does
    // nothing.
    if (const SkillData* skill = DecideEnemyAction(field, enemy.index, game.masterData, data.IsHardMode(), random)) {
        co_await enemySkills.PerformEnemySkill(enemy, *skill);
    } else if (const std::optional<Unit> target = PickAny(field.Living(Side::Allies), random)) {
        co_await PerformAttack(enemy, *target);
    }
}

Sequence<> BattleActionExecutor::PerformAttack(Unit attacker, Unit target) {
    // Has to come first, since the damage roll uses the target's index to reach into the unit
    // lists.
    if (!field.Holds(target)) co_return;
    battleLog.LogBattle(Line("Battle_Attack_Line1", NameOf(attacker), NameOf(target)));
    co_await WaitScaled(kBeatSeconds);

    const int taken = field.Hurt(target, RollAttackDamage(attacker, target));
    panels.Refresh(target);
    if (target.IsAlly()) {
        panels.Of(target).SpawnEffect("DamageEffect");
        panels.RefreshPortrait(target);
    } else {
        panels.Of(target).SpawnEffect("SlashEffect", slashEffectDuration);
    }
    music.PlaySE(Sound(attacker.IsAlly() ? "AllyAttackSE" : "EnemyAttackSE"));
    battleLog.LogSecondLine(Line("Battle_SkillDamage", NameOf(target), taken));
    co_await WaitScaled(kBeatSeconds);
    AnnounceIfDefeated(target);
}

// Attacker and target must be on opposite sides: the attacker's side alone decides which list each
// index is used with.
int BattleActionExecutor::RollAttackDamage(Unit attacker, Unit target) {
    const auto& allies = field.battleAllies;
    const auto& enemies = field.battleEnemies;
    return attacker.IsAlly()
               ? CalcNormalAttackDamage(allies[attacker.index]->atk, enemies[target.index].def, tuning, random)
               : CalcNormalAttackDamage(enemies[attacker.index].power, allies[target.index]->def, tuning, random);
}

}  // namespace gorvane
