/*
 * Runs a whole simulated game through Player and checks what its display does: fades and flashes,
 * letterboxing, window modes and, on a phone, touch controls, orientation and magnifying. A test
 * changes the simulated display or input, advances time with Step or Wait, then reads nodes by
 * their names. A change has to be followed by a frame before it can be checked. Many distances and
 * waits lie on either side of a limit, so altering one can change which gesture a test makes.
 */
#include <gmock/gmock.h>

#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "support/player.h"

namespace gorvane::testing {
namespace {

constexpr ui::Color kBlack{0, 0, 0, 1};

TEST(Fader, FadesOutLoadsAndFadesBackIn) {
    Player player;
    player.Open("Tutorial").TheGame().fader.FadeAndLoad("Tutorial");
    const ui::Ref<> oldScene = player.Node("panels");
    const ui::Ref<> cover = player.Node("fadeImage");
    player.Step(11);
    EXPECT_NEAR(cover->Alpha(), 0.5f, 0.01f);
    player.Step(13);
    // After 24 frames the old scene must still be there, and the 25th replaces it. A Ref turns
    // false once its node is gone, which catches the swap to the frame. The cover's own Ref
    // outlives the swap, so the cover cannot belong to the replaced scene.
    EXPECT_TRUE(oldScene);
    player.Step();
    EXPECT_FALSE(oldScene);
    EXPECT_GT(cover->Alpha(), 0.9f);
    player.Wait(0.4f);
    EXPECT_EQ(cover->Alpha(), 0);
}

TEST(Fader, AFlashThatIsCutShortLeavesTheScreenClearInItsOwnColour) {
    Player player;
    Sequences screen(player.Open("Tutorial").TheGame().engine.scheduler);
    const auto flash = player.Node<ui::Image>("flashImage");
    const ui::Color own = flash->GetColor();
    // If the image were white to begin with, the check that its own colour returns would prove
    // nothing.
    ASSERT_NE(own, ui::kWhite);
    screen.Start(player.TheGame().fader.DoubleFlash({}, ui::kWhite));
    ASSERT_GT(player.Step(5).Node("flashImage")->Alpha(), 0);
    EXPECT_EQ(flash->GetColor().WithAlpha(1), ui::kWhite);
    screen.StopAll();
    EXPECT_EQ(flash->Alpha(), 0);
    EXPECT_EQ(flash->GetColor(), own);
}

TEST(Fader, ABattleFlashesInOnceAndFadesOutOfBlack) {
    Player player;
    Engine& engine = player.TheGame().engine;
    engine.scenes.Register("Battle",
                           [&](const ui::Ref<>&) { return std::make_unique<SceneController>(engine.scheduler); });
    player.Data().typewriterEnabled = false;
    SceneFader& fader = player.Open("Tutorial").TheGame().fader;
    // The flash is heard even right after another sound, which the effects' spacing would have dropped.
    player.TheGame().music.PlaySelectSE();
    fader.FadeAndLoad("Battle", LoadMode::OnTop);
    EXPECT_EQ(player.Wait(0.17f).Node("flashImage")->Alpha(), 1);
    EXPECT_THAT(player.Foreseen(), ::testing::Contains("battle")) << "the field, decoded while the screen flashes";
    // A second request while the first is under way must add nothing: one flash is heard, and the
    // scene count ends at 2, the tutorial with a single battle on top.
    fader.FadeAndLoad("Battle", LoadMode::OnTop);
    EXPECT_THAT(player.Heard(), ::testing::ElementsAre("select", "flash"));
    EXPECT_NE(player.Wait(0.22f).Scene(), "Battle") << "the flash holds a moment after it has gone";
    player.WaitUntil([&] { return player.Scene() == "Battle"; }, 0.35f);
    EXPECT_EQ(player.Node("fadeImage")->Alpha(), 0);
    EXPECT_EQ(player.Wait(1).TheGame().engine.scenes.Count(), 2);

    engine.scenes.Unload("Battle");
    EXPECT_GT(player.Step().Node("fadeImage")->Alpha(), 0.9f);
}

TEST(Letterbox, KeepsSixteenByNineWithBlackBars) {
    Player player;
    player.Open("Tutorial").Device().display.safeArea = Rect{100, 0, 500, 500};
    // Each picture is the largest centred 16:9 rectangle. 2400 by 1080 is too wide: 1080 * 16 / 9
    // = 1920 leaves (2400 - 1920) / 2 = 240 on either side. 2048 by 1536 is too high: 2048 * 9 /
    // 16 = 1152 leaves 192 above and below. The safe area set above must not shift it, unlike on a
    // phone.
    const std::pair<Vec2, Rect> cases[] = {{{2400, 1080}, {240, 0, 1920, 1080}}, {{2048, 1536}, {0, 192, 2048, 1152}}};
    for (const auto& [screen, picture] : cases) {
        player.Device().display.size = screen;
        EXPECT_EQ(player.Step().Node("panels")->ScreenRect(), picture);
        const sdl::Offscreen& painted = player.Paint();
        EXPECT_EQ(painted.PixelAt({100, 100}), kBlack);
        EXPECT_NE(painted.PixelAt(picture.Origin() + Vec2{300, 300}), kBlack);
    }
}

TEST(Window, F11TogglesBetweenFullScreenAndNinetyPercent) {
    Player player;
    SimulatedDisplay& display = player.Open("Tutorial").Device().display;
    EXPECT_FALSE(player.IsVisible("touchPad"));
    EXPECT_EQ(player.Press(Key::F11).Device().display.size, (Vec2{1728, 972}));
    EXPECT_EQ(player.Press(Key::F11).Device().display.mode, WindowMode::FullscreenWindow);
    display.nativeSize = {300, 150};
    // Ninety percent of 300 by 150 would be 270 by 135, so the smallest window, 320 by 180, is
    // used instead.
    EXPECT_EQ(player.Press(Key::F11).Device().display.size, (Vec2{320, 180}));
    display.nativeSize = {1366, 768};
    // A window is open by now, so the first press returns to full screen and the second sizes the
    // window anew: 1366 * 0.9 = 1229.4 and 768 * 0.9 = 691.2.
    EXPECT_EQ(player.Press(Key::F11).Press(Key::F11).Device().display.size, (Vec2{1229, 691})) << "rounded down";
    display.mode = WindowMode::ExclusiveFullscreen;
    EXPECT_EQ(player.Press(Key::F11).Device().display.mode, WindowMode::FullscreenWindow);
}

struct Phone : ::testing::Test {
    Phone() { player.Open("Tutorial"); }
    // Runs a frame before it answers, so that pending touches are taken in. Each call therefore
    // moves time on as well, which matters between taps.
    bool Zoomed() { return player.Step().TheGame().magnifier.IsZoomed(); }
    // Two fingers land 100 pixels apart and the second moves away. Frame 0 moves it by nothing, so
    // the gap grows three times: at 10 pixels a frame it goes from 100 to 130. No frame is run
    // after the fingers lift.
    void Spread(float pixelsPerFrame) {
        touch.TouchDown(1, {900, 400});
        touch.TouchDown(2, {1000, 400});
        for (int frame = 0; frame < 4; ++frame) {
            touch.TouchMove(2, {1000 + pixelsPerFrame * static_cast<float>(frame), 400});
            player.Step();
        }
        touch.TouchUp(1);
        touch.TouchUp(2);
    }

    // Declared before touch, which refers into it and is initialised after it.
    Player player{{.phone = true}};
    SimulatedInput& touch = player.Device().input;
};

TEST_F(Phone, ReadsItsPackageAndKeepsClearOfTheNotch) {
    EXPECT_TRUE(player.Sees("1560"));
    player.Device().display.size = {2400, 1080};
    player.Device().display.safeArea = Rect{100, 0, 2300, 1080};
    // On a phone the picture is centred in the safe area: 100 + (2300 - 1920) / 2 = 290. The pad
    // stands beside it, 30 pixels in from the safe area's edge at 100.
    EXPECT_EQ(player.Step().Node("panels")->ScreenRect(), (Rect{290, 0, 1920, 1080}));
    EXPECT_EQ(player.Node("touchPad")->ScreenRect().x, 130);
}

TEST_F(Phone, IsTurnedBackToTheLastLandscapeSide) {
    SimulatedDisplay& display = player.Device().display;
    for (const auto& [quarterTurns, side] :
         {std::pair{3, Orientation::LandscapeRight}, std::pair{1, Orientation::LandscapeLeft}}) {
        player.Device().phone.quarterTurns = quarterTurns;
        // The reading gets 0.3 seconds to be noticed and is then taken away, so the turn back from
        // portrait has to rely on the remembered side.
        player.Wait(0.3f).Device().phone.quarterTurns = std::nullopt;
        display.orientation = Orientation::Portrait;
        EXPECT_EQ(player.Wait(0.27f).Device().display.orientation, side) << quarterTurns;
    }
    // Without a reading of the rotation, the side the screen was turned to is followed.
    display.orientation = Orientation::LandscapeRight;
    // The last reading, 1, stood for LandscapeLeft. The later return to LandscapeRight shows that
    // the side seen on the screen has replaced it.
    EXPECT_EQ(player.Wait(0.3f).Device().display.orientation, Orientation::LandscapeRight);
    display.orientation = Orientation::Portrait;
    EXPECT_EQ(player.Wait(0.27f).Device().display.orientation, Orientation::LandscapeRight);
    display.orientation = Orientation::LandscapeLeft;
    player.Device().phone.quarterTurns = 3;
    display.size = {1080, 1920};
    EXPECT_EQ(player.Wait(0.27f).Device().display.orientation, Orientation::LandscapeRight)
        << "a screen narrower than it is high is no landscape";
    // Back from a pause the guard turns the screen at once to the side the device reads.
    display.size = {1920, 1080};
    player.Device().phone.quarterTurns = 1;
    touch.Resume();
    EXPECT_EQ(player.Step().Device().display.orientation, Orientation::LandscapeLeft);
}

TEST_F(Phone, OnScreenControlsDriveTheFacadeAndNeverMagnify) {
    const PlayerInputFacade& input = player.TheGame().input;
    touch.TouchDown(1, player.CentreOf("touchPad"));
    touch.TouchDown(2, player.CentreOf("touchSubmit"));
    player.Step();
    EXPECT_TRUE(input.SubmitPressedThisFrame());
    // A jump of 130 pixels in one frame is far quicker than a pinch needs, so it is the controls
    // under the fingers that prevent one. Zoomed() also runs the frame whose result ReadNavigate
    // then gives.
    touch.TouchMove(1, player.CentreOf("touchPad") - Vec2{130, 0});
    EXPECT_FALSE(Zoomed());
    EXPECT_EQ(input.ReadNavigate(), (Vec2{-1, 0}));
    touch.TouchMove(1, player.CentreOf("touchPad") - Vec2{0, 130});
    player.Step();
    EXPECT_EQ(input.ReadNavigate(), (Vec2{0, 1})) << "the knob pushed up";
    touch.TouchUp(1);
    touch.TouchUp(2);
    player.Step();
    EXPECT_TRUE(input.AllReleased());
    touch.TouchDown(2, player.CentreOf("touchSubmit"));
    touch.TouchUp(2);
    EXPECT_TRUE(player.Step().TheGame().input.SubmitPressedThisFrame()) << "a tap shorter than a frame";
    player.Step();
    player.Tap(player.CentreOf("touchCancel")).Tap(player.CentreOf("touchCancel"));
    EXPECT_FALSE(Zoomed());

    for (const auto& [shoulder, left] : {std::pair{"touchLeftShoulder", true}, {"touchRightShoulder", false}}) {
        touch.TouchDown(1, player.CentreOf(shoulder));
        player.Step();
        EXPECT_EQ(std::pair(input.LeftShoulderIsPressed(), input.RightShoulderIsPressed()), std::pair(left, !left))
            << shoulder;
        touch.TouchUp(1);
        player.Step();
    }
}

TEST_F(Phone, AZoomLetsGoOfAShoulderWhoseFingerSlidOffIt) {
    const PlayerInputFacade& input = player.TheGame().input;
    for (const auto& [shoulder, held] : {std::pair{"touchLeftShoulder", &PlayerInputFacade::LeftShoulderIsPressed},
                                         {"touchRightShoulder", &PlayerInputFacade::RightShoulderIsPressed}}) {
        touch.TouchDown(2, player.CentreOf(shoulder));
        player.Step();
        // The finger leaves the button but not the glass, and the shoulder stays held. It is let
        // go when the other finger widens the gap from 100 to 130 pixels and makes a pinch.
        touch.TouchMove(2, {1000, 400});
        player.Step(2);
        ASSERT_TRUE((input.*held)()) << shoulder << " is held until its finger lifts";
        touch.TouchDown(1, {900, 400});
        for (int frame = 0; frame < 4; ++frame) {
            touch.TouchMove(1, {900 - 10.0f * static_cast<float>(frame), 400});
            player.Step();
        }
        ASSERT_TRUE(Zoomed()) << shoulder;
        EXPECT_FALSE((input.*held)()) << shoulder;
        touch.TouchUp(1);
        touch.TouchUp(2);
        player.TheGame().magnifier.ExitZoomMode();
        player.Wait(0.5f);
    }
}

TEST_F(Phone, ADoubleTapMagnifiesAroundItselfAndAnotherReturns) {
    // Taps 60 pixels apart are no double tap. The 0.4 seconds after them keep the last one from
    // pairing with the next tap, which is 30 pixels from it.
    player.Tap({480, 270}).Tap({540, 270});
    EXPECT_FALSE(Zoomed());
    player.Wait(0.4f).Tap({510, 270}).Tap({480, 270});
    ASSERT_TRUE(Zoomed());
    EXPECT_FALSE(player.IsVisible("touchPad"));
    // The picture grows to 1.5 times 1920 by 1080 and the second tap's point stays in place: 480 -
    // 480 * 1.5 = -240 and 270 - 270 * 1.5 = -135.
    EXPECT_EQ(player.Node("ZoomImage")->ScreenRect(), (Rect{-240, -135, 2880, 1620}));

    touch.TouchDown(1, {500, 500});
    // The first 5 pixels are slack and move nothing. The next 20 move the picture by 20, to -220,
    // so the slack is not made up later. The last 975 would carry it to 755, but its left edge
    // stops at the screen's, at 0.
    for (const auto& [x, left] : {std::pair(505.0f, -240.0f), {525.0f, -220.0f}, {1500.0f, 0.0f}}) {
        player.Step();
        touch.TouchMove(1, {x, 500});
        EXPECT_EQ(player.Step().Node("ZoomImage")->ScreenRect().x, left);
    }
    player.Wait(0.3f);
    touch.TouchUp(1);
    player.Step(3).Tap({500, 500}).Tap({500, 500});
    EXPECT_TRUE(Zoomed()) << "taps just after a drag, however long, are its end, not a double tap";

    player.Wait(0.4f).Tap({500, 500}).Tap({500, 500}).Tap({500, 500}).Tap({500, 500});
    EXPECT_FALSE(Zoomed());
    EXPECT_TRUE(player.IsVisible("touchPad"));
}

TEST_F(Phone, TheFingerLeftFromAPinchDragsTheStillAndNotTheListBeneathIt) {
    player.Open("Title").Submit(2).WaitFor("slots");
    const auto list = player.Node("slots")->Parent().As<ui::ScrollView>();
    // A list too short to scroll would stay at 0 whatever the finger did, and the last check would
    // prove nothing.
    ASSERT_GT(list->MaxScroll(), 0);
    const Vec2 start = list->ScreenRect().Centre();
    touch.TouchDown(1, start);
    touch.TouchDown(2, start + Vec2{100, 0});
    player.Step();
    touch.TouchMove(2, start + Vec2{120, 0});
    ASSERT_TRUE(Zoomed());
    touch.TouchUp(2);
    const float stillTop = player.Step(2).Node("ZoomImage")->ScreenRect().y;
    for (int frame = 1; frame <= 10; ++frame) {
        touch.TouchMove(1, start - Vec2{0, 20.0f * static_cast<float>(frame)});
        player.Step();
    }
    touch.TouchUp(1);
    EXPECT_LT(player.Step().Node("ZoomImage")->ScreenRect().y, stillTop);
    EXPECT_EQ(list->Scroll(), 0);
}

TEST_F(Phone, TwoQuickTapsOnAVolumeSliderSetTheVolumeAndDoNotMagnify) {
    player.Open("Title").Tap(player.CentreOf("configButton")).WaitFor("bgmSlider");
    const Rect slider = player.Node("bgmSlider")->ScreenRect();
    const Vec2 quarter{slider.x + slider.width / 4, slider.y + slider.height / 2};
    player.Tap(quarter).Tap(quarter);
    EXPECT_FALSE(Zoomed());
    EXPECT_NEAR(player.Node<ui::Slider>("bgmSlider")->Value(), 0.25f, 0.02f);
}

TEST_F(Phone, TheMagnifiedPictureKeepsUnderTheFingerOnAnySizeOfScreen) {
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{2560, 1440}}) {
        player.Device().display.size = screen;
        player.Device().display.safeArea = Rect::At({}, screen);
        player.Wait(0.4f).Tap(screen / 2).Tap(screen / 2);
        ASSERT_TRUE(Zoomed()) << screen.x;
        const float left = player.Node("ZoomImage")->ScreenRect().x;
        touch.TouchDown(1, screen / 2);
        player.Step();
        touch.TouchMove(1, screen / 2 + Vec2{20, 0});
        player.Step();
        touch.TouchMove(1, screen / 2 + Vec2{120, 0});
        // The drag counts in screen pixels at either size: 20 + 100 = 120. Magnified around the
        // middle, the picture starts at a quarter of the width to the left, -320 or -640, so its
        // edge does not stop the move.
        EXPECT_NEAR(player.Step().Node("ZoomImage")->ScreenRect().x, left + 120, 1) << screen.x;
        touch.TouchUp(1);
        player.TheGame().magnifier.ExitZoomMode();
    }
}

TEST_F(Phone, OnlyAQuickSpreadIsAPinch) {
    // At 7 pixels a frame the gap reaches 121 and the spread is too slow; at 10, further down, it
    // reaches 130 and magnifies.
    Spread(7);
    EXPECT_FALSE(Zoomed());
    // Nor one whose second finger holds a button.
    touch.TouchDown(1, {900, 400});
    touch.TouchDown(2, player.CentreOf("touchSubmit"));
    for (int frame = 0; frame < 4; ++frame) {
        touch.TouchMove(1, {900 - 10.0f * static_cast<float>(frame), 400});
        player.Step();
    }
    touch.TouchUp(1);
    touch.TouchUp(2);
    EXPECT_FALSE(Zoomed());
    Spread(10);
    EXPECT_TRUE(Zoomed());
}

}  // namespace
}  // namespace gorvane::testing
