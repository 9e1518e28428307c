#pragma once

#include "services/widgets/grid_cursor.h"

namespace gorvane {

/// The scene "Town": the menu of a town, or of one of the player's castles, with the inn.
class TownManager : public Screen {
public:
    TownManager(Game& owner, ui::Ref<> sceneRoot);

    void Start() override { sequences.Start(Run()); }

private:
    enum class Row { Naisei, Inn, Bar, BushoList, Equip, Forge, Training, Tutorial, Exit };

    Sequence<> Run();
    Sequence<Row> ChooseRow();
    Sequence<> InnFunction();
    static std::string_view SceneBehind(Row row);
    /// So that the pictures of the scene behind the row under the cursor can be decoded while the player chooses.
    void ForeseeRow() const;
    /// Leaves for the scene behind any row but the inn.
    void Visit(Row row);

    void UpdatePlaceNameText();
    void UpdateWeaponTypeCollectionUI();

    ui::Ref<> rows = Find("rows");
    ui::Ref<> innTextPanel = Find("innTextPanel");
    ui::Ref<> innNextMark = innTextPanel->Find("nextMark");
    Clip innSEClip = Tuning<Clip>("innSEClip", "");
    float innMessageMinDisplay = Tuning("innMessageMinDisplay", 1.0f);
    GridCursor cursor{game, rows, {.columns = 1, .submitsOnFirstClick = true}};
};

}  // namespace gorvane
