#pragma once

#include "menus/field/party_cards.h"
#include "services/widgets/member_skills.h"

namespace gorvane {

/// A member's skills outside battle: the list, their descriptions, and healing the party with them.
class FieldSkills : public Presenter {
public:
    /// While the list is open, `screenHint` names the four arrows: the skills lie in two columns.
    FieldSkills(Game& owner, ui::Ref<> skillListPanel, PartyCards& partyCards, ui::Ref<ui::Label> messageLine,
                ui::Ref<ui::Label> screenHint, PushRules pushes);

    /// Runs the list of that card's member until it is cancelled. False at once when he has no skill.
    Sequence<bool> EnterSkillSelect(int card);

private:
    Sequence<bool> ChooseSkill();
    Sequence<> Use(const SkillData& skill);
    Sequence<> PerformHealSingle(int target, const SkillData& skill);
    Sequence<> PerformHealAll(const SkillData& skill);
    /// No key is read while a heal plays out, and then any press only dismisses its result, as its mark says: the
    /// hint's keys are not for now.
    Sequence<> WithoutHint(Sequence<> heal);
    void SetListFocused(bool focused);
    /// Shows those cards' frames and hides them in turn, for that many seconds each.
    Sequence<> Blink(std::vector<int> healed, std::span<const float> phases);
    Sequence<> ShowResult(std::string text, float seconds);
    void UpdateSkillHighlight();
    std::string Describe(const SkillData& skill) const;
    AllyStatus& Caster() const { return *cards.Party()[casterCard]; }

    PartyCards& cards;
    ui::Ref<ui::Label> menuText;
    ui::Ref<ui::Label> hint;
    ui::Ref<> nextMark = menuText->Parent()->Find("nextMark");
    ui::Ref<> skillItems = Find("skillItems");
    GridCursor cursor;
    const Clip healSEClip = Tuning<Clip>("healSEClip", "");
    std::vector<MemberSkill> skills;
    int casterCard = 0;
};

}  // namespace gorvane
