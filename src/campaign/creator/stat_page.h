#pragma once

#include "campaign/rules/custom_hero.h"
#include "services/screen.h"
#include "services/widgets/grid_cursor.h"
#include "services/widgets/yes_no_buttons.h"

namespace gorvane {

/// The creator's first page: a type, and three reels for power, magic and agility.
class StatPage : public Presenter {
public:
    StatPage(Game& owner, ui::Ref<> page, PushRules pushes);

    /// Ends when the player has accepted a roll, which is then in `GameData`.
    Sequence<> Choose();
    /// Ignored once the reels have been started.
    void SetType(BushoType type);

private:
    /// False when it was cancelled.
    Sequence<bool> Roll(BushoType type);
    void ClearReels();

    bool choosingType = false;
    ui::Ref<> reels = Find("reels");
    ui::Ref<ui::Label> hint = Find<ui::Label>("hint");
    GridCursor types;
    YesNoButtons confirm{game, Find("statusKakuninPanel")};
};

}  // namespace gorvane
