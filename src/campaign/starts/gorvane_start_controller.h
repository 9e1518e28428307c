#pragma once

#include "campaign/starts/daimyo_confirmation.h"
#include "services/widgets/daimyo_grid.h"

namespace gorvane {

/// The scene "DaimyoSelect2": the choice of a house, or of one of the two starts without one.
class GorvaneStartController : public Screen {
public:
    using Screen::Screen;
    void Start() override;

    /// Goes straight to the hero creator, without the gold and the clear mark of its start.
    void StartNewBushoFlow();

private:
    Sequence<> Run();
    Sequence<> ShowDaimyoConfirmation(DaimyoData daimyo);
    void ConfirmDaimyoSelection(const DaimyoData& daimyo);
    void ConfirmDaimyoSelectionHell(const DaimyoData& daimyo);
    /// Where the start offered for that row leads, so that its pictures can be read while the question stands.
    std::string_view SceneAfterStart(int daimyoId);

    /// Of the open confirmation.
    std::optional<int> selectedDaimyoId;
    DaimyoGridController grid{game, Find("daimyoGrid")};
    DaimyoConfirmation confirmation{game, Find("daimyoKakuninPanel")};
};

}  // namespace gorvane
