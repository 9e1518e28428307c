/*
 * Drives a whole engine on a simulated device and checks layout, templates and their faults,
 * pointer and key input, text fields, drawing, timelines, the frame loop and scene changes. A
 * typical test writes a layout into a temporary folder, loads it as a layer, feeds input to the
 * device, steps the engine and then reads back nodes, draw commands or logged problems. Input
 * waits in the device until the engine steps, so a step has to come between an input and the check
 * of its effect. The tests of pace run the real frame loop instead, with a callback on the display
 * that plays the part of the screen.
 */
#include <functional>
#include <ranges>
#include <thread>

#include <gmock/gmock.h>

#include "platform/scene/engine.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/timeline.h"
#include "platform/ui/camera.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/tilemap.h"
#include "support/folders.h"
#include "support/layout_faults.h"
#include "support/log_capture.h"
#include "support/simulated_device.h"

namespace gorvane::testing {
namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Le;
using namespace ui;

struct Staging : ::testing::Test {
    Ref<> Load(const std::string& body) {
        folder.Write("Scenes/Test.xml", "<Layout>" + body + "</Layout>");
        return root = stage.AddLayer("Test");
    }
    DrawList Drawn() {
        DrawList list;
        stage.Draw(list);
        return list;
    }
    void Mouse(Vec2 point, bool down) {
        device.input.MoveMouse(point);
        // The exchange stores the new state of the button and yields the old one, so a key event
        // goes out only on a change: two calls with down set are one press and a drag. The move
        // comes first, so the press lands at the new point.
        if (down != std::exchange(mouseDown, down)) {
            down ? device.input.KeyDown(Key::MouseLeft) : device.input.KeyUp(Key::MouseLeft);
        }
        engine.Step();
    }

    // Members are built in this order and destroyed in reverse: the device takes its folders from
    // folder, the engine its host from device, and stage refers into engine.
    TemporaryFolder folder;
    LogCapture log;
    SimulatedDevice device{folder.Root(), folder.Root(), folder.Root(), false};
    Engine engine{device.host};
    Stage& stage = engine.stage;
    Ref<> root;
    bool mouseDown = false;
};

TEST_F(Staging, AnchorsRowsAndGridsPlaceTheirChildren) {
    Load(R"(<Node name="corner" anchor="bottom-right" x="-20" w="100" h="50%"/>
            <Node layout="row" w="500" h="40" gap="10" padding="5">
              <Node name="fixed" w="100"/><Node w="80" shown="false"/><Node name="rest" margin="4 0"/>
            </Node>
            <Node name="grid" layout="grid" columns="2" w="210" h="auto" gap="10">
              <Node h="30"/><Node h="30"/><Node name="third" h="30"/>
            </Node>
            <Node layout="grid" columns="2" w="100" h="10"><Node w="70"/><Node name="pushed" w="10"/></Node>
            <Node layout="row" w="300" h="40" justify="center"><Node name="middle" w="100"/></Node>
            <Node name="pile" layout="column" reversed="true" w="auto" h="200" padding="10">
              <Node name="ground" w="60" h="40"/><Node w="30" h="20"/><Node name="cover" free="true"/>
            </Node>)");
    // The layer is 1920 by 1080. The right edge of the node sits at 1920 - 20 = 1900, so x is
    // 1800; half of 1080 gives 540 for both height and y.
    EXPECT_EQ(root->Find("corner")->Frame(), (Rect{1800, 540, 100, 540}));
    // The first node takes 5 to 105 and the hidden one neither room nor a gap, so after the gap of
    // 10 and the margin of 4 this one begins at 119. It fills the row up to 500 - 5 - 4 = 491,
    // hence 372.
    EXPECT_EQ(root->Find("rest")->Frame(), (Rect{119, 5, 372, 30}));
    // Two columns share 210 less one gap, 100 each, and the third cell starts a second row at 30 +
    // 10.
    EXPECT_EQ(root->Find("third")->Frame(), (Rect{0, 40, 100, 30}));
    EXPECT_EQ(root->Find("grid")->Size().y, 70);
    EXPECT_EQ(root->Find("pushed")->Frame().x, 70) << "a first cell wider than its share widens every column";
    EXPECT_EQ(root->Find("middle")->Frame().x, 100);
    // Reversed, the column fills from the bottom: 200 - 10 of padding - 40 of height = 150.
    EXPECT_EQ(root->Find("ground")->Frame(), (Rect{10, 150, 60, 40})) << "the first at the far end";
    EXPECT_EQ(root->Find("pile")->Size().x, 80) << "as wide as its widest";
    EXPECT_EQ(root->Find("cover")->Frame(), (Rect{0, 0, 80, 200})) << "a free node ignores the padding";

    // Both changes must lay the parents out again: without the first node and its gap the last
    // begins at 5 + 4 = 9, and without its third cell the grid is back to one row.
    root->Find("fixed")->Hide();
    root->Find("third")->Destroy();
    EXPECT_EQ(root->Find("rest")->Frame(), (Rect{9, 5, 482, 30}));
    EXPECT_EQ(root->Find("grid")->Size().y, 30);
}

TEST_F(Staging, TemplatesTakeArgumentsAndFollowStateAndLanguage) {
    Load(R"(<Constants big="40"/>
            <Template name="Row" params="key size=20"><Label name="text" key="$key" size="$size" en.size="10" lit.size="@big"/></Template>
            <Tuning en.delay="1" delay="2"/>
            <Row name="row" key="hello"/>)");
    const auto label = root->Find<Label>("row/text");
    EXPECT_EQ(label->Style().size, 20);
    EXPECT_EQ(root->Tuning("delay", 0), 2);
    // A language applies to layers already loaded: texts are looked up anew, and attributes with
    // its prefix take over from the plain ones.
    stage.SetLanguage("en", [](std::string_view key) { return std::string(key) + "!"; });
    EXPECT_EQ(label->Text(), "hello!");
    EXPECT_EQ(root->Tuning("delay", 0), 1);
    root->Find("row")->SetLit(true);
    // The lit size outranks that of the language, and @big reads the constant 40. Once no longer
    // lit, the label falls back to 10, the size for the language, not to the 20 of the template.
    EXPECT_EQ(label->Style().size, 40);
    root->Find("row")->SetLit(false);
    EXPECT_EQ(label->Style().size, 10);
}

TEST_F(Staging, ASmallestTextSizeOf0TurnsOffTheShrinkingOfATemplateAndIsNoFault) {
    Load("<Template name='Line' base='Label' minSize='16'/>\n<Line name='kept' minSize='0'/>\n<Line minSize='-1'/>");
    EXPECT_EQ(root->Find<Label>("kept")->Style().minSize, 0);
    // Zero is a valid value that overrides the template's 16, while -1 is refused. The fault names
    // the line of the use first, then that of the template.
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("Test.xml:3 via Test.xml:1: minSize=\"-1\"")));
}

TEST_F(Staging, AFaultNamesItsLineAndSparesTheRest) {
    stage.SetLanguage("en", [](std::string_view key) { return key == "known" ? "Known" : std::string(key); });
    Load(
        "\n<Nonsense/>\n<Node name='kept' w='wide'/>\n<Image picture='absent'/>\n<Flipbook frames='gone' count='2'/>"
        "\n<Node h='-8'/><Node w='-5%'/>\n<Label size='0'/>\n<Label key='known'/><Label name='raw' key='unknown'/>"
        "\n<Template name='Row' params='size'>\n<Label size='$size'/></Template>\n<Row size='big'/>"
        "\n<Template name='Tile' base='Image' picture='missing'/>\n<Tile/>");
    // Drawing twice shows that a picture which is not there is reported once: the list below is
    // matched in full, so a repeat from the second drawing would fail the test.
    Drawn();
    Drawn();
    EXPECT_TRUE(root->TryFind("kept"));
    // A lookup that gives back its own key counts as a missing text: the key is shown in its place
    // and reported.
    EXPECT_EQ(root->Find<Label>("raw")->Text(), "unknown");
    EXPECT_THAT(log.problems,
                ElementsAre(HasSubstr("Test.xml:2: unknown element"), HasSubstr("Test.xml:3: w=\"wide\""),
                            HasSubstr("Test.xml:4: picture=\"absent\""), HasSubstr("Test.xml:5: frames=\"gone\""),
                            HasSubstr("Test.xml:6: h=\"-8\""), HasSubstr("Test.xml:6: w=\"-5%\""),
                            HasSubstr("Test.xml:7: size=\"0\""), HasSubstr("Test.xml:8: key=\"unknown\""),
                            HasSubstr("Test.xml:11 via Test.xml:10: size=\"big\""),
                            HasSubstr("Test.xml:13 via Test.xml:12: picture=\"missing\"")));
    // A file that does not parse still gives a layer, without children, so the caller has a node
    // to hold.
    folder.Write("Scenes/Broken.xml", "<Layout>\n<Node></Layout>");
    EXPECT_EQ(stage.AddLayer("Broken")->ChildCount(), 0);
    EXPECT_TRUE(log.Has("Broken.xml:2"));
}

TEST_F(Staging, AHandleToADestroyedNodeIgnoresWhatItIsTold) {
    const auto label = Load("<Node name='panel'><Label name='text' text='a'/></Node>")->Find<Label>("text");
    // Destroying the panel takes its label along. The handle then tests false but can still be
    // called: writes do nothing, and reads give false or an empty text.
    root->Find("panel")->Destroy();
    label->SetText("b");
    EXPECT_FALSE(label);
    EXPECT_FALSE(label->IsVisible());
    EXPECT_EQ(label->Text(), "");
}

TEST_F(Staging, ALongListDrawsOnlyItsVisibleRowsAndRaisedNodesEscapeTheClip) {
    Load(R"(<Template name="Row" base="Image" solid="true" h="50"/>
            <ScrollView name="list" w="100" h="100"><Node name="rows" layout="column" h="auto">
              <Image solid="true" color="red" order="1" x="500" free="true" h="10" shown="false"/>
            </Node></ScrollView>)");
    // The 316 children include the image already there, so 315 rows are added. The image is free
    // and takes no room, which is why the greatest scroll is 315 * 50 - 100.
    root->Find("rows")->Resize(316, "Row");
    EXPECT_EQ(Drawn().size(), 2);
    root->Find("rows")->Child(0)->Show();
    // Its order of 1 lifts the image out of the clip of the list, so it shows at x 500 though the
    // list ends at 100, and it is drawn last.
    ASSERT_EQ(Drawn().size(), 3);
    EXPECT_EQ(Drawn().back().target.x, 500);

    const auto list = root->Find<ScrollView>("list");
    list->SetScroll(1e9f);
    EXPECT_EQ(list->Scroll(), 315 * 50 - 100);
    // A count below zero is taken as zero.
    root->Find("rows")->Resize(-1, "Row");
    EXPECT_EQ(root->Find("rows")->ChildCount(), 0);
}

TEST_F(Staging, WhatLiesOutOfSightIsFoundAndWhatScrollsOrMovesOutOnPurposeIsNot) {
    // Each case pairs a layout with the fault expected of it, where an empty text means none. The
    // third and fourth numbers tell how far a node sticks out to the right and at the bottom: 1880
    // + 100 - 1920 = 60 for the label, 150 + 100 - 200 = 50 for the masked button. The content
    // around "lost" is as high as its view, so nothing scrolls and an image from 80 to 160 stays
    // 60 below; with an automatic height scrolling would reach it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(<Label name="edge" text="Hi" x="1880" w="100" h="40"/>)",
         R"(edge (the text "Hi") lies outside the screen by 0 0 60 0)"},
        {R"(<Image name="away" solid="true" y="-200" w="100" h="100"/>)", "away (a plain picture) lies wholly outside"},
        {R"(<Node name="mask" clip="true" w="200" h="200"><Button name="cut" x="150" w="100" h="100"/></Node>)",
         "mask/cut (a plain button) lies outside its clip by 0 0 50 0"},
        {R"(<ScrollView name="list" w="200" h="100"><Node h="auto" layout="column">
              <Image solid="true" h="80"/><Image name="wide" solid="true" w="300" h="80"/></Node></ScrollView>)",
         "list/wide (a plain picture) lies outside its clip by 0 0 100 0"},
        {R"(<ScrollView name="list" w="200" h="100"><Node h="100" layout="column">
              <Image solid="true" h="80"/><Image name="lost" solid="true" h="80"/></Node></ScrollView>)",
         "list/lost (a plain picture) lies where no scrolling of its list reaches by 0 0 0 60"},
        // A row below the viewport, the world under a camera, a raised node that no mask cuts, a node not yet faded
        // in, a backdrop larger than the screen, and a box that draws nothing.
        {R"(<ScrollView w="200" h="100"><Node h="auto" layout="column">
              <Image solid="true" h="80"/><Image solid="true" h="80"/></Node></ScrollView>)",
         ""},
        {R"(<Camera w="200" h="200"><Image solid="true" x="5000" w="10" h="10"/></Camera>)", ""},
        {R"(<Node clip="true" w="100" h="100"><Image solid="true" order="1" x="150" w="40" h="40"/></Node>)", ""},
        {R"(<Image solid="true" y="-200" w="100" h="100" alpha="0"/>)", ""},
        {R"(<Image solid="true" x="-50" y="-50" w="2020" h="1180"/><Node x="-500" w="100"/>)", ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [layout, found] = cases[i];
        SCOPED_TRACE(layout);
        const std::string name = fmt::format("Case{}", i);
        folder.Write(fmt::format("Scenes/{}.xml", name), "<Layout>" + layout + "</Layout>");
        const Ref<> layer = stage.AddLayer(name);
        const std::vector<std::string> faults = NodesOutOfSight(stage);
        if (found.empty()) {
            EXPECT_THAT(faults, IsEmpty());
        } else {
            EXPECT_THAT(faults, ElementsAre(HasSubstr(found)));
        }
        // The search covers the whole stage, so a layer left behind would add its faults to those
        // of the next case.
        layer->Destroy();
    }
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(Staging, ThePointerClicksDragsAndIsBlocked) {
    Load(R"(<ScrollView name="list" w="100" h="100"><Node h="300"><Button name="button" h="100"/></Node></ScrollView>
            <Slider name="slider" x="200" w="100" h="20"/>
            <Button name="lone" x="400" w="100" h="100"/>
            <Node name="cover" blocks="true" shown="false"/>)");
    int clicks = 0;
    root->Find<Button>("button")->OnClick([&] { ++clicks; });
    root->Find<Button>("lone")->OnClick([&] { ++clicks; });
    // One gesture is three frames: press, move with the button held, release.
    const auto gesture = [&](Vec2 from, Vec2 to) { Mouse(from, true), Mouse(to, true), Mouse(to, false); };

    gesture({50, 50}, {52, 52});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(root->Find("button")->IsLit());
    // The mouse is still at 52, 52 from the last gesture. Both events come before a step, so the
    // press has to be kept although the button is already up when the frame begins.
    device.input.KeyDown(Key::MouseLeft);
    device.input.KeyUp(Key::MouseLeft);
    engine.Step();
    engine.Step();
    EXPECT_EQ(clicks, 2) << "pressed and released within one frame";
    // A move of 30 upwards drags the list by as much and is no click, although it ends on the
    // button it began on.
    gesture({50, 50}, {50, 20});
    EXPECT_EQ(root->Find<ScrollView>("list")->Scroll(), 30);
    // The hand ends at y 90, well below the slider, which still follows it: (275 - 200) / 100 =
    // 0.75.
    gesture({210, 10}, {275, 90});
    EXPECT_EQ(root->Find<Slider>("slider")->Value(), 0.75f);
    gesture({450, 50}, {650, 50});
    EXPECT_EQ(clicks, 2) << "a press let go of elsewhere is no click";
    root->Find("cover")->Show();
    // With the list scrolled by 30 the button spans -30 to 70, so this would be a click if the
    // cover did not block it.
    gesture({50, 20}, {50, 20});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Staging, TheBarOfAListMovesWithTheHandThatDragsIt) {
    // A row reaches under the bar, as the rows of the game's lists do.
    Load(R"(<ScrollView name="down" w="100" h="100"><Node h="300"><Button h="300"/></Node></ScrollView>
            <ScrollView name="across" x="200" w="100" h="100" axis="horizontal"><Node w="300"/></ScrollView>)");
    const auto gesture = [&](Vec2 from, Vec2 to) { Mouse(from, true), Mouse(to, true), Mouse(to, false); };
    const auto down = root->Find<ScrollView>("down");
    const auto across = root->Find<ScrollView>("across");

    // Each thumb is 40 long on a track of 100, so it has 60 to travel over the 200 hidden.
    gesture({95, 10}, {95, 40});
    EXPECT_EQ(down->Scroll(), 100);
    gesture({210, 95}, {240, 95});
    EXPECT_EQ(across->Scroll(), 100);
    // The press at x 50 is on the row and not on the bar, so the list follows the hand one to one,
    // from 100 to 130, even though the hand ends over the bar.
    gesture({50, 60}, {90, 30});
    EXPECT_EQ(down->Scroll(), 130) << "a hand that goes down away from the bar drags the list, wherever it goes";

    // However slowly the hand goes, and however far past the end, the thumb stays where it was gripped: 12 below
    // its top, which is at 39 of the 60 it travels.
    Mouse({95, 51}, true);
    // The hand passes the end of the track and comes back in small steps, so adding up steps cut
    // off at the end would lose the distance gone beyond it. Let go at 42, the thumb has its top
    // at 42 - 12 = 30, half of its way, which is a scroll of 100.
    for (float y = 53; y <= 201; y += 2) Mouse({95, y}, true);
    for (float y = 201; y >= 43; y -= 2) Mouse({95, y}, true);
    Mouse({95, 42}, false);
    EXPECT_EQ(down->Scroll(), 100);
    // The top of the thumb is at 30 and the hand moves up by 15, which leaves it at 15 of 60: a
    // scroll of 50.
    gesture({95, 40}, {60, 25});
    EXPECT_EQ(down->Scroll(), 50) << "a hand that took hold of the bar keeps it as it strays off it";
}

TEST_F(Staging, AButtonShowsWhatItIsAndAPressSelectsOnlyOneThatTakesIt) {
    Load(R"(<Button name="off" w="100" h="100"/><Button name="chosen" x="200" w="100" h="100"/>
            <Button name="plain" x="400" w="100" h="100" selectable="false"/>)");
    const auto off = root->Find<Button>("off");
    const auto chosen = root->Find<Button>("chosen");
    off->SetInteractable(false);
    chosen->SetRestingState("chosen");
    EXPECT_EQ(off->State(), "disabled");
    // One point is on the button that is not interactable, the other on the one that is not
    // selectable; a click on either leaves nothing selected.
    for (const Vec2 point : {Vec2{50, 50}, Vec2{450, 50}}) {
        Mouse(point, true);
        Mouse(point, false);
    }
    EXPECT_FALSE(stage.Selection());
    Mouse({250, 50}, false);
    EXPECT_EQ(chosen->State(), "chosen") << "the pointer over it does not hide the choice";
}

TEST_F(Staging, NoClickReachesAButtonScrolledOutOfSightOrInANodeThatTakesNoPointer) {
    Load(R"(<ScrollView name="list" y="200" w="100" h="100"><Node h="300"><Button name="row" h="100"/></Node>
            </ScrollView>)");
    int clicks = 0;
    root->Find<Button>("row")->OnClick([&] { ++clicks; });
    root->Find<ScrollView>("list")->SetScroll(50);
    const auto clickAt = [&](Vec2 point) { Mouse(point, true), Mouse(point, false); };
    // Scrolled by 50, the row spans 150 to 250 on the screen while the list begins at 200. The
    // point at 175 is inside the row but cut off by the list; at 225 it is inside both.
    clickAt({50, 175});
    EXPECT_EQ(clicks, 0);
    clickAt({50, 225});
    EXPECT_EQ(clicks, 1);
    // Switching the pointer off on the list covers the nodes inside it as well.
    root->Find("list")->SetPointerEnabled(false);
    clickAt({50, 225});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Staging, TheListScrolledUnderAStillMouseHoversTheRowBroughtUnderIt) {
    Load(R"(<Template name="Row" base="Button" h="90"/>
            <ScrollView name="list" w="100" h="180"><Node name="rows" layout="column" h="auto"/></ScrollView>
            <ScrollView name="other" x="200" w="100" h="180"><Node h="900"/></ScrollView>)");
    root->Find("rows")->Resize(5, "Row");
    const auto row = [&](int i) { return root->Find("rows")->Child(i); };
    Mouse({50, 45}, false);
    ASSERT_EQ(row(0)->State(), "hover");

    // One notch moves this list by 90, a whole row, so row 1 now lies under the mouse at 45. The
    // other list has room to scroll but is not under the mouse, so it stays.
    device.input.TurnWheel(-1);
    engine.Step();
    EXPECT_EQ(root->Find<ScrollView>("list")->Scroll(), 90);
    EXPECT_EQ(root->Find<ScrollView>("other")->Scroll(), 0);
    EXPECT_EQ(row(0)->State(), "");
    EXPECT_EQ(row(1)->State(), "hover");

    // As the keys scroll a list to keep their selection in view.
    root->Find<ScrollView>("list")->SetScroll(270);
    // A scroll of 270 puts row 3 at the top. The step works out the hover anew without any event
    // from the mouse.
    engine.Step();
    EXPECT_EQ(row(1)->State(), "");
    EXPECT_EQ(row(3)->State(), "hover");
}

TEST_F(Staging, WhatOpensOrMovesUnderAStillMouseTakesItsHover) {
    Load(R"(<Button name="behind" w="300" h="300"/>
            <Node name="dialog" shown="false" layout="column" h="auto"><Button name="first" w="100" h="100"/>
              <Button name="second" w="100" h="100"/></Node>)");
    Mouse({50, 150}, false);
    ASSERT_EQ(root->Find("behind")->State(), "hover");

    // A panel opens over the mouse, as the list of saves does over the title.
    root->Find("dialog")->Show();
    // The buttons of the dialog lie at 0 to 100 and 100 to 200, so the mouse at 150 is over the
    // second.
    engine.Step();
    EXPECT_EQ(root->Find("behind")->State(), "");
    EXPECT_EQ(root->Find("second")->State(), "hover");

    // Its rows close up above the mouse.
    root->Find("first")->Hide();
    // With the first gone from the column, the second moves up to 0 to 100 and the mouse is over
    // the button behind again.
    engine.Step();
    EXPECT_EQ(root->Find("second")->State(), "");
    EXPECT_EQ(root->Find("behind")->State(), "hover");
}

TEST_F(Staging, KeysOrAPadPutTheMouseDownUntilItMovesAgain) {
    Load(R"(<Button name="behind" w="300" h="300"/>
            <Node name="dialog" shown="false"><Button name="front" w="100" h="100"/></Node>)");
    const auto press = [&](Key key) {
        device.input.KeyDown(key);
        engine.Step();
        device.input.KeyUp(key);
        engine.Step();
    };
    const auto push = [&] {
        device.input.MoveStick({0, -1});
        engine.Step();
        device.input.MoveStick({});
        engine.Step();
    };
    const std::function<void()> turnsAway[] = {[&] { press(Key::Down); }, [&] { press(Key::PadSouth); }, push};
    for (const auto& turnAway : turnsAway) {
        root->Find("dialog")->Hide();
        // This point differs from 51, 50, where the round before left the mouse. It takes a move
        // to bring the mouse back into play, or the button behind would not be hovered in the
        // second and third rounds.
        Mouse({50, 60}, false);
        ASSERT_EQ(root->Find("behind")->State(), "hover");

        turnAway();
        EXPECT_EQ(root->Find("behind")->State(), "") << "a player at the keys sees one lit button, not two";
        root->Find("dialog")->Show();
        engine.Step();
        EXPECT_EQ(root->Find("front")->State(), "") << "nor does what opens under the mouse light";

        Mouse({51, 50}, false);
        EXPECT_EQ(root->Find("front")->State(), "hover") << "until the mouse moves";
    }
}

TEST_F(Staging, ANewSizeOfTheWindowHoversTheButtonNowUnderTheStillMouse) {
    Load(R"(<Button name="near" w="100" h="100"/><Button name="far" x="200" w="100" h="100"/>)");
    const auto resize = [&](Vec2 size) {
        stage.SetAreas({.game = Rect::At({}, size)});
        engine.Step();
    };
    resize({960, 540});
    EXPECT_EQ(root->Find("near")->State(), "") << "no mouse has been seen, as on a phone";

    resize(kReferenceSize);
    Mouse({250, 50}, false);
    ASSERT_EQ(root->Find("far")->State(), "hover");
    // Three times the size: the mouse, which stays where it is on the screen, is now over the other button. The
    // key that fills the screen is no turn to the keys.
    device.input.KeyDown(Key::F11);
    engine.Step();
    device.input.KeyUp(Key::F11);
    // The mouse at 250, 50 on the screen is now at about 83, 17 in the layout, within the near
    // button, which spans 0 to 100.
    resize(kReferenceSize * 3);
    EXPECT_EQ(root->Find("far")->State(), "");
    EXPECT_EQ(root->Find("near")->State(), "hover");
}

TEST_F(Staging, APressCutShortByTheLostFocusEndsWithoutAClick) {
    Load(R"(<Button name="button" w="100" h="100"/><Slider name="slider" x="200" w="100" h="20"/>)");
    int clicks = 0;
    root->Find<Button>("button")->OnClick([&] { ++clicks; });
    const auto cutShort = [&](Vec2 at) {
        Mouse(at, true);
        // The button goes up here without passing through Mouse, so mouseDown is set back by hand:
        // otherwise the next call with false would send a KeyUp of its own.
        device.input.LetGoOfMouse();
        mouseDown = false;
        engine.Step();
    };

    cutShort({50, 50});
    Mouse({50, 50}, false);
    EXPECT_EQ(clicks, 0);
    cutShort({210, 10});
    // The press set the slider to (210 - 200) / 100 = 0.1. Were the drag still alive, this move
    // would take it to 0.9.
    Mouse({290, 10}, false);
    EXPECT_EQ(root->Find<Slider>("slider")->Value(), 0.1f);
}

TEST_F(Staging, ALayerGoesAboveThoseOfItsOrderAndAnOpaqueOneHidesAndShieldsThoseBelow) {
    folder.Write("Scenes/Under.xml", R"(<Layout><Button name="under" solid="true" w="100" h="100"/></Layout>)");
    folder.Write("Scenes/Over.xml", R"(<Layout><Image solid="true" color="red" x="200" w="10" h="10"/></Layout>)");
    folder.Write("Scenes/Cover.xml",
                 R"(<Layout><Tuning opaque="true"/><Image solid="true" color="blue" x="500" w="10" h="10"/></Layout>)");
    const Ref<> under = stage.AddLayer("Under");
    const Ref<> button = under->Find("under");
    const Rect box = button->ScreenRect();
    const Vec2 inside{box.x + box.width / 2, box.y + box.height / 2};
    EXPECT_EQ(stage.NodeAt(inside), button);
    stage.AddLayer("Over");
    ASSERT_EQ(Drawn().size(), 2);
    const Rect over = Drawn().back().target;
    EXPECT_GT(over.x, box.Right()) << "the layer added later, on top";

    const Ref<> cover = stage.AddLayer("Cover");
    // With an opaque layer on top only its own image is drawn: one command, where the three layers
    // together hold three.
    ASSERT_EQ(Drawn().size(), 1);
    EXPECT_GT(Drawn().back().target.x, over.Right());
    EXPECT_FALSE(stage.NodeAt(inside)) << "the button is out of sight, and out of reach";
    cover->Hide();
    EXPECT_EQ(stage.NodeAt(inside), button);
}

TEST_F(Staging, TheSelectionMovesOnlyOntoANeighbourInSightThatTakesInput) {
    Load(R"(<Button name="top" down="middle"/><Node name="box"><Button name="middle" up="top" down="bottom"/></Node>
            <Button name="bottom" up="middle"/>)");
    const auto top = root->Find<Button>("top");
    const auto middle = root->Find<Button>("middle");
    std::vector<std::pair<std::string, Button::Event>> heard;
    // The subscriptions are held until the test ends. Declared after heard, they are destroyed
    // before the list that their handlers write to.
    std::vector<Subscription> listening;
    for (const char* name : {"top", "middle", "bottom"}) {
        listening.push_back(root->Find<Button>(name)->events.Subscribe(
            [&heard, name](Button::Event event) { heard.emplace_back(name, event); }));
    }
    top->Select();
    heard.clear();
    top->Select();
    EXPECT_THAT(heard, ::testing::IsEmpty()) << "selecting the selection again tells nobody";

    const auto moved = [&](Direction direction) {
        stage.MoveSelection(direction);
        return stage.Selection().Lock()->Name();
    };
    // A neighbour that cannot take the selection is not passed over for the one behind it: Down
    // from the top stays there and does not reach the bottom. A hidden parent has the same effect.
    middle->SetInteractable(false);
    EXPECT_EQ(moved(Direction::Down), "top");
    middle->SetInteractable(true);
    root->Find("box")->Hide();
    EXPECT_EQ(moved(Direction::Down), "top");
    root->Find("box")->Show();
    EXPECT_EQ(moved(Direction::Down), "middle");
    EXPECT_EQ(moved(Direction::Down), "bottom");
    EXPECT_EQ(moved(Direction::Left), "bottom") << "no neighbour that way";
    EXPECT_EQ(moved(Direction::Up), "middle");

    int clicks = 0;
    middle->OnClick([&] { ++clicks; });
    root->Find("box")->Hide();
    middle->Submit();
    EXPECT_EQ(clicks, 0) << "a selection hidden with its panel is not clicked by Submit";
    root->Find("box")->Show();
    middle->Submit();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Staging, ATextFieldComposesEditsAndSubmits) {
    const auto field = Load("<TextField name='field'/>")->Find<TextField>("field");
    std::string submitted;
    field->OnSubmit([&](const std::string& text) { submitted = text; });
    // The brackets in the value are plain characters and not markup: they are shown, and can be
    // deleted one at a time.
    field->SetValue("織<nobr>");
    field->Activate();
    device.input.Compose("た");
    engine.Step();
    EXPECT_EQ(field->VisibleText(), "織<nobr>た");
    EXPECT_TRUE(device.input.textEntry);

    using enum TextEdit::Kind;
    // Composing ends with nothing taken, so the value is as it was set. The edits then apply in
    // order within one frame: Backspace drops the closing bracket, Home and Right put the caret
    // after the first character, the insertion goes in there, Delete takes the opening bracket and
    // Submit hands over the rest.
    device.input.Compose("");
    for (const TextEdit& edit : {TextEdit{Backspace}, {Home}, {Right}, {Insert, "田"}, {Delete}, {Submit}}) {
        device.input.Edit(edit);
    }
    engine.Step();
    EXPECT_EQ(submitted, "織田nobr");
    EXPECT_FALSE(device.input.textEntry);
    // A command whose character is 0 draws no glyph; in a field being edited the caret is such a
    // command.
    for (const DrawCommand& drawn : Drawn()) EXPECT_NE(drawn.character, 0) << "a caret in a field no longer edited";
}

TEST_F(Staging, ATextFieldKeepsItsCaretInItsTextAndItsTextWithinItsLength) {
    const auto field = Load("<TextField name='field'/>")->Find<TextField>("field");
    std::string cancelled;
    field->OnCancel([&](const std::string& text) { cancelled = text; });
    field->SetValue("a\tb\n");
    EXPECT_EQ(field->Value(), "ab") << "control characters are dropped";
    field->Activate();

    using enum TextEdit::Kind;
    // Left and Backspace at the start, and Right and Delete at the end, change nothing. The c goes
    // in before "ab" without its carriage return, and the d after it.
    for (const TextEdit& edit :
         {TextEdit{Home}, {Left}, {Backspace}, {Insert, "c\r"}, {End}, {Right}, {Delete}, {Insert, "d"}}) {
        device.input.Edit(edit);
    }
    engine.Step();
    EXPECT_EQ(field->Value(), "cabd");
    // Of the 300 letters 252 fit after the four already there, so the field stops at 256.
    device.input.Edit({Insert, std::string(300, 'x')});
    engine.Step();
    EXPECT_EQ(field->Value(), "cabd" + std::string(252, 'x'));

    // Cancelled while composing: what was being composed goes, and what comes after in the same frame is not taken.
    field->SetValue("cab");
    device.input.Compose("た");
    device.input.Edit({Cancel});
    device.input.Edit({Insert, "d"});
    engine.Step();
    EXPECT_EQ(cancelled, "cab");
    EXPECT_EQ(field->Value(), "cab");
    EXPECT_EQ(field->VisibleText(), "cab");
    EXPECT_FALSE(field->IsActive());
}

TEST_F(Staging, ATextFieldPutsItsCaretAfterACharacterSetAsSeveralGlyphs) {
    // An ellipsis after a Latin letter is set as three full stops.
    const auto field =
        Load("<TextField name='field' w='600' h='60' size='30' wrap='false'/>")->Find<TextField>("field");
    field->SetValue("Ab…C");
    field->Activate();
    using enum TextEdit::Kind;
    // Three moves to the right pass A, b and the ellipsis as one character each. The drawing has
    // six glyphs, so a caret placed by counting glyphs would stand after the first dot.
    for (const TextEdit::Kind kind : {Home, Right, Right, Right}) device.input.Edit({kind});
    engine.Step();
    const DrawList drawn = Drawn();
    const auto caret = std::ranges::find_if(drawn, [](const DrawCommand& c) { return !c.character; });
    const auto letter = std::ranges::find_if(drawn, [](const DrawCommand& c) { return c.character == U'C'; });
    ASSERT_NE(caret, drawn.end());
    ASSERT_NE(letter, drawn.end());
    EXPECT_NEAR(caret->target.x, letter->target.x, 4) << "between the dots and the letter after them";
}

TEST_F(Staging, ATextFieldTooNarrowForItsTextKeepsTheCaretInSight) {
    const auto field = Load("<TextField name='field' x='100' w='300' h='60' size='30' wrap='false' align='center'/>")
                           ->Find<TextField>("field");
    field->Activate();
    device.input.Edit({TextEdit::Kind::Insert, std::string(40, 'W')});
    engine.Step();
    const Rect box = field->ScreenRect();
    // Takes the first command without a character as the caret and copies its rectangle, since the
    // drawn list ends with the call. An empty result means that no caret was drawn, so the test
    // asserts that there is one before it looks at its place.
    const auto caret = [&] {
        const DrawList drawn = Drawn();
        const auto bar = std::ranges::find_if(drawn, [](const DrawCommand& c) { return !c.character; });
        return bar == drawn.end() ? std::optional<Rect>() : bar->target;
    };
    const auto lastGlyph = [&] {
        return std::ranges::max(Drawn(), {}, [](const DrawCommand& c) { return c.target.x; });
    };

    ASSERT_TRUE(caret()) << "the caret, after the last letter";
    // The 40 letters do not fit into a box 300 wide, so the text has to slide left until the caret
    // after them stands at the right edge.
    EXPECT_GE(caret()->x, box.Right() - 10);
    EXPECT_LE(caret()->Right(), box.Right() + 4);
    EXPECT_GT(lastGlyph().target.x, box.Right() - 40) << "the end of the text is what shows";
    device.input.Edit({TextEdit::Kind::Backspace});
    engine.Step();
    ASSERT_TRUE(caret());
    EXPECT_GE(caret()->x, box.Right() - 10) << "a letter taken from the end opens no room after the text";

    device.input.Edit({TextEdit::Kind::Home});
    engine.Step();
    ASSERT_TRUE(caret()) << "the caret, before the first letter";
    EXPECT_LE(caret()->x, box.x + 4);
    EXPECT_GE(caret()->x, box.x - 4);

    // Within sight the caret moves and the text stands still, or the letters just passed would slide out of sight.
    const auto caretAfter = [&](TextEdit::Kind kind, int times) {
        for (int i = 0; i < times; ++i) device.input.Edit({kind});
        engine.Step();
        return caret();
    };
    ASSERT_TRUE(caretAfter(TextEdit::Kind::Right, 3));
    EXPECT_GT(caret()->x, box.x + 60) << "three letters in from the left edge";
    ASSERT_TRUE(caretAfter(TextEdit::Kind::End, 1));
    ASSERT_TRUE(caretAfter(TextEdit::Kind::Left, 3));
    EXPECT_LT(caret()->x, box.Right() - 60) << "three letters in from the right edge";

    // What the input method is composing at the end stays in sight as well, up to the caret after it.
    device.input.Edit({TextEdit::Kind::End});
    device.input.Compose("WWWW");
    engine.Step();
    const DrawList drawn = Drawn();
    // Searched from the back, so of the commands without a character the last one drawn is taken
    // as the caret.
    const auto bar =
        std::ranges::find_if(drawn | std::views::reverse, [](const DrawCommand& c) { return !c.character; });
    ASSERT_NE(bar, drawn.rend());
    EXPECT_LE(bar->target.Right(), box.Right() + 4) << "the caret, after the letters being composed";
}

TEST_F(Staging, ATilemapDrawsTheCellsInTheCamerasView) {
    std::filesystem::copy_file(SourceFolder() / "data/Images/UI/blossom.png", folder / "tile.png");
    Load("<Camera name='camera' unit='100' w='300' h='100'><Tilemap name='map' unit='100'/></Camera>");
    // The layer covers cells -50 to 49 both ways, each holding 1, the first tile of its list.
    root->Find<Tilemap>("map")->SetLayer(
        std::make_shared<TileLayer>(TileLayer{{-50, -50}, 100, 100, {{"tile"}}, std::vector<std::uint16_t>(10000, 1)}));
    const auto camera = root->Find<Camera>("camera");
    camera->LookAt({49, -7});
    // A cell is centred on its whole number, and the view is 3 cells by 1, so across it runs from
    // 47.5 to 50.5. Columns 48 and 49 exist and 50 lies past the edge of the layer, which leaves
    // two tiles, the second at 100.
    ASSERT_EQ(Drawn().size(), 2);
    EXPECT_EQ(Drawn().back().target, (Rect{100, 0, 100, 100}));
    // The orthographic size is half the height of the view in cells, so the view is now 3 high
    // and, in the same shape, 9 wide: 44.5 to 53.5. Of those columns the layer has 45 to 49, which
    // makes 5 by 3.
    camera->SetOrthographicSize(1.5f);
    EXPECT_EQ(Drawn().size(), 5 * 3);
}

TEST_F(Staging, AHollowNineSliceLeavesItsMiddleOut) {
    std::filesystem::copy_file(SourceFolder() / "data/Images/UI/frame.png", folder / "frame.png");
    Load(R"(<Image name="whole" picture="frame" border="28" w="400" h="300"/>
            <Image name="hollow" picture="frame" border="28" hollow="true" y="400" w="400" h="300"/>)");
    root->Find("hollow")->Hide();
    ASSERT_EQ(Drawn().size(), 9);
    // The middle is drawn last, and is what the borders leave: 400 - 2 * 28 = 344 by 300 - 2 * 28
    // = 244.
    EXPECT_EQ(Drawn().back().target, (Rect{28, 28, 344, 244}));

    root->Find("whole")->Hide();
    root->Find("hollow")->Show();
    const DrawList hollow = Drawn();
    ASSERT_EQ(hollow.size(), 8);
    for (const DrawCommand& piece : hollow) {
        // The middle of the second image spans 28 to 372 across and 428 to 672 down. A piece
        // passes if it reaches beyond that on at least one side, as corners and edges do.
        EXPECT_TRUE(piece.target.x < 28 || piece.target.Right() > 372 || piece.target.y < 428 ||
                    piece.target.Bottom() > 672)
            << "a piece covers the middle";
    }
}

TEST(Brush, PiecesThatMeetInALayoutMeetOnTheScreen) {
    // As the tiles of a panel do, in windows of several widths: no pixel is left between two of them, nor covered
    // twice.
    for (const float width : {800.0f, 1024.0f, 1280.0f, 1366.0f, 2560.0f, 3840.0f}) {
        const float scale = width / kReferenceSize.x;
        int seams = 0;
        // Tries each whole offset within a tile of 245. In a window 800 wide a tile measures about
        // 102.08 pixels, so its edges fall at many different fractions of a pixel.
        for (float start = 0; start < 245; ++start) {
            DrawList list;
            const Brush brush(list, {.origin = {0, 415}, .scale = scale, .clip = {0, 0, width, 2000}, .tint = kWhite});
            for (float x = start; x < kReferenceSize.x; x += 245) brush.Fill({x, 700, 245, 60}, kWhite);
            // The comparison is exact, so an edge has to come out the same whether it is the right
            // of one tile or the left of the next.
            for (std::size_t i = 1; i < list.size(); ++i) seams += list[i - 1].target.Right() != list[i].target.x;
        }
        EXPECT_EQ(seams, 0) << "a window " << width << " wide";
    }
}

TEST(TileLayers, NameThePicturesOfTheTilesThatReachIntoAnArea) {
    // Three columns and two rows from cell (10, 20): a tile of two by two cells in the bottom left, and a small one
    // twice in the right column.
    const TileLayer layer{{10, 20}, 3, 2, {{"large", {2, 2}}, {"small"}}, {1, 0, 2, 0, 0, 2}};
    // In the cells 0 is empty and other numbers count the tiles from 1, with the bottom row first.
    // A cell reaches half a unit to each side of its number, so the large tile spans 9.5 to 11.5
    // across and the right column 11.5 to 12.5. An area that only touches an edge, as at 12.5 or
    // 21.5, takes in nothing, and a picture used twice is named once.
    struct Case {
        Rect area;
        std::vector<std::string> pictures;
    };
    for (const auto& [area, pictures] : std::vector<Case>{
             {{9, 19, 5, 4}, {"large", "small"}},
             {{11, 20, 1, 1}, {"large", "small"}},
             {{11.6f, 21, 0.5f, 0.3f}, {"small"}},
             {{9.6f, 21, 0.5f, 0.4f}, {"large"}},
             {{12.5f, 19, 1, 5}, {}},
             {{9, 21.5f, 5, 1}, {}},
         }) {
        EXPECT_EQ(layer.PicturesWithin(area), pictures) << area.x << ", " << area.y;
    }
}

TEST_F(Staging, ATimelinePlaysItsTracksAndStopsOnce) {
    Load("<Node name='card'><Track property='x' keys='0 0, 0.5 100, 1 0'/></Node>");
    Timeline timeline(engine.scheduler, root);
    int stops = 0;
    const Subscription counting = timeline.stopped.Subscribe([&] { ++stops; });
    timeline.Play();
    // Play already counts a frame, so 14 steps make 15 frames or 0.25 seconds, half way to the
    // peak of 100.
    for (int i = 0; i < 14; ++i) engine.Step();
    EXPECT_NEAR(root->Find("card")->Offset().x, 50, 0.01);
    for (int i = 0; i < 60; ++i) engine.Step();
    // The track ended at one second, before this call, so Stop must not raise the event again.
    timeline.Stop();
    EXPECT_EQ(stops, 1);
}

TEST_F(Staging, AFlipbookTurnsItsFramesOnGameTimeAndEndsUnlessItLoops) {
    for (const char* frame : {"fx_0.png", "fx_1.png"}) {
        std::filesystem::copy_file(SourceFolder() / "data/Images/UI/blossom.png", folder / frame);
    }
    // The game clock is well past zero when the flipbooks load, so their pictures have to be
    // counted from the load and not from the start of the game.
    for (int i = 0; i < 100; ++i) engine.Step();
    Load(
        "<Flipbook frames='fx' count='2' rate='10' w='10' h='10'/>"
        "<Flipbook frames='fx' count='2' rate='10' loop='true' x='20' w='10' h='10'/>");
    const auto frames = [&] {
        std::vector<std::string> names;
        for (const DrawCommand& command : Drawn()) names.push_back(command.picture->file.filename());
        return names;
    };
    EXPECT_THAT(frames(), ElementsAre("fx_0.png", "fx_0.png"));
    // At a rate of 10 a picture lasts six steps, so seven steps reach the second. After 14 steps,
    // past the 12 that both pictures take, the first flipbook draws nothing more and the looping
    // one is back at its start.
    for (int i = 0; i < 7; ++i) engine.Step();
    EXPECT_THAT(frames(), ElementsAre("fx_1.png", "fx_1.png"));
    for (int i = 0; i < 7; ++i) engine.Step();
    EXPECT_THAT(frames(), ElementsAre("fx_0.png"));
}

TEST_F(Staging, AnUnchangedFrameIsNotDrawnAgain) {
    const auto label = Load("<Label name='text' text='a'/>")->Find<Label>("text");
    device.display.watched = true;
    // The first call draws the text, the second finds nothing new, the change to b draws again and
    // its repeat does not: two pictures in four calls.
    for (const char* text : {"a", "a", "b", "b"}) {
        label->SetText(text);
        engine.Present();
    }
    EXPECT_EQ(device.display.picturesPresented, 2);
}

TEST_F(Staging, TheFrameInWhichTheGameQuitsIsNotDrawn) {
    Load("<Label name='text' text='a'/>");
    device.display.watched = true;
    engine.Present();
    // The new layer makes the next frame differ from the one presented, so a count still at 1
    // comes from the quit and not from a lack of anything to draw.
    Load("<Label name='text' text='b'/>");
    device.input.RequestQuit();
    RunInRealTime(engine);
    EXPECT_EQ(device.display.picturesPresented, 1);
}

/// A clock that moves only when the frame loop sleeps, or a test moves it.
struct StillTime : WallTime {
    Point Now() override { return now; }
    // A time already past leaves the clock where it is, so it does not run backwards.
    void SleepUntil(Point when) override { now = std::max(now, when); }
    Point now;
};

TEST_F(Staging, ASlowDisplayKeepsTheGamesPaceButAStallIsForgotten) {
    using namespace std::chrono_literals;
    folder.Write("Scenes/Test.xml", "<Layout><Label name='text'/></Layout>");
    device.display.watched = true;
    struct Case {
        std::vector<std::chrono::milliseconds> pictureTimes;
        int fewestStepsAfter;
        int mostStepsAfter;
    };
    // Ten pictures a second are worth six steps each; of the thirty that a half-second stall owes, most are let go.
    for (const auto& [pictureTimes, fewestStepsAfter, mostStepsAfter] :
         {Case{{100ms, 100ms, 100ms, 100ms}, 6, 15}, Case{{0ms, 0ms, 500ms}, 1, 15}}) {
        Engine slow{device.host};
        const auto label = slow.stage.AddLayer("Test")->Find<Label>("text");
        // The text changes with the frame, since an unchanged picture would not be presented and
        // the callback below would not run for it.
        const Subscription everyFrameDrawn =
            slow.earlyUpdate.Subscribe([&] { label->SetText(std::to_string(slow.clock.frame)); });
        std::vector<std::int64_t> framesAtPictures;
        // Notes the frame reached at each picture, then sleeps for as long as that picture is to
        // take. Once the listed times are used up the next picture ends the run, so there is one
        // picture more than there are times.
        device.display.presenting = [&] {
            framesAtPictures.push_back(slow.clock.frame);
            if (framesAtPictures.size() > pictureTimes.size()) return slow.Quit();
            std::this_thread::sleep_for(pictureTimes[framesAtPictures.size() - 1]);
        };
        RunInRealTime(slow);
        ASSERT_EQ(framesAtPictures.size(), pictureTimes.size() + 1);
        // Counts the steps between the last slow picture and the one after it. At 60 steps a
        // second 500 ms owe 30, of which at most 15 may be made up.
        const std::int64_t stepsAfterLast = framesAtPictures.end()[-1] - framesAtPictures.end()[-2];
        EXPECT_GE(stepsAfterLast, fewestStepsAfter);
        EXPECT_LE(stepsAfterLast, mostStepsAfter);
        // The callback refers to locals of this round, and the device outlives them, so it has to
        // be taken off.
        device.display.presenting = {};
    }
}

TEST_F(Staging, AScreenThatWaitsForItsRefreshShowsTheStepsEvenlyAndAtTheirPace) {
    using namespace std::chrono_literals;
    // A picture takes 1 or 2 ms to draw, alternately, and then waits for the screen's next refresh, which falls 1.5 ms
    // after each whole refresh.
    folder.Write("Scenes/Test.xml", "<Layout><Label name='text'/></Layout>");
    device.display.watched = true;
    for (const double rate : {30.0, 50.0, 75.0, 144.0}) {
        SCOPED_TRACE(rate);
        Engine paced{device.host};
        StillTime time;
        const auto label = paced.stage.AddLayer("Test")->Find<Label>("text");
        const Subscription everyFrameDrawn =
            paced.earlyUpdate.Subscribe([&] { label->SetText(std::to_string(paced.clock.frame)); });
        const std::chrono::duration<double> refresh{1 / rate};
        const auto nthRefresh = [&](std::int64_t n) {
            return WallTime::Point{} + 1500us + std::chrono::duration_cast<WallTime::Point::duration>(n * refresh);
        };
        // The step on the screen at each refresh.
        std::vector<std::int64_t> shown;
        // Acts as the screen: drawing costs 1 or 2 ms, each refresh missed meanwhile shows the old
        // step again, and the new one appears at the next refresh, up to which the clock is moved.
        // Entry n is therefore the step on the screen at refresh n.
        device.display.presenting = [&] {
            time.now += device.display.picturesPresented % 2 == 0 ? 1ms : 2ms;
            while (nthRefresh(std::ssize(shown)) < time.now) shown.push_back(shown.empty() ? 0 : shown.back());
            shown.push_back(paced.clock.frame);
            time.now = nthRefresh(std::ssize(shown) - 1);
            if (time.now > WallTime::Point{} + 3s) paced.Quit();
        };
        RunInRealTime(paced, time);
        device.display.presenting = {};

        // Past the first half second, each refresh shows as many new steps as the next, give or take one, and on a
        // quicker screen each step stays for as many refreshes as the next, give or take one.
        std::vector<std::int64_t> newSteps;
        std::vector<int> refreshesPerStep{0};
        // Half of the rate is the number of refreshes in half a second. A refresh that brings a
        // new step opens a new run, and each refresh is counted in the run it belongs to.
        for (auto n = static_cast<std::size_t>(rate / 2); n < shown.size(); ++n) {
            newSteps.push_back(shown[n] - shown[n - 1]);
            if (newSteps.back() > 0) refreshesPerStep.push_back(0);
            ++refreshesPerStep.back();
        }
        // With 60 steps a second this is 2 at a rate of 30, where each refresh must bring exactly
        // two. It is 1.2 at 50, so one or two, and 0.8 at 75 and about 0.42 at 144, so none or
        // one.
        const double stepsPerRefresh = 1 / (rate * kFrameSeconds);
        EXPECT_THAT(newSteps, Each(AllOf(Ge(std::floor(stepsPerRefresh)), Le(std::ceil(stepsPerRefresh)))));
        if (stepsPerRefresh < 1) {
            // The first and last runs are cut off by the ends of the span looked at, so they are
            // left out. At 144 a step lasts 2.4 refreshes, so the runs between must be 2 or 3
            // long.
            const std::vector steadyRuns(refreshesPerStep.begin() + 1, refreshesPerStep.end() - 1);
            EXPECT_THAT(steadyRuns,
                        Each(AllOf(Ge(std::floor(1 / stepsPerRefresh)), Le(std::ceil(1 / stepsPerRefresh)))));
        }
        EXPECT_NEAR(static_cast<double>(paced.clock.frame), 3 / kFrameSeconds, 2);
    }
}

TEST_F(Staging, AScreenThatDoesNotWaitIsDrawnNoMoreOftenThanTheGameSteps) {
    using namespace std::chrono_literals;
    folder.Write("Scenes/Test.xml", "<Layout><Label name='text'/></Layout>");
    device.display.watched = true;
    StillTime time;
    const auto label = stage.AddLayer("Test")->Find<Label>("text");
    const Subscription everyFrameDrawn =
        engine.earlyUpdate.Subscribe([&] { label->SetText(std::to_string(engine.clock.frame)); });
    // Presenting takes a millisecond and waits for nothing, as with the screen's refresh turned off.
    device.display.presenting = [&] {
        time.now += 1ms;
        if (time.now > WallTime::Point{} + 3s) engine.Quit();
    };
    RunInRealTime(engine, time);
    device.display.presenting = {};
    // At a millisecond each, some 3000 pictures would fit into the three seconds. The loop has to
    // sleep between them to stay near 180, one for each step.
    EXPECT_NEAR(device.display.picturesPresented, 3 / kFrameSeconds, 2);
    EXPECT_NEAR(static_cast<double>(engine.clock.frame), 3 / kFrameSeconds, 2);
}

TEST_F(Staging, ScenesChangeBetweenFramesAndRaiseTheirEvents) {
    std::vector<std::string> events;
    const Subscription loads =
        engine.scenes.loaded.Subscribe([&](const std::string& name) { events.push_back("+" + name); });
    const Subscription unloads =
        engine.scenes.unloaded.Subscribe([&](const std::string& name) { events.push_back("-" + name); });
    for (const std::string name : {"A", "B", "C"}) {
        folder.Write("Scenes/" + name + ".xml", "<Layout/>");
        engine.scenes.Register(name, [&](const Ref<>&) { return std::make_unique<SceneController>(engine.scheduler); });
    }
    engine.scenes.Load("A");
    engine.scenes.Load("B", LoadMode::OnTop);
    // Loads are only requested so far; the step carries them out, in the order given.
    EXPECT_EQ(engine.scenes.Count(), 0);
    engine.Step();
    engine.scenes.Unload("B");
    engine.Step();
    // Three requests fall into one frame: B gives way to C without being loaded, and Nowhere,
    // which is not registered, does not keep C from loading. A is unloaded before C is loaded.
    engine.scenes.Load("B");
    engine.scenes.Load("C");
    engine.scenes.Load("Nowhere");
    engine.Step();
    EXPECT_THAT(events, ElementsAre("+A", "+B", "-B", "-A", "+C"));
    EXPECT_EQ(stage.Layers().size(), 1);
}

TEST_F(Staging, ForeseeingASceneNamesThePicturesItShowsFirst) {
    for (const char* file : {"shown.png", "late.png", "hidden.png", "ground.png"}) {
        std::filesystem::copy_file(SourceFolder() / "data/Images/UI/blossom.png", folder / file);
    }
    folder.Write("Scenes/A.xml", R"(<Layout><Image picture="shown"/><Image picture="late" late="true"/>
        <Node shown="false"><Image picture="hidden"/></Node><Node><Image picture="shown"/><Image picture="missing"/></Node>
        <Node><Node name="camera" unit="80"/></Node></Layout>)");
    std::vector<std::string> addedByCode = {"ground", "shown", "nowhere"};
    // The second function names pictures that code adds to the layout. It holds addedByCode by
    // reference, so it answers with what the vector contains when asked.
    engine.scenes.Register(
        "A", [&](const Ref<>&) { return std::make_unique<SceneController>(engine.scheduler); },
        [&] { return addedByCode; });
    const auto expected = [&] {
        std::vector<std::string> names(device.display.expected.size());
        std::ranges::transform(device.display.expected, names.begin(),
                               [](const Picture* picture) { return picture->file.filename(); });
        return names;
    };
    engine.scenes.Foresee("A");
    // The late picture, the one in the hidden node and the two names without a file are left out,
    // and "shown" comes once though it is named three times. Pictures of the layout come before
    // those from code.
    EXPECT_THAT(expected(), ElementsAre("shown.png", "ground.png"));
    device.display.expected.clear();

    EXPECT_EQ(stage.NumberIn("A", "camera", "unit"), 80) << "read before the layer is made";
    EXPECT_EQ(stage.NumberIn("A", "camera", "w"), std::nullopt);
    EXPECT_EQ(stage.NumberIn("A", "lens", "unit"), std::nullopt);

    addedByCode = {};
    // The pictures are expected as soon as the load is requested, with no step in between.
    engine.scenes.Load("A");
    EXPECT_THAT(expected(), ElementsAre("shown.png")) << "a load foresees its scene too, as things stand then";
}

TEST_F(Staging, TemplatesThatMultiplyWithoutEndAreRefused) {
    std::string body = R"(<Template name="Pair"/>)";
    // Each definition holds two of the one before it, so the last would come to 2^40 nodes, over a
    // million million. A limit has to stop the growth, and the rest of the file must still be
    // read.
    for (int i = 0; i < 40; ++i) body += R"(<Template name="Pair"><Pair/><Pair/></Template>)";
    Load(body + R"(<Node name="after"/>)");
    EXPECT_TRUE(log.Has("Test.xml:1: too many nodes"));
    EXPECT_TRUE(root->TryFind("after"));
}

TEST_F(Staging, DeeplyNestedAutoSizesFollowTheirContent) {
    std::string body = R"(<Node name="core" w="30" h="20"/><Track/>)";
    for (int i = 0; i < 50; ++i) {
        body = fmt::format(R"(<Node layout="{}" gap="5" w="auto" h="auto">{}</Node>)", i % 2 ? "row" : "column", body);
    }
    // Each of the 50 boxes has a single node in it, so no gap of 5 is added, and the Track beside
    // the core takes no room. A size worked out twice at every level would be asked of the core
    // 2^50 times.
    const Ref<> outermost = Load(body)->Child(0);
    EXPECT_EQ(outermost->Size(), (Vec2{30, 20}));
    // The change has to reach all 50 boxes, and in both directions: the width grows to 70 while
    // the height shrinks to 10.
    root->Find("core")->SetSize({70, 10});
    EXPECT_EQ(outermost->Size(), (Vec2{70, 10}));
}

TEST_F(Staging, AnErrorInAClickHandlerIsLoggedAndSurvived) {
    Load(R"(<Button name="button"/>)")->Find<Button>("button")->OnClick([] { throw std::runtime_error("broken"); });
    // Press and release make the click, whose handler throws inside the second step. That step
    // must still return, with one entry in the log.
    Mouse({5, 5}, true);
    Mouse({5, 5}, false);
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("broken")));
}

}  // namespace
}  // namespace gorvane::testing
