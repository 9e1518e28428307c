#pragma once

#include "services/screen.h"

namespace gorvane {

/// One party member's card in the field menu. It only shows.
class AllyMenuDisplay : public Presenter {
public:
    AllyMenuDisplay(Game& owner, ui::Ref<> card) : Presenter(owner, std::move(card)) {}

    /// Recalculates the member's stats and draws him.
    void Setup(AllyStatus& ally);
    void UpdateDisplay();
    /// One value to a line, in the order of the card's captions.
    std::string BuildStatusString() const;
    void UpdateSubIconVisibility();

    void SetFrameActive(bool active);
    /// Gives the frame the colour that it blinks in.
    void SetHealing(bool healing) { frame->SetState(healing ? "healing" : ""); }
    /// For a card whose layout has "skillLineTexts": lights that one of the lines that are not blank.
    void HighlightSkill(int selectedIdx);

private:
    void UpdateSkillLines();

    AllyStatus* currentAllyStatus = nullptr;
    ui::Ref<> frame = Find("FrameRect");
    ui::Ref<> subIcon = Find("subIcon");
    std::vector<ui::Ref<>> skillLineTexts = root->TryFind("skillLineTexts")->Children();
};

}  // namespace gorvane
