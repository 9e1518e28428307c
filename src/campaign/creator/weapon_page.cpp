/*
 * Runs the choice of a weapon and of a sixth skill as two nested loops. The outer one waits for a
 * weapon that has candidates; the inner one spins a reel over them until the player accepts a
 * skill or cancels back to the weapons. The skill last shown stays in `currentSkill`, and its id
 * reaches the game data only once it has been accepted.
 */
#include "campaign/creator/weapon_page.h"

#include "campaign/creator/await_choice.h"
#include "campaign/creator/reel.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/ui/label.h"
#include "services/widgets/names.h"

namespace gorvane {
namespace {

constexpr float kSkillReelTick = 0.06f;

}  // namespace

WeaponPage::WeaponPage(Game& owner, ui::Ref<> page, const WeaponSchools& weaponSchools)
    : Presenter(owner, std::move(page)), schools(weaponSchools) {
    const std::string skillTable = game.dataFiles.PathOf("skill_master.csv");
    if (!game.dataFiles.DataFileExists(skillTable))
        log::Warning("[NewBusho/Skill6] skill_master.csv not found: {}", skillTable);
}

Sequence<WeaponType> WeaponPage::Choose() {
    root->Show();
    weapons.Open();
    ShowDescription(WeaponType::Sword);
    const auto describe = [this](int index) { ShowDescription(static_cast<WeaponType>(index)); };
    while (true) {
        skillName->SetText("-");
        const auto weapon = static_cast<WeaponType>(co_await AwaitChoice(weapons, describe));
        // A weapon without candidates is turned away here, so that `Spin` has something to pick
        // from.
        if (schools[weapon].skill6Candidates.empty()) {
            log::Warning("[NewBusho/Skill6] 候補リスト無し: {}", WeaponTypeName(weapon));
            continue;
        }
        music.PlaySelectSE();
        if (co_await ChooseSkill6(weapon)) {
            root->Hide();
            co_return weapon;
        }
        music.PlayCancelSE();
    }
}

Sequence<bool> WeaponPage::ChooseSkill6(WeaponType weapon) {
    const auto spin = [&] { Spin(schools[weapon].skill6Candidates); };
    while (true) {
        // Forgets a refused skill, which would otherwise be accepted later if the table had none
        // of the new draws.
        currentSkill = nullptr;
        skillName->SetText("-");
        skillReel->SetLit(true);
        // One draw before the reel runs, so that a stop ahead of its first tick can still find a
        // skill.
        spin();
        // While the reel spins the weapon stays, and Cancel goes back to it.
        hint->SetKey("NewBusho_ReelHint");
        const bool stopped = co_await SpinReel(game, kSkillReelTick, spin);
        hint->SetKey("NewBusho_WeaponHint");
        skillReel->SetLit(false);
        if (!stopped) co_return false;

        music.PlaySelectSE();
        const std::string note = currentSkill ? game.localization.Pick(currentSkill->note, currentSkill->note_en) : "";
        Find<ui::Label>("skillEffect")->SetText(WithLineBreaks(note));
        if (co_await AwaitYesOrNo(confirm, Find("weaponHelp"), hint)) break;
        music.PlayCancelSE();
    }
    // -1 stands for no sixth skill; `BuildCustomHero` passes over ids that are not above 0.
    data.newBushoSkill6Id = currentSkill ? currentSkill->skill_id : -1;
    music.PlaySelectSE();
    co_return true;
}

void WeaponPage::Spin(const std::vector<int>& candidates) {
    const SkillData* skill = game.masterData.GetSkillById(game.random.Pick(candidates));
    // An unknown id keeps the previous draw, so that the label and `currentSkill` stay in step.
    if (!skill) return;
    currentSkill = skill;
    skillName->SetText(SkillName(game, *skill));
}

void WeaponPage::ShowDescription(WeaponType weapon) {
    const WeaponSchool& school = schools[weapon];
    Find<ui::Label>("weaponDescription")
        ->SetText(WithLineBreaks(game.localization.Pick(school.description, school.description_en)));
}

}  // namespace gorvane
