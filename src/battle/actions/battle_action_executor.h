#pragma once

#include "battle/actions/ally_skills.h"
#include "battle/actions/enemy_skills.h"

namespace gorvane {

/// Carries out a round, one actor after another.
class BattleActionExecutor : public BattlePresenter {
public:
    using BattlePresenter::BattlePresenter;

    /// Ends early with the ally who leads an escape, if there is one.
    Sequence<std::optional<Unit>> ExecuteTurn();

private:
    AllyCommand CommandOf(Unit ally);
    Sequence<> RefuseEscape();
    Sequence<> Obey(Unit ally, AllyCommand order);
    Sequence<> ActAsEnemy(Unit enemy);
    Sequence<> PerformAttack(Unit attacker, Unit target);
    int RollAttackDamage(Unit attacker, Unit target);

    ModifierEngine modifiers{field};
    AllySkills allySkills{battle, modifiers};
    EnemySkills enemySkills{battle, modifiers};
};

}  // namespace gorvane
