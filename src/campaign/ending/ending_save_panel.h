#pragma once

#include "services/screen.h"
#include "services/widgets/save_slot_list.h"
#include "services/widgets/yes_no_buttons.h"

namespace gorvane {

/// Offers one save of the finished campaign.
class EndingSavePanel : public Presenter {
public:
    EndingSavePanel(Game& owner, ui::Ref<> panel, PushRules pushes);

    /// Ends when the campaign has been saved, or the player has declined.
    Sequence<> Offer();

private:
    /// False when the player goes back to the list.
    Sequence<bool> ConfirmAndSave();

    SaveSlotList slots;
    YesNoButtons confirm;
    ui::Ref<ui::Label> question = Find<ui::Label>("confirmPanel/question");
    ui::Ref<ui::Label> hint = Find<ui::Label>("hint");
};

}  // namespace gorvane
