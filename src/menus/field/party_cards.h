#pragma once

#include <deque>

#include "menus/field/ally_menu_display.h"
#include "services/widgets/grid_cursor.h"

namespace gorvane {

/// The field menu's row of cards, the hero first, and the two ways of choosing one.
class PartyCards : public Presenter {
public:
    /// While a card is chosen, `screenHint` names left and right alone: the cards lie in one row. While everyone
    /// is, it names no direction.
    PartyCards(Game& owner, ui::Ref<> allyStatusPanel, ui::Ref<ui::Label> screenHint, PushRules pushes);

    const std::vector<AllyStatus*>& Party() const { return party; }
    void Redraw(int card) { allyDisplays[card].Setup(*party[card]); }

    /// Any member, starting from that card; none for Cancel. The frame stays on the chosen card.
    Sequence<std::optional<int>> ChooseAlly(int first);
    /// Starts on the hero, and from there passes over the fallen.
    Sequence<std::optional<int>> ChooseHealTarget();
    /// Frames everyone, and waits for Submit (true) or Cancel.
    Sequence<bool> ConfirmEveryone();

    /// Frames those cards and no others.
    void ShowFrames(const std::vector<int>& cards);
    void HideAllyFrames() { ShowFrames({}); }
    /// Tells whose skills are listed, while no card has its frame.
    void MarkCaster(int card, bool marked);
    void SetHealing(bool healing);
    std::vector<int> Everyone() const;

private:
    void UpdateAllyFrameHighlight(int card);
    std::optional<int> ClickedCard() const;
    /// The keys and the clicks of `ChooseHealTarget`, from the next frame on; none for Cancel.
    Sequence<std::optional<int>> PickHealTarget();
    /// Submit or a click on a card (true), or Cancel, from the next frame on.
    Sequence<bool> AnswerForEveryone();

    std::vector<AllyStatus*> party;
    std::deque<AllyMenuDisplay> allyDisplays;
    GridCursor cursor;
    AxisLatch targetLatch;
    ClickWatch clicks{game.engine};
    ui::Ref<ui::Label> hint;
};

}  // namespace gorvane
