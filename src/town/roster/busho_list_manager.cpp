/*
 * Lets the player pick a companion from the roster grid and step through his skills, with his
 * biography beside them, until Cancel returns to the grid. Skills are first narrowed to those
 * found in the table, and each keeps its original slot so that the status view can be told which
 * one is meant.
 */
#include "town/roster/busho_list_manager.h"

#include "services/widgets/names.h"

namespace gorvane {
namespace {

struct KnownSkill {
    int slot;
    const SkillData* skill;
};

/// Those of a character's skills that the table can describe.
std::vector<KnownSkill> KnownSkills(const AllyStatus& ally, const MasterTables& tables) {
    std::vector<KnownSkill> known;
    const auto slots = SkillSlots(ally);
    for (int slot = 0; slot < Count(slots); ++slot) {
        // With slots 0 and 2 known, the list holds two entries whose `slot` is still 0 and 2.
        if (const SkillData* skill = tables.GetSkillByName(slots[slot])) known.push_back({slot, skill});
    }
    return known;
}

}  // namespace

Sequence<> BushoListManager::Run() {
    roster.Open();
    while (const AllyStatus* ally = co_await roster.Choose()) co_await BrowseSkills(*ally);
    roster.Leave();
}

Sequence<> BushoListManager::BrowseSkills(const AllyStatus& ally) {
    const std::vector<KnownSkill> skills = KnownSkills(ally, game.masterData);
    if (skills.empty()) co_return;

    const auto show = [&](const KnownSkill& known) {
        roster.ShowStatus(known.slot);
        skillNameText->SetText(LocalizeSkillName(game, known.skill->skill_name));
        skillDescText->SetText(Description(*known.skill));
    };
    music.PlayEnterSE();
    details->Show();
    biography.Show(ally.chara_id);
    show(skills.front());

    // The push that may still be held from the grid chooses no skill.
    AxisLatch vertical;
    vertical.Lock();
    int index = 0;
    // A frame passes before the first test, so input from the frame that opened the details is not
    // read here.
    for (co_await NextFrame(); !input.CancelPressedThisFrame(); co_await NextFrame()) {
        const int up = vertical.Push(input.ReadNavigate().y);
        if (up == 0) continue;
        // Up is positive and moves back in the list: from the first of three skills, 0 - 1 wraps
        // round to 2.
        index = Wrap(index - up, Count(skills));
        music.PlaySelectSE();
        show(skills[index]);
    }

    music.PlayCancelSE();
    details->Hide();
    // Without a slot, the status goes back to the view that has no skill chosen.
    roster.ShowStatus();
}

std::string BushoListManager::Description(const SkillData& skill) const {
    std::string text = WithLineBreaks(game.localization.Pick(skill.note, skill.note_en, Fallback::JapaneseOnly));
    // A skill with no MP cost gets no cost line.
    if (skill.skill_mp > 0) text += "\n" + Format(Tr("BushoList_MpCost"), skill.skill_mp);
    return text;
}

}  // namespace gorvane
