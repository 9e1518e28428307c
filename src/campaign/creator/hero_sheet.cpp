/*
 * Writes the hero's details into the panel's named lines and shows the picture and name. Stats and
 * the skill are read from the shared game data, so a page must have stored its choice there before
 * the sheet is asked to show it. The weapon, picture and name are handed in by the caller.
 */
#include "campaign/creator/hero_sheet.h"

#include "platform/base/text.h"
#include "platform/ui/label.h"
#include "services/widgets/names.h"

namespace gorvane {

void HeroSheet::Clear() {
    for (const char* line : {"heroPower", "heroMag", "heroAgi", "heroWeapon", "heroSkill"}) Write(line, "-");
    ShowPicture("");
    ShowName("");
}

void HeroSheet::ShowStats() {
    Write("heroPower", std::to_string(data.newBushoPower));
    Write("heroMag", std::to_string(data.newBushoMag));
    Write("heroAgi", std::to_string(data.newBushoAgi));
}

void HeroSheet::ShowSkills(WeaponType weapon) {
    Write("heroWeapon", Tr(fmt::format("NewBusho_Weapon_{}", WeaponTypeToKey(weapon))));
    // An id without a skill gives null, which is shown as a dash, just as in a cleared sheet.
    const SkillData* skill = game.masterData.GetSkillById(data.newBushoSkill6Id);
    Write("heroSkill", skill ? SkillName(game, *skill) : "-");
}

void HeroSheet::ShowPicture(std::string_view picture) {
    const auto heroImage = Find<ui::Image>("heroImage");
    heroImage->SetPicture(picture);
    // An empty name hides the image, which is how Clear removes the picture.
    heroImage->SetShown(!picture.empty());
}

void HeroSheet::ShowName(std::string_view name) {
    Find<ui::Label>("heroNameText")->SetText(Literal(name));
}

void HeroSheet::Write(std::string_view line, std::string_view text) {
    // Each line is an element with a child label named "value", so the caption beside it is left
    // alone.
    Find(line)->Find<ui::Label>("value")->SetText(text);
}

}  // namespace gorvane
