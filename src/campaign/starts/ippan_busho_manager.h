#pragma once

#include "services/screen.h"
#include "services/widgets/grid_cursor.h"
#include "services/widgets/officer_panels.h"
#include "services/widgets/officer_sort.h"
#include "services/widgets/yes_no_buttons.h"

namespace gorvane {

/// The scene "IppanBusho": the choice of an ordinary officer as the hero, and of one companion for him.
class IppanBushoManager : public Screen {
public:
    using Screen::Screen;
    void Start() override;

private:
    Sequence<> Run();
    // These three answer null when the player steps back.
    Sequence<AllyStatus*> ChooseHero();
    Sequence<AllyStatus*> ChooseMate(AllyStatus* hero);
    /// Submit counts only after `deafFrames`.
    Sequence<AllyStatus*> PickCard(int deafFrames);
    Sequence<bool> EnterFinalConfirm(AllyStatus* hero, AllyStatus* mate);
    Sequence<bool> Confirm(YesNoButtons& question, const AllyStatus& officer);

    /// Shows the pool, the hero left out.
    void Offer(std::string_view promptKey, const AllyStatus* hero);
    void ShowCards();
    AllyStatus* OfficerUnderCursor() const;

    std::vector<AllyStatus> pool;
    std::vector<AllyStatus*> currentDisplayed;

    const PushRules pushes{Tuning("inputDeadzone", PlayerInputFacade::kDeadzone)};
    ui::Ref<> cards = Find("AllAllyPanel");
    ui::Ref<> partySlots = Find("BarAllyPanel");
    GridCursor cursor{game, cards, {.rowEnd = RowEnd::FlowAround, .pushes = pushes}};
    SortBar sortBar{game, Find("sortBar"), CandidateOrders()};
    OfficerStatusPanel status{game, Find("statusPanel"), StatusStyle::Candidate};
    RetsudenPanel biography{game, Find("RetsudenPanel")};
    YesNoButtons heroQuestion{
        game,
        Find("BushoKakuninPanel"),
        {.pushes = pushes, .pushSound = music.selectSEClip, .pushEndsFrame = true, .cancel = CancelOrder::First}};
    YesNoButtons finalQuestion{
        game,
        Find("FinalKakuninPanel"),
        {.pushes = pushes, .pushSound = music.selectSEClip, .pushEndsFrame = true, .cancel = CancelOrder::First}};
};

}  // namespace gorvane
