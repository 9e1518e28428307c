#pragma once

#include "town/roster/officer_roster.h"

namespace gorvane {

/// The scene "BushoList": every companion, with his skills and his biography. It changes nothing.
class BushoListManager : public Screen {
public:
    using Screen::Screen;

    void Start() override { sequences.Start(Run()); }

private:
    Sequence<> Run();
    /// Runs a cursor over the character's skills until Cancel. With no known skill it ends at once.
    Sequence<> BrowseSkills(const AllyStatus& ally);
    std::string Description(const SkillData& skill) const;

    OfficerRoster roster{game, Find("roster")};
    ui::Ref<> details = Find("details");
    ui::Ref<ui::Label> skillNameText = Find<ui::Label>("SkillNameText");
    ui::Ref<ui::Label> skillDescText = Find<ui::Label>("SkillDescText");
    RetsudenPanel biography{game, Find("RetsudenPanel")};
};

}  // namespace gorvane
