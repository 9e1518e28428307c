#pragma once

#include "services/widgets/country_map.h"
#include "services/widgets/grid_cursor.h"

namespace gorvane {

/// What one cell of the grid stands for.
struct DaimyoPanel {
    int daimyo_id = 0;  ///< 0 for a castle.
    int shiro_id = 0;   ///< The castle, or the daimyo's home.
};

/// The template "DaimyoGrid": a grid of daimyo or of castles, beside a map that marks the castle under the cursor.
/// It follows the language, and sounds its own moves.
class DaimyoGridController : public Presenter {
public:
    DaimyoGridController(Game& owner, ui::Ref<> grid);

    /// Every row of the daimyo table, with a star before those who have been cleared. A click moves the cursor, and
    /// a second one submits.
    void ShowDaimyo();
    /// Those castles, in table order. A click submits at once.
    void ShowCastles(const std::vector<int>& shiroIds);

    /// Call it in every frame in which the input belongs to the grid. Submit in the frame of a move acts on the cell
    /// just reached.
    CursorEvent Update();
    /// Null when there are no cells.
    const DaimyoPanel* GetSelectedPanel() const;

private:
    void Build(bool submitsOnFirstClick);
    void WriteNames();
    std::string NameOf(const DaimyoPanel& panel) const;
    void MarkSelection();

    std::vector<DaimyoPanel> panels;
    /// An empty grid is reported once it has stayed empty for five seconds of real time.
    std::optional<double> reportEmptyAt;
    ui::Ref<> panelParent = Find("panelParent");
    std::optional<GridCursor> cursor;
    CountryMap map{game, Find("mapPanel")};
};

}  // namespace gorvane
