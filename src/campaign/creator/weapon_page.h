#pragma once

#include "campaign/rules/creator_data.h"
#include "services/screen.h"
#include "services/widgets/grid_cursor.h"
#include "services/widgets/yes_no_buttons.h"

namespace gorvane {

/// The creator's second page: a weapon, which decides five skills, and a reel for the sixth.
class WeaponPage : public Presenter {
public:
    WeaponPage(Game& owner, ui::Ref<> page, const WeaponSchools& weaponSchools);

    /// Ends when the player has accepted a sixth skill, which is then in `GameData`.
    Sequence<WeaponType> Choose();

private:
    /// False when the player goes back to the weapons.
    Sequence<bool> ChooseSkill6(WeaponType weapon);
    void Spin(const std::vector<int>& candidates);
    void ShowDescription(WeaponType weapon);

    const WeaponSchools& schools;
    /// What the reel shows; null until it has met a skill that the table has.
    const SkillData* currentSkill = nullptr;
    ui::Ref<> skillReel = Find("skillReel");
    ui::Ref<ui::Label> skillName = Find<ui::Label>("skillName");
    ui::Ref<ui::Label> hint = Find<ui::Label>("hint");
    GridCursor weapons{
        game, Find("weaponButtons"), {.rowEnd = RowEnd::Stop, .columnEnd = ColumnEnd::Stop, .movesSelection = true}};
    YesNoButtons confirm{game, Find("skillKakuninPanel")};
};

}  // namespace gorvane
