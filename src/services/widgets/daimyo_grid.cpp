/*
 * Fills a grid with one cell for each daimyo or castle and keeps a map marker on the castle of the
 * cell under the cursor. Both ways of filling it rebuild the list of panels, then the cells, the
 * names and a fresh cursor, so a cell's index is also its index in that list. After that, the
 * update of each frame moves the cursor and then the marker.
 */
#include "services/widgets/daimyo_grid.h"

#include "platform/ui/label.h"

namespace gorvane {
namespace {

constexpr double kSecondsToWaitForCells = 5;

}  // namespace

DaimyoGridController::DaimyoGridController(Game& owner, ui::Ref<> grid) : Presenter(owner, std::move(grid)) {
    // Before the first list is shown there are no panels, and a language change writes nothing.
    OnLanguageChanged([this] { WriteNames(); });
}

void DaimyoGridController::ShowDaimyo() {
    panels.clear();
    for (const DaimyoData& row : game.strategyData.daimyoDataList)
        panels.push_back({row.daimyo_id, row.daimyo_shiro_id});
    Build(false);
}

void DaimyoGridController::ShowCastles(const std::vector<int>& shiroIds) {
    panels.clear();
    for (const ShiroData& row : game.strategyData.shiroDataList) {
        // The daimyo id stays 0, which makes the cell take the castle's name. An id that is not in
        // the table gets no cell.
        if (std::ranges::count(shiroIds, row.shiro_id) > 0) panels.push_back({.shiro_id = row.shiro_id});
    }
    Build(true);
}

CursorEvent DaimyoGridController::Update() {
    if (reportEmptyAt && clock.realTime >= *reportEmptyAt) {
        // Cleared before logging, so that one empty list is reported once and not in every later
        // frame.
        reportEmptyAt.reset();
        log::Error("DaimyoPanel が子に見つかりません masterDaimyo={} child={}", game.strategyData.daimyoDataList.size(),
                   panelParent->ChildCount());
    }
    if (!cursor) return CursorEvent::None;
    const CursorEvent event = cursor->Update();
    MarkSelection();
    if (event == CursorEvent::Moved) music.PlaySelectOrEnterSE();
    const bool pushed = event == CursorEvent::Moved || event == CursorEvent::Blocked;
    // The cursor returns as soon as it takes a push and never gets to Submit, so a Submit of the
    // same frame is asked for here. The cursor has already moved, and the caller sees the new
    // cell.
    return pushed && input.SubmitPressedThisFrame() ? CursorEvent::Submitted : event;
}

const DaimyoPanel* DaimyoGridController::GetSelectedPanel() const {
    // Panels are only ever filled together with a call to Build, so the cursor exists whenever
    // there are any.
    return panels.empty() ? nullptr : &panels[cursor->Index()];
}

void DaimyoGridController::Build(bool submitsOnFirstClick) {
    // The cells must exist before the names are written into them and before the cursor opens on
    // the first one.
    panelParent->Resize(Count(panels), "DaimyoPanel");
    WriteNames();
    cursor.emplace(game, panelParent,
                   CursorOptions{.columnEnd = ColumnEnd::WrapNearest,
                                 .diagonal = Diagonal::Dominant,
                                 .pushes = {Tuning("inputDeadzone", PlayerInputFacade::kDeadzone)},
                                 .scrolling = Scrolling::Centred,
                                 .submitsOnFirstClick = submitsOnFirstClick});
    cursor->Open();
    MarkSelection();
    reportEmptyAt.reset();
    if (panels.empty()) reportEmptyAt = clock.realTime + kSecondsToWaitForCells;
}

void DaimyoGridController::WriteNames() {
    for (int i = 0; i < Count(panels); ++i)
        panelParent->Child(i)->Find<ui::Label>("daimyoName")->SetText(NameOf(panels[i]));
}

std::string DaimyoGridController::NameOf(const DaimyoPanel& panel) const {
    const auto pick = [&](std::string_view ja, std::string_view en) {
        return game.localization.Pick(ja, en, Fallback::JapaneseOnly);
    };
    // An id of 0, or one without a row, falls through to the name of the castle; without a castle
    // either, the name is empty.
    if (const DaimyoData* daimyo = panel.daimyo_id != 0 ? game.strategyData.FindDaimyo(panel.daimyo_id) : nullptr) {
        const char* star = data.IsDaimyoCleared(panel.daimyo_id) ? "<color=#FFD700>★</color> " : "";
        return star + pick(daimyo->daimyo_name, daimyo->daimyo_name_en);
    }
    const ShiroData* castle = game.strategyData.FindShiro(panel.shiro_id);
    return castle ? pick(castle->shiro_name, castle->shiro_name_en) : "";
}

void DaimyoGridController::MarkSelection() {
    const DaimyoPanel* panel = GetSelectedPanel();
    map.MarkCastle(panel ? panel->shiro_id : 0);
}

}  // namespace gorvane
