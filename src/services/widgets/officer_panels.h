#pragma once

#include "services/screen.h"

namespace gorvane {

enum class StatusStyle {
    Candidate,  ///< Present and full HP, no MP, the initial stats; "1: Name", and "-" for a skill still to come.
    Bar,        ///< Full HP and MP, raised stats in colour; "1: Name", and a bare number for a skill still to come.
    Roster,     ///< The same figures; "1. Name", and only the skills he has.
};

/// The template "OfficerStatusPanel": portrait, name, figures and six skills. It follows the language.
class OfficerStatusPanel : public Presenter {
public:
    OfficerStatusPanel(Game& owner, ui::Ref<> panel, StatusStyle statusStyle);

    /// As he is now; nobody leaves the panel blank. `litSkill` is the slot, 0 to 5, of a skill to pick out.
    void Show(const AllyStatus* ally, std::optional<int> litSkill = {});

private:
    void Write();
    void WriteFigures(const AllyStatus& ally);
    void WriteStrength(std::string_view row, int own, int raw);
    void WriteSkills(const AllyStatus& ally);

    StatusStyle style;
    std::optional<AllyStatus> shown;
    std::optional<int> litSlot;
    /// The strength that fills a gauge.
    float fullStrength = Tuning("fullStrength", 100.0f);
};

/// `skill_a` to `skill_f`: the slots that the status panel lists. A skill not yet learned is empty.
std::array<std::string_view, 6> SkillSlots(const AllyStatus& ally);

/// The template "RetsudenPanel": an officer's name, its reading and his biography. It follows the language.
class RetsudenPanel : public Presenter {
public:
    /// Hides the panel.
    RetsudenPanel(Game& owner, ui::Ref<> panel);

    /// Hides the panel when the table has no such officer.
    void Show(int charaId);
    void Hide() { root->Hide(); }

private:
    int shownId = 0;
};

}  // namespace gorvane
