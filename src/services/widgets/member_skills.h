#pragma once

#include "core/core.h"
#include "platform/ui/node.h"

namespace gorvane {

struct MemberSkill {
    /// Never null.
    const SkillData* skill;
    /// Only his sub-commander knows it.
    bool lent;
};

/// What a party member can use: his own skills, then his sub-commander's, each once. Names that the skill table
/// does not hold are left out; nothing is left out for its type or its cost.
std::vector<MemberSkill> SkillsOf(const AllyStatus& member, const AllyStatusManager& roster,
                                  const MasterTables& tables);

enum class SkillCost { Hidden, Shown };

/// The skill's name in the current language, after a "+" when it is lent, and perhaps its cost in brackets.
std::string SkillRowText(const Core& core, const MemberSkill& entry, SkillCost cost);

/// Makes the children of `rows` one "SkillNameItem" for each skill; `rowTemplate` may name a template based on it.
void ShowSkillRows(const Core& core, const ui::Ref<>& rows, const std::vector<MemberSkill>& skills, SkillCost cost,
                   std::string_view rowTemplate = "SkillNameItem");

}  // namespace gorvane
