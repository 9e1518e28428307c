#pragma once

#include "services/screen.h"
#include "services/widgets/click_watch.h"
#include "services/widgets/officer_panels.h"

namespace gorvane {

/// The panel that presents one row of the daimyo table, and asks how to start with it.
class DaimyoConfirmation : public Presenter {
public:
    enum class Choice { NormalStart, HellStart, Return };

    DaimyoConfirmation(Game& owner, ui::Ref<> panel);

    /// The two rows without a house have one start each, and its button says where it leads.
    void Show(const DaimyoData& daimyo);
    void SelectConfirmationButton(Choice choice);
    /// Cancel counts as `Return`. The panel stays open. The second click of a double-click that opened it chooses
    /// nothing.
    Sequence<Choice> Ask();
    void Hide();

private:
    void WriteName();

    DaimyoData shown;
    ui::Ref<ui::Button> normalStartButton = Find<ui::Button>("NormalStartButton");
    ui::Ref<ui::Button> hellStartButton = Find<ui::Button>("hellStartButton");
    ui::Ref<ui::Button> returnButton = Find<ui::Button>("ReturnButton");
    RetsudenPanel biography{game, Find("retsudenPanel")};
    ClickWatch clicks{game.engine};
};

}  // namespace gorvane
