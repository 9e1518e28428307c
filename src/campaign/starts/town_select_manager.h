/*
 * Holds the state of a choice between towns: a cursor over the town buttons, and widgets that are
 * refreshed from the cursor's position, so no chosen town is stored apart from it.
 */
#pragma once

#include "services/screen.h"
#include "services/widgets/country_map.h"
#include "services/widgets/grid_cursor.h"
#include "services/widgets/yes_no_buttons.h"

namespace gorvane {

/// The scene "TownSelect": where a hero without a castle begins. There is no way back from it.
class TownSelectManager : public Screen {
public:
    using Screen::Screen;
    void Start() override;

private:
    Sequence<> Run();
    void WriteTownNames();
    std::string TownName(int townId) const;
    void ShowTownUnderCursor();
    // The cursor counts from 0 and towns from 1, so index 0 is town 1.
    int TownId() const { return cursor.Index() + 1; }

    // `cursor` is built from this, so it must stay declared above it.
    ui::Ref<> townButtons = Find("TownButtons");
    ui::Ref<ui::Label> townNote = Find<ui::Label>("townNote");
    ui::Ref<ui::Label> questionText = Find<ui::Label>("TownKakuninPanel/question");
    ui::Ref<ui::Label> hint = Find<ui::Label>("hint");
    GridCursor cursor{game, townButtons, {.submitsOnFirstClick = true}};
    CountryMap map{game, Find("mapPanel")};
    YesNoButtons question{
        game, Find("TownKakuninPanel"), {.pushSound = music.selectSEClip, .cancel = CancelOrder::AfterPush}};
};

}  // namespace gorvane
