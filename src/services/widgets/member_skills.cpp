/*
 * Builds the list of skills a member can use and writes it into rows. Names come from the member
 * and then from the sub-commander, are resolved to entries of the skill table and are kept once by
 * skill id; the row functions turn each entry into a text and an icon. The list holds pointers to
 * the table's data, so the tables must outlive it.
 */
#include "services/widgets/member_skills.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "services/widgets/names.h"

namespace gorvane {
namespace {

// Compares both names of a row before going on to the next, and reads the text as an id when no
// row matches. So "12" finds the skill with id 12, unless some skill is named "12".
const SkillData* FindSkill(const MasterTables& tables, std::string_view name) {
    for (const SkillData& skill : tables.skillDataList) {
        if (skill.skill_name == name || skill.skill_name_en == name) return &skill;
    }
    const std::optional<int> id = ParseInt(name);
    return id ? tables.GetSkillById(*id) : nullptr;
}

// A type that is none of those named here gets the debuff icon.
std::string IconOf(const SkillData& skill) {
    if (skill.skill_type == "damage") return "Images/Icons/element_" + skill.skill_att;
    if (skill.skill_type == "heal" || skill.skill_type == "reflesh") return "Images/Icons/school_heal";
    return skill.skill_type == "buff" ? "Images/Icons/school_buff" : "Images/Icons/school_debuff";
}

}  // namespace

std::vector<MemberSkill> SkillsOf(const AllyStatus& member, const AllyStatusManager& roster,
                                  const MasterTables& tables) {
    std::vector<MemberSkill> skills;
    const auto add = [&](const AllyStatus& knower, bool lent) {
        for (const std::string& name : knower.EnumerateLearnedSkills()) {
            const SkillData* skill = FindSkill(tables, name);
            const auto same = [&](const MemberSkill& listed) { return listed.skill->skill_id == skill->skill_id; };
            // `skill` must be tested first, because `same` reads through it. Comparing ids catches
            // a skill that is listed once by its Japanese and once by its English name.
            if (skill && std::ranges::none_of(skills, same)) skills.push_back({skill, lent});
        }
    };
    // The member goes first, so a skill that both know is entered as his own and not as lent.
    add(member, false);
    // An id of 0 means no sub-commander, and one that the roster does not find adds nothing.
    if (const AllyStatus* sub = member.subCommanderId != 0 ? roster.Find(member.subCommanderId) : nullptr)
        add(*sub, true);
    return skills;
}

std::string SkillRowText(const Core& core, const MemberSkill& entry, SkillCost cost) {
    const SkillData& skill = *entry.skill;
    std::string name = (entry.lent ? "+" : "") + SkillName(core, skill);
    if (cost == SkillCost::Hidden) return name;
    return Format(core.localization.Tr("Skill_NameAndCost"), name, skill.skill_mp);
}

void ShowSkillRows(const Core& core, const ui::Ref<>& rows, const std::vector<MemberSkill>& skills, SkillCost cost,
                   std::string_view rowTemplate) {
    rows->Resize(Count(skills), rowTemplate);
    for (int i = 0; i < Count(skills); ++i) {
        const ui::Ref<> row = rows->Child(i);
        row->Find<ui::Label>("label")->SetText(SkillRowText(core, skills[i], cost));
        row->TryFind<ui::Image>("icon")->SetPicture(IconOf(*skills[i].skill));
    }
}

}  // namespace gorvane
