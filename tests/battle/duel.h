/*
 * Builds small battlefields and skills in memory, so that a rule can be tested without a world or
 * its tables.
 */
#pragma once

#include <deque>

#include "battle/rules/battlefield.h"
#include "battle/rules/skills.h"
#include "core/state/game_data.h"
#include "support/scripted_random.h"

namespace gorvane::testing {

/// A battlefield of blank units with 100 HP each, for a test to fill in what it is about.
struct Duel {
    Duel(int allyCount, int enemyCount) : allies(allyCount) {
        for (AllyStatus& ally : allies) {
            ally.currentHP = ally.current_maxHP = ally.currentMP = 100;
            // The field keeps pointers into allies. A deque leaves them valid when members are
            // added at its end.
            field.battleAllies.push_back(&ally);
        }
        enemies.resize(enemyCount);
        for (BattleEnemy& enemy : enemies) enemy.currentHP = enemy.maxHP = 100;
    }
    // A copy's field would still point at the allies of the original.
    Duel(const Duel&) = delete;

    std::deque<AllyStatus> allies;
    Battlefield field;
    // An alias into field, so it must be declared after it.
    std::vector<BattleEnemy>& enemies = field.battleEnemies;
    GameData data;
    ScriptedRandom random;
};

// Both languages share one name: id 7 gives "Skill 7".
inline SkillData MakeSkill(int id, std::string type, std::string target, int mp, float rate = 0,
                           std::string effect = "none") {
    SkillData skill;
    skill.skill_id = id;
    skill.skill_name = skill.skill_name_en = "Skill " + std::to_string(id);
    skill.skill_type = std::move(type);
    skill.skill_target = std::move(target);
    skill.skill_mp = mp;
    skill.skill_rate = rate;
    skill.skill_effect = std::move(effect);
    skill.base_stat = "atk";
    skill.skill_att = "none";
    return skill;
}

}  // namespace gorvane::testing
