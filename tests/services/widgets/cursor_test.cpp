/*
 * Checks how a push of the stick becomes a step through a list, from the bottom up. The latches
 * turn stick positions into single pushes, the grid rules map a cell and a direction to the next
 * cell, and the scrolling rules bring that cell into view. The grid cursor joins these with
 * clicks, submit and cancel and reports them as events, and the daimyo grid shows the result in
 * use. The lower parts are fed plain numbers and times; the cursors run in a rig, frame by frame.
 */
#include "platform/ui/scroll_view.h"
#include "rig.h"
#include "services/widgets/daimyo_grid.h"

namespace gorvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum ui::Direction;

TEST(AxisLatch, FiresOnceAndNeedsTheStickBackAtNeutral) {
    AxisLatch latch({.deadzone = 0.6f, .neutral = 0.25f});
    // 0.6 only equals the deadzone and does not count, 0.7 does. Neither 0.3 nor the jump to -1
    // passes through neutral, so nothing fires until 0.2 has armed the latch again.
    const std::pair<float, int> frames[] = {{0.6f, 0}, {0.7f, 1}, {1, 0}, {0.3f, 0}, {-1, 0}, {0.2f, 0}, {-0.7f, -1}};
    for (const auto& [value, push] : frames) EXPECT_EQ(latch.Push(value), push) << value;
}

TEST(AxisLatch, APushStandingWhenItStartsIsNotItsOwn) {
    AxisLatch latch;
    // Reset takes the current stick position: told that it stands at 1, the latch waits for a
    // return to rest before it counts a push.
    latch.Reset(1);
    EXPECT_THAT((std::vector{latch.Push(1), latch.Push(0), latch.Push(1)}), ElementsAre(0, 0, 1));
    latch.Reset(0);
    EXPECT_EQ(latch.Push(-1), -1) << "a latch that starts at rest takes the first push";

    AxisLatch flicks({.reversal = Reversal{0.3f, 0.12f}});
    flicks.Push(1, 0);
    // The flick would be long due at time 1, with 0.3 s to wait since the push at 0, but the reset
    // makes -1 a standing push instead.
    flicks.Reset(-1);
    EXPECT_EQ(flicks.Push(-1, 1), 0) << "nor is it a flick back across the push taken before";
}

TEST(AxisLatch, PausesLongerAfterTheFirstPushSinceItStartedAfresh) {
    AxisLatch latch({.initialDelay = 0.5f, .repeatDelay = 0.1f});
    const auto tap = [&](double now) { return latch.Push(0, now) + latch.Push(1, now); };
    // Counted from the push at 10, 10.4 is inside the 0.5 delay and 10.6 beyond it. After that the
    // delay is 0.1: 10.65 is 0.05 later and dropped, 10.75 is 0.15 after the last push that
    // counted.
    EXPECT_THAT((std::vector{tap(10), tap(10.4), tap(10.6), tap(10.65), tap(10.75)}), ElementsAre(1, 0, 1, 0, 1));
    latch.Reset(0);
    // 10.76 comes just 0.01 after a counted push and still counts, because the reset forgets the
    // delay; 11 is then 0.24 later and dropped, 11.3 is 0.54 later.
    EXPECT_THAT((std::vector{tap(10.76), tap(11), tap(11.3)}), ElementsAre(1, 0, 1));

    StickLatch stick({.initialDelay = 0.5f}, Diagonal::HorizontalFirst);
    double now = 20;
    for (const Vec2 push : {Vec2{1, 0}, Vec2{0, 1}}) {
        stick.Push(push, now);
        stick.Reset({});
        // Only 0.1 s has passed of a delay of 0.5, so this push depends on Reset clearing the
        // delay, on either axis.
        EXPECT_TRUE(stick.Push(push, now + 0.1)) << push.x;
        now += 1;
    }
}

TEST(AxisLatch, AFlickStraightAcrossCountsOnceItsTimeIsDue) {
    AxisLatch latch({.reversal = Reversal{0.3f, 0.12f}});
    // The first flick across waits until 0.3 s after the push: not at 0.2, but at 0.31. The next
    // ones wait 0.12: 0.4 is 0.09 later, 0.44 is 0.13 later. Held on to time 2, the push does not
    // repeat.
    const std::tuple<double, float, int> frames[] = {{0, 1, 1},   {0.2, -1, 0}, {0.31, -1, -1},
                                                     {0.4, 1, 0}, {0.44, 1, 1}, {2, 1, 0}};
    for (const auto& [now, value, push] : frames) EXPECT_EQ(latch.Push(value, now), push) << now;
}

TEST(StickLatch, AHeldDiagonalFollowsItsRule) {
    const auto pushes = [](Diagonal rule, Vec2 stick) {
        // A new latch for each call, so no diagonal starts from what the one before left behind.
        StickLatch latch({}, rule);
        std::vector<ui::Direction> seen;
        // Four frames are more than the two pushes a diagonal can give, so a repeated one would
        // show up in the list.
        for (int frame = 0; frame < 4; ++frame) {
            if (const auto push = latch.Push(stick)) seen.push_back(*push);
        }
        return seen;
    };
    EXPECT_THAT(pushes(Diagonal::HorizontalFirst, {0.7f, 0.7f}), ElementsAre(Right, Up));
    EXPECT_THAT(pushes(Diagonal::VerticalFirst, {-0.7f, -0.7f}), ElementsAre(Down, Left));
    EXPECT_THAT(pushes(Diagonal::Dominant, {-0.8f, 0.6f}), ElementsAre(Left));
    // With both axes equal, the vertical one wins under this rule.
    EXPECT_THAT(pushes(Diagonal::Dominant, {0.7f, 0.7f}), ElementsAre(Up));
}

TEST(StickLatch, APushHeldOverIsIgnoredUntilTheStickComesBack) {
    for (const auto& [stick, direction] : {std::pair{Vec2{1, 0}, Right}, {Vec2{0, -1}, Down}}) {
        StickLatch latch({}, Diagonal::Dominant);
        latch.HoldOff(stick);
        EXPECT_FALSE(latch.Push(stick));
        // The frame at rest reports nothing itself but ends the hold, so the same lean counts in
        // the next line.
        EXPECT_FALSE(latch.Push({}));
        EXPECT_EQ(latch.Push(stick), direction);
    }
}

// Runs one function over the shape and edge rules of many lists. In a list of 5 cells in 2 columns
// that wraps, Down from 3 skips the last row, which has no second column, and lands on 1.
TEST(GridRules, EachListMovesItsOwnWay) {
    struct Move {
        int from;
        ui::Direction direction;
        // Equal to from where the push has nowhere to go.
        int to;
    };
    struct List {
        const char* name;
        // The number of cells, then of columns: {7, 3} is a row 0 to 2, a row 3 to 5, and 6 alone.
        // With 0 columns the list acts as a single column.
        GridShape shape;
        // What Left and Right do at the end of a row. Wrap stays in the row (5 to 3 of three
        // columns), Flow goes on to the next row but stops at the ends of the list, and FlowAround
        // also joins those ends (7 to 0 of eight cells).
        RowEnd rowEnd;
        // What Up and Down do at the edge or above a short last row. The two Nearest rules take
        // the short row's last cell, as in 4 to 6 of seven cells, and Clamp limits the index
        // itself, so 3 + 2 = 5 becomes 4 of five.
        ColumnEnd columnEnd;
        std::vector<Move> moves;
    };
    // clang-format off
    const List lists[] = {
        {"sale", {5, 2}, RowEnd::Wrap, ColumnEnd::Wrap,
         {{0, Left, 1}, {1, Right, 0}, {4, Right, 4}, {4, Down, 0}, {3, Down, 1}, {1, Up, 3}, {0, Up, 4}}},
        {"daimyo", {7, 3}, RowEnd::Wrap, ColumnEnd::WrapNearest,
         {{5, Right, 3}, {3, Left, 5}, {6, Left, 6}, {4, Down, 6}, {6, Down, 0}, {1, Up, 6}, {6, Up, 3}}},
        {"candidates", {8, 3}, RowEnd::FlowAround, ColumnEnd::Wrap,
         {{2, Up, 5}, {1, Up, 7}, {5, Down, 2}, {6, Down, 0}, {0, Left, 7}, {7, Right, 0}, {2, Right, 3}}},
        {"job board", {8, 4}, RowEnd::Stop, ColumnEnd::Stop,
         {{0, Left, 0}, {3, Right, 3}, {4, Left, 4}, {5, Down, 5}, {1, Up, 1}, {1, Down, 5}, {3, Down, 7}}},
        {"skills", {5, 2}, RowEnd::Stop, ColumnEnd::Clamp, {{3, Down, 4}, {1, Up, 0}, {4, Right, 4}}},
        {"equipment slots", {5, 3}, RowEnd::Stop, ColumnEnd::StopNearest, {{2, Down, 4}, {3, Down, 3}, {0, Up, 0}}},
        {"items", {5, 2}, RowEnd::Flow, ColumnEnd::Wrap, {{1, Right, 2}, {4, Right, 4}, {0, Left, 0}}},
        {"one short row", {2, 3}, RowEnd::Wrap, ColumnEnd::WrapNearest, {{1, Down, 1}, {1, Up, 1}, {1, Right, 0}}},
        {"no columns", {3, 0}, RowEnd::Wrap, ColumnEnd::Wrap, {{0, Up, 2}, {1, Right, 1}}},
        {"strip", {4, CursorOptions::kOneRow}, RowEnd::Stop, ColumnEnd::Wrap,
         {{1, Down, 1}, {2, Up, 2}, {3, Right, 3}}},
        {"empty", {0, 3}, RowEnd::Wrap, ColumnEnd::Wrap, {{0, Up, 0}, {0, Left, 0}}},
    };
    // clang-format on
    for (const List& list : lists) {
        for (const Move& move : list.moves) {
            // The move is a pure calculation on indexes, so no cells or rig are needed; an empty
            // list has to give back 0.
            EXPECT_EQ(MoveInGrid(list.shape, move.from, move.direction, list.rowEnd, list.columnEnd), move.to)
                << list.name << ", from " << move.from << " in direction " << static_cast<int>(move.direction);
        }
    }
}

TEST(Scrolling, EachRuleBringsTheRowWhereItSays) {
    constexpr int kRows = 20;
    constexpr float kRowHeight = 56;
    Rig rig("Shared/Skills");
    const auto view = rig.Add<ui::ScrollView>("List");
    view->SetSize({400, 400});
    const ui::Ref<> rows = view->Add("Scrim");
    // 20 rows of 56 make 1120, and the view shows 400 of it, so the scroll can go from 0 to 720.
    rows->SetSize({400, kRows * kRowHeight});
    rows->Resize(kRows, "SkillNameItem");
    // Subtracting the item's own frame offset puts its top edge exactly at 56 times its index, on
    // which the expected numbers rest.
    for (int i = 0; i < kRows; ++i) rows->Child(i)->SetPosition({0, kRowHeight * i - rows->Child(i)->Frame().y});

    using enum Scrolling;
    // Each entry is the rule, the scroll before, the row and the scroll after. Row 10 spans 560 to
    // 616: Least needs 616 - 400 = 216, Centred 588 - 200 = 388, and FourthRow puts row 7 on top
    // at 392. SoftBand moves it into the range 140 to 260 of the view, giving 356 or 420, but
    // leaves it alone when it is 2 or 3 outside. A row past the end moves nothing.
    const std::tuple<Scrolling, float, int, float> cases[] = {
        {Least, 100, 4, 100},     {Least, 100, 1, 56},      {Least, 0, 10, 216},    {Centred, 0, 10, 388},
        {Centred, 300, 0, 0},     {Centred, 0, 19, 720},    {SoftBand, 0, 10, 356}, {SoftBand, 700, 10, 420},
        {SoftBand, 423, 10, 423}, {SoftBand, 354, 10, 354}, {FourthRow, 300, 2, 0}, {FourthRow, 0, 10, 392},
        {Least, 100, kRows, 100},
    };
    for (const auto& [rule, before, row, after] : cases) {
        view->SetScroll(before);
        ScrollIntoView(rows, row, rule);
        EXPECT_NEAR(view->Scroll(), after, 0.01) << static_cast<int>(rule) << ": row " << row << " from " << before;
    }
}

TEST(GridCursor, ReportsKeysAndClicksAndKeepsItsCellLitAndInView) {
    using enum CursorEvent;
    Rig rig("Shared/Roster");
    const ui::Ref<> view = rig.Add("RosterGrid");
    const ui::Ref<> cells = view->Find("AllAllyPanel");
    cells->Resize(31, "AllAllySub");
    GridCursor cursor(rig.TheGame(), cells);

    // This click falls before the cursor is driven, so its first update must drop it.
    rig.ClickOn(cells->Child(4));
    std::vector<CursorEvent> events;
    rig.Drive(cursor, events);
    rig.Step();
    EXPECT_THAT(events, IsEmpty()) << "a click made while the list was not listening is forgotten";

    rig.ClickOn(cells->Child(3));
    // The second click on a cell submits it. Two pushes up then go from 3 past the top to the last
    // cell, 30, where Right has nowhere to go and is reported as Blocked.
    rig.ClickOn(cells->Child(3)).Up(2).Right().Submit().Cancel();
    EXPECT_THAT(events, ElementsAre(Moved, Submitted, Moved, Moved, Blocked, Submitted, Cancelled));
    EXPECT_EQ(cursor.Index(), 30);
    EXPECT_TRUE(cells->Child(30)->IsLit());
    EXPECT_FALSE(cells->Child(0)->IsLit());
    EXPECT_LE(cursor.Current()->ScreenRect().Bottom(), view->ScreenRect().Bottom());

    cells->Resize(5, "AllAllySub");
    // The index was 30 and five cells are left, so Refresh has to bring it back to the last one,
    // 4.
    cursor.Refresh();
    EXPECT_TRUE(cells->Child(4)->IsLit());
}

TEST(GridCursor, ThePressThatOpensItAnswersNothingAndAnEmptyListIsLeftWithCancel) {
    using enum CursorEvent;
    for (const CancelOrder order : {CancelOrder::First, CancelOrder::AfterPush, CancelOrder::Last}) {
        Rig rig("Shared/Roster");
        const ui::Ref<> cells = rig.Add("RosterGrid")->Find("AllAllyPanel");
        cells->Resize(3, "AllAllySub");
        GridCursor cursor(rig.TheGame(), cells, {.cancel = order});
        bool opened = false;
        std::vector<CursorEvent> events;
        rig.EveryFrame([&] {
            if (!opened && rig.TheGame().input.SubmitPressedThisFrame()) {
                // Opening and updating happen in the same frame, so the update sees the opening
                // press and must not report it; the second Submit gives the one Submitted.
                cursor.Open(0);
                opened = true;
            }
            if (const CursorEvent event = opened ? cursor.Update() : None; event != None) events.push_back(event);
        });
        rig.Submit().Submit();
        // With no cells left, Cancel must still get through, whichever place it has in the order
        // of reading input.
        cells->Resize(0, "AllAllySub");
        cursor.Refresh();
        rig.Cancel();
        EXPECT_THAT(events, ElementsAre(Submitted, Cancelled)) << static_cast<int>(order);
    }
}

// Takes the function by value and moves it on, so it lives as long as the choosing; the cursor is
// a reference and must outlive the sequence.
Sequence<> ChooseWhile(GridCursor& cursor, std::function<bool()> takesFrame) {
    co_await cursor.Choose({}, std::move(takesFrame));
}

TEST(GridCursor, APushThatBeginsInAFrameSomethingElseTookIsTheListsInTheNext) {
    Rig rig("Shared/Roster");
    const ui::Ref<> cells = rig.Add("RosterGrid")->Find("AllAllyPanel");
    cells->Resize(10, "AllAllySub");
    GridCursor cursor(rig.TheGame(), cells);
    bool taken = false;
    // The exchange gives true once and clears the flag, so exactly one frame is taken from the
    // list.
    const SequenceHandle choosing = rig.Start(ChooseWhile(cursor, [&] { return std::exchange(taken, false); }));
    rig.Step(2);
    taken = true;
    // The key goes down in the taken frame and stays down. The list must still count it as a new
    // push afterwards, and just once in three frames.
    rig.Hold(Key::Right).Step(3);
    EXPECT_EQ(cursor.Index(), 1) << "a shoulder pressed with it sorted the list, and the push moves it after";
    rig.Release(Key::Right).Step().Right();
    EXPECT_EQ(cursor.Index(), 2);
}

TEST(GridCursor, AClickedCellStaysUnderThePointerSoThatASecondClickSubmitsIt) {
    using enum CursorEvent;
    Rig rig("Shared/Roster");
    const ui::Ref<> view = rig.Add("RosterGrid");
    const ui::Ref<> cells = view->Find("AllAllyPanel");
    cells->Resize(31, "AllAllySub");
    GridCursor cursor(rig.TheGame(), cells, {.scrolling = Scrolling::Centred});
    std::vector<CursorEvent> events;
    rig.Drive(cursor, events);
    rig.Step();

    // The lowest cell that is wholly in view, far from the middle where the keys would bring it.
    const Rect shown = view->ScreenRect();
    int low = 0;
    for (int i = 0; i < cells->ChildCount(); ++i) {
        // The loop goes on to the end, so the last cell that passes is kept.
        if (cells->Child(i)->ScreenRect().Bottom() <= shown.Bottom()) low = i;
    }
    const Vec2 point = cells->Child(low)->ScreenRect().Centre();
    // Both clicks hit the same screen point. Had the first one centred its cell, the second would
    // land on another cell and report Moved instead of Submitted.
    rig.ClickAt(point).ClickAt(point);
    EXPECT_THAT(events, ElementsAre(Moved, Submitted));
    EXPECT_EQ(cursor.Index(), low);
    EXPECT_TRUE(cells->Child(low)->ScreenRect().Contains(point));
}

TEST(DaimyoGrid, StarsTheClearedAndMarksTheHomeCastle) {
    Rig rig("Shared/DaimyoGrid");
    rig.Data().MarkDaimyoCleared(fixture::kTakeda);
    DaimyoGridController grid(rig.TheGame(), rig.Add("DaimyoGrid"));
    grid.ShowDaimyo();
    std::vector<CursorEvent> events;
    rig.Drive(grid, events);
    EXPECT_EQ(rig.Text("panelParent"), "Oda Nobunaga\n★ Takeda Shingen\nUesugi Kenshin\nNew Officer\nOrdinary Officer");

    // Taken while the first daimyo is selected, to show later that the marker has moved with the
    // selection.
    const Vec2 firstHome = rig.CentreOf("mapMarker");
    // Left from the first of three in the row wraps to the third, Uesugi, and Submit comes while
    // the key is still held.
    rig.Step().Hold(Key::Left).Submit().Release(Key::Left).Step();
    // The selection has moved as well, yet only Submitted arrives: this grid does not pass its
    // moves on.
    EXPECT_THAT(events, ElementsAre(CursorEvent::Submitted));
    EXPECT_EQ(grid.GetSelectedPanel()->daimyo_id, fixture::kUesugi);
    EXPECT_NE(rig.CentreOf("mapMarker"), firstHome);
    EXPECT_TRUE(rig.Node("mapPanel")->ScreenRect().Contains(rig.CentreOf("mapMarker")));

    rig.Down();
    // The second row has two cells, so Down from the third column takes the nearest, the last
    // entry; it has no home castle and the marker is hidden.
    EXPECT_EQ(grid.GetSelectedPanel()->daimyo_id, kOrdinaryOfficerDaimyoId);
    EXPECT_FALSE(rig.IsVisible("mapMarker"));
    rig.TheGame().localization.SetLanguage(GameLanguage::Japanese);
    // The names already on show have to follow the language, without another call to ShowDaimyo.
    EXPECT_TRUE(rig.Sees("★ 武田信玄"));
}

TEST(DaimyoGrid, ADiagonalPushGoesTheWayItLeansMostAndUpOrDownWhenEven) {
    Rig rig("Shared/DaimyoGrid");
    DaimyoGridController grid(rig.TheGame(), rig.Add("DaimyoGrid"));
    grid.ShowDaimyo();
    std::vector<CursorEvent> events;
    rig.Drive(grid, events);
    const auto push = [&](Vec2 lean) {
        rig.Device().input.MoveStick(lean);
        // Two frames at rest after each lean arm the latch again, so the next push counts as new.
        rig.Step(2).Device().input.MoveStick({});
        rig.Step(2);
        return grid.GetSelectedPanel()->daimyo_id;
    };
    // Three to a row: Oda, Takeda, Uesugi, then the two ways to start without a house.
    EXPECT_EQ(push({0.8f, -0.6f}), fixture::kTakeda) << "right";
    EXPECT_EQ(push({0.6f, -0.8f}), kOrdinaryOfficerDaimyoId) << "down";
    // From the last entry, fifth of five, Up leads to the second of the row above, Takeda.
    EXPECT_EQ(push({0.7f, 0.7f}), fixture::kTakeda) << "up";
}

TEST(DaimyoGrid, ListsCastlesInTableOrderAndCopesWithNone) {
    Rig rig("Shared/DaimyoGrid");
    DaimyoGridController grid(rig.TheGame(), rig.Add("DaimyoGrid"));
    std::vector<CursorEvent> events;
    rig.Drive(grid, events);

    // The ids are given as 3, 1, but the cells follow the table, so the second cell is castle 3.
    grid.ShowCastles({3, 1});
    EXPECT_EQ(rig.Text("panelParent"), "Kiyosu Castle\nKasugayama Castle");
    rig.ClickOn(rig.Node("panelParent")->Child(1));
    EXPECT_EQ(grid.GetSelectedPanel()->shiro_id, 3);

    grid.ShowCastles({});
    rig.Down().Submit().Cancel();
    // With nothing listed there is no selected panel, so a caller has to check for null before
    // reading an id from it.
    EXPECT_EQ(grid.GetSelectedPanel(), nullptr);
    EXPECT_THAT(events, ElementsAre(CursorEvent::Submitted, CursorEvent::Cancelled));
}

}  // namespace
}  // namespace gorvane::testing
