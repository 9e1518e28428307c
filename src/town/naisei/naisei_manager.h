#pragma once

#include "town/naisei/candidate_strip.h"
#include "town/rules/jobs.h"

namespace gorvane {

/// The scene "Naisei": the board on which idle officers are given domestic jobs.
class NaiseiManager : public Screen {
public:
    using Screen::Screen;

    void Start() override { sequences.Start(Run()); }

private:
    Sequence<> Run();
    /// Submit (true) or Cancel (false) on the board.
    Sequence<bool> ChooseSlot();
    Sequence<> EnterBushoSelect(int slot);
    /// Null empties the slot.
    void DecideBusho(int slot, AllyStatus* officer);
    /// Seats everyone afresh, on the board and in the strip.
    void ReadRoster();
    void ShowBoard();
    void UpdateBonusDisplays();

    JobSlots slotBusho{};
    ui::Ref<> buttons = Find("buttons");
    ui::Ref<ui::Label> agriBonusText = Find<ui::Label>("agriBonusText");
    ui::Ref<ui::Label> busiBonusText = Find<ui::Label>("busiBonusText");
    ui::Ref<ui::Label> poliBonusText = Find<ui::Label>("poliBonusText");
    GridCursor cursor{
        game, buttons, {.rowEnd = RowEnd::Stop, .columnEnd = ColumnEnd::Stop, .submitsOnFirstClick = true}};
    CandidateStrip strip{game, Find("strip")};
};

}  // namespace gorvane
