#pragma once

#include "services/widgets/yes_no_buttons.h"
#include "town/roster/officer_roster.h"

namespace gorvane {

/// The scene "Training": gold buys levels, up to the hero's own.
class TrainingManager : public Screen {
public:
    using Screen::Screen;

    void Start() override { sequences.Start(Run()); }

private:
    Sequence<> Run();
    Sequence<> Open(AllyStatus& ally);
    Sequence<> Offer(AllyStatus& ally);
    /// Until a press that is new: the one that brought the message does not dismiss it.
    Sequence<> ShowMessage(std::string_view key);
    void UpdateGoldUI();

    int goldPerLevelMultiplier = Tuning("goldPerLevelMultiplier", 50);
    Clip levelUpSEClip = Tuning("levelUpSEClip", music.enterSEClip);

    OfficerRoster roster{game, Find("roster")};
    ui::Ref<> trainingPanel = Find("trainingPanel");
    ui::Ref<ui::Label> trainingText = Find<ui::Label>("trainingText");
    ui::Ref<ui::Label> goldText = Find<ui::Label>("goldText");
    ui::Ref<> nextMark = Find("nextMark");
    YesNoButtons answers{game, Find("answers")};
};

}  // namespace gorvane
