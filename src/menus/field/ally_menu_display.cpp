/*
 * Draws one member's card from his live status. Setup keeps a pointer to the member, refreshes his
 * stats and sets the portrait; UpdateDisplay rewrites the rest and can be called again after HP or
 * MP change, without a new Setup. The card owns no status, so the member must outlive its use of
 * him.
 */
#include "menus/field/ally_menu_display.h"

#include "services/widgets/names.h"

namespace gorvane {
namespace {

/// Blue when equipment or a sub-commander has raised it.
std::string ColorIfEquipBonus(int value, int base) {
    return value > base ? fmt::format("<color=#648CFF>{}</color>", value) : std::to_string(value);
}

float Share(int value, int maximum) {
    // A maximum of 0 gives an empty bar instead of a division by zero. 30 of 120 gives 0.25;
    // without the casts it would be 0.
    return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0;
}

}  // namespace

void AllyMenuDisplay::Setup(AllyStatus& ally) {
    currentAllyStatus = &ally;
    game.roster.Refresh(ally);
    Find<ui::Image>("portraitImage")->TrySetPicture(game.portraits.Load(ally.chara_img));
    UpdateDisplay();
}

void AllyMenuDisplay::UpdateDisplay() {
    if (!currentAllyStatus) return;
    const AllyStatus& ally = *currentAllyStatus;
    Find<ui::Label>("nameText")->SetText(OfficerName(game, ally));
    Find<ui::Label>("statusText")->SetText(BuildStatusString());
    Find<ui::Image>("hpFill")->SetFill(Share(ally.currentHP, ally.current_maxHP));
    Find<ui::Image>("mpFill")->SetFill(Share(ally.currentMP, ally.current_maxMP));
    UpdateSkillLines();
    UpdateSubIconVisibility();
}

std::string AllyMenuDisplay::BuildStatusString() const {
    if (!currentAllyStatus) return {};
    AllyStatus& ally = *currentAllyStatus;
    // The empty lines part three groups of two, three and six lines. A value added or dropped here
    // shifts those below it against the captions.
    return fmt::format("{}/{}\n{}/{}\n\n{}\n{}\n{}\n\n{}\n{}\n{}\n{}\n{}\n{}", ally.currentHP, ally.current_maxHP,
                       ally.currentMP, ally.current_maxMP, ColorIfEquipBonus(ally.raw_power, ally.GetInitialPower()),
                       ColorIfEquipBonus(ally.raw_mag, ally.GetInitialMag()),
                       ColorIfEquipBonus(ally.raw_agi, ally.GetInitialAgi()), ally.atk, ally.spell, ally.def, ally.spd,
                       ally.current_level, ally.GetExpToNextLevel(game.masterData));
}

void AllyMenuDisplay::UpdateSubIconVisibility() {
    // An id of 0 means no sub-commander, and hides the icon.
    const int subCommanderId = currentAllyStatus ? currentAllyStatus->subCommanderId : 0;
    subIcon->SetShown(subCommanderId != 0);
    if (const AllyData* row = game.masterData.FindAlly(subCommanderId)) {
        subIcon->Find<ui::Image>("subPortrait")->TrySetPicture(game.portraits.Load(row->chara_img));
    }
}

void AllyMenuDisplay::SetFrameActive(bool active) {
    frame->SetShown(active);
    root->SetLit(active);
}

void AllyMenuDisplay::UpdateSkillLines() {
    const AllyStatus& ally = *currentAllyStatus;
    const std::array skills{&ally.skill_a, &ally.skill_b, &ally.skill_c, &ally.skill_d,
                            &ally.skill_e, &ally.skill_f, &ally.skill_g};
    // A layout with fewer than seven lines gets no skill names at all, not the first few.
    if (skillLineTexts.size() < skills.size()) return;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const std::string& stored = *skills[i];
        const SkillData* skill = game.masterData.GetSkillByName(stored);
        // A name that matches no skill is shown as stored, unless it reads as a number: that
        // leaves the line blank.
        const std::string unknown = ParseInt(stored) ? "" : Literal(stored);
        const auto line = skillLineTexts[i].As<ui::Label>();
        line->SetText(skill ? SkillName(game, *skill) : unknown);
        line->SetLit(false);
    }
}

void AllyMenuDisplay::HighlightSkill(int selectedIdx) {
    int position = 0;
    for (const ui::Ref<>& line : skillLineTexts) {
        // Only lines with text are counted: with "A", blank, "B", index 1 lights "B". An index of
        // -1 lights none.
        if (!IsBlank(line.As<ui::Label>()->Text())) line->SetLit(position++ == selectedIdx);
    }
}

}  // namespace gorvane
