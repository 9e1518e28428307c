/*
 * Drives the desktop layer through the real SDL, with its dummy video and audio drivers in place
 * of a screen and a sound device. The input tests queue SDL events or move virtual pads, and one
 * Poll of the pump then gives the state of one frame. The others build a whole Desktop, a Mixer,
 * Pictures or an Offscreen painter over files on disk and read the outcome from SDL, the log or
 * the painted pixels. Driver hints, controller mappings and environment variables hold for the
 * whole process, so hints are set before the objects that start SDL, and changed variables are put
 * back.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/media_header.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/event_pump.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/offscreen.h"
#include "platform/ui/pictures.h"
#include "support/folders.h"
#include "support/heap.h"
#include "support/log_capture.h"

namespace gorvane::testing {
namespace {

/// The desktop's own window and event pump, on SDL's windowless video driver.
class DesktopInput : public ::testing::Test {
protected:
    // Runs once, before the first test's window and mixer are built. SDL picks a driver when its
    // subsystem starts, so hints given later would come too late.
    static void SetUpTestSuite() {
        // Above any driver that the desktop's environment names.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The windowless window never has the focus, without which SDL holds back the pads.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }
    // Runs before the fixture's members are destroyed, while the window and the pump still exist.
    void TearDown() override {
        for (const int index : pads) SDL_JoystickDetachVirtual(index);
    }

    /// A key at the place of `code` on an English keyboard, which the layout may name `letter`.
    InputState Push(Uint32 type, SDL_Scancode code, SDL_Keycode letter = SDLK_UNKNOWN, bool repeat = false) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat;
        event.key.keysym.scancode = code;
        event.key.keysym.sym = letter;
        // A pushed event does not touch SDL's own table of held keys, so what these tests see as
        // held is what the pump gathered from events.
        SDL_PushEvent(&event);
        // One call is one frame: `pressed` tells what went down in it, `held` what is still down
        // at its end.
        return pump.Poll();
    }

    /// A pad that the system reports as a game controller, plugged in now.
    SDL_Joystick* PlugInPad() {
        // SDL refuses a description whose version is not filled in.
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // As many axes and buttons as SDL's controller lists have, so the tests can use constants
        // such as SDL_CONTROLLER_BUTTON_A directly as button numbers.
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        const int index = SDL_JoystickAttachVirtualEx(&description);
        EXPECT_GE(index, 0) << SDL_GetError();
        pads.push_back(index);
        // The test's own handle, through which it sets buttons and axes. Unplug closes it.
        return SDL_JoystickOpen(index);
    }

    /// A joystick with a hat and a few buttons, which the system does not know as a game controller.
    SDL_Joystick* PlugInJoystick(const char* name) {
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        // With the controller type SDL makes up a mapping for a virtual pad; with this one the
        // device stays a plain joystick.
        description.type = SDL_JOYSTICK_TYPE_UNKNOWN;
        description.naxes = 2;
        description.nbuttons = 8;
        description.nhats = 1;
        description.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&description);
        EXPECT_GE(index, 0) << SDL_GetError();
        pads.push_back(index);
        return SDL_JoystickOpen(index);
    }

    void Unplug(SDL_Joystick* pad) {
        // The id has to be read before the close, after which the pointer may no longer be used.
        // It finds the device again because it stays the same, while device indices shift as
        // others come and go.
        const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
        SDL_JoystickClose(pad);
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
        }
        // Keeps TearDown from detaching an index that is gone or has passed to another device. It
        // forgets all pads, so a test that plugs in two has to unplug the second itself.
        pads.clear();
    }

    // Declaration order matters from here on: the window is built with the fonts and the pump with
    // the window and the mixer, and destruction runs the other way round.
    sdl::Fonts fonts{sdl::ProgramFolder() / "fonts"};
    sdl::Window window{"Gorvane", {}, fonts};
    FileSystem files;
    sdl::Mixer sound{files, {}};
    sdl::EventPump pump{window, sound};
    std::vector<int> pads;
};

TEST_F(DesktopInput, KeysCountByTheirPlaceAndOtherKeysAreHeldUntilTheLastGoesUp) {
    EXPECT_TRUE(Push(SDL_KEYDOWN, SDL_SCANCODE_W).pressed.Has(Key::W));
    const InputState repeated = Push(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_UNKNOWN, true);
    EXPECT_FALSE(repeated.pressed.Has(Key::W)) << "a key held down presses once";
    EXPECT_TRUE(repeated.held.Has(Key::W));
    // Another key's event must not disturb W.
    EXPECT_TRUE(Push(SDL_KEYDOWN, SDL_SCANCODE_RETURN).held.Has(Key::W));
    EXPECT_FALSE(Push(SDL_KEYUP, SDL_SCANCODE_W).held.Has(Key::W));

    EXPECT_TRUE(Push(SDL_KEYDOWN, SDL_SCANCODE_M).pressed.Has(Key::OtherKey));
    // M and N share one Key. The second still counts as a press while the first is down, and the
    // shared key is let go only when both are up.
    EXPECT_TRUE(Push(SDL_KEYDOWN, SDL_SCANCODE_N).pressed.Has(Key::OtherKey));
    EXPECT_TRUE(Push(SDL_KEYUP, SDL_SCANCODE_M).held.Has(Key::OtherKey));
    EXPECT_FALSE(Push(SDL_KEYUP, SDL_SCANCODE_N).held.Has(Key::OtherKey));

    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    EXPECT_TRUE(pump.Poll().quitRequested);
}

TEST_F(DesktopInput, TheWindowIsNeverMadeSmallerThanTheLayoutsFit) {
    window.EnterWindow({100, 40});
    EXPECT_EQ(window.Size(), (Vec2{320, 180}));
    // The sides are limited apart: the width of 1000 is kept while the height of 100 is raised to
    // 180.
    window.EnterWindow({1000, 100});
    EXPECT_EQ(window.Size(), (Vec2{1000, 180}));
}

TEST_F(DesktopInput, ALetterKeyCountsByTheLetterItsLayoutPutsOnIt) {
    // `place` is where the key sits and `letter` what the layout prints there. A Latin letter the
    // game uses counts wherever it lies, and another Latin letter or a comma is OtherKey even at
    // W's place. The Russian key gives ц (0x446), which is not Latin, so there the place decides
    // and it counts as W.
    const struct {
        const char* layout;
        SDL_Scancode place;
        SDL_Keycode letter;
        Key key;
    } cases[] = {
        {"French Z", SDL_SCANCODE_W, SDLK_z, Key::Z}, {"French W", SDL_SCANCODE_Z, SDLK_w, Key::W},
        {"French Q", SDL_SCANCODE_A, SDLK_q, Key::Q}, {"French A", SDL_SCANCODE_Q, SDLK_a, Key::A},
        {"German Z", SDL_SCANCODE_Y, SDLK_z, Key::Z}, {"German Y", SDL_SCANCODE_Z, SDLK_y, Key::OtherKey},
        {"Russian", SDL_SCANCODE_W, 0x446, Key::W},   {"Dvorak comma", SDL_SCANCODE_W, SDLK_COMMA, Key::OtherKey},
        {"Dvorak E", SDL_SCANCODE_D, SDLK_e, Key::E}, {"English Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, Key::Enter},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.layout);
        EXPECT_TRUE(Push(SDL_KEYDOWN, each.place, each.letter).pressed.Has(each.key));
        // The release must find the same Key as the press, which also leaves nothing held for the
        // next case.
        EXPECT_FALSE(Push(SDL_KEYUP, each.place, each.letter).held.Has(each.key));
    }

    // Switching from English to French while W is held lets go of W, not of Z.
    EXPECT_TRUE(Push(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_w).held.Has(Key::W));
    // The release brings the same place but another letter. The pump has to match it to what that
    // place pressed; judged anew by its letter it would release Z and leave W held.
    EXPECT_FALSE(Push(SDL_KEYUP, SDL_SCANCODE_W, SDLK_z).held.Has(Key::W));
}

TEST_F(DesktopInput, AnInputMethodsLongCompositionShowsWhole) {
    // Without the hint SDL cuts a composition to 32 bytes, or sends it in pieces.
    EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, SDL_FALSE));
    // Thirteen kana of three bytes each make 39 bytes in UTF-8, more than the 32 a plain editing
    // event has room for.
    const std::string reading = "はせくらろくえもんつねなが";
    SDL_Event event{.type = SDL_TEXTEDITING_EXT};
    // The text of an extended event belongs to whoever takes the event off the queue and is
    // released with SDL_free, so it has to come from SDL's allocator.
    event.editExt.text = SDL_strdup(reading.c_str());
    SDL_PushEvent(&event);
    EXPECT_EQ(pump.Poll().composition, reading);
}

TEST_F(DesktopInput, AnInputMethodsReadingHoldsTheKeysUntilItIsCommittedOrTheFieldCloses) {
    // Sends the plain event, whose text lies in a fixed array inside it. SDL_strlcpy cuts at its
    // size and always ends the string.
    const auto compose = [&](const char* reading) {
        SDL_Event event{.type = SDL_TEXTEDITING};
        SDL_strlcpy(event.edit.text, reading, sizeof event.edit.text);
        SDL_PushEvent(&event);
        return pump.Poll();
    };
    // A rectangle opens text entry; std::nullopt, further down, closes it.
    pump.SetTextEntry(Rect{0, 0, 200, 40});
    EXPECT_EQ(compose("はせ").composition, "はせ");
    EXPECT_THAT(Push(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE).edits, ::testing::IsEmpty()) << "the key is the reading's";
    // Released so that the next Backspace is a new press rather than a key held down.
    Push(SDL_KEYUP, SDL_SCANCODE_BACKSPACE);

    // Committed text comes as an event of its own, and no empty editing event follows here. The
    // pump has to end the composition on the commit itself.
    SDL_Event commit{.type = SDL_TEXTINPUT};
    SDL_strlcpy(commit.text.text, "支倉", sizeof commit.text.text);
    SDL_PushEvent(&commit);
    const InputState committed = pump.Poll();
    EXPECT_EQ(committed.composition, "");
    // Has to stop on a wrong count, since the next line reads the first edit.
    ASSERT_EQ(committed.edits.size(), 1);
    EXPECT_EQ(committed.edits[0].text, "支倉");
    EXPECT_EQ(Push(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE).edits.size(), 1) << "the key is the field's again";
    Push(SDL_KEYUP, SDL_SCANCODE_BACKSPACE);

    compose("つね");
    // No event tells that the reading was dropped, so closing the field must clear it.
    pump.SetTextEntry(std::nullopt);
    EXPECT_EQ(pump.Poll().composition, "") << "a reading left when the field closed would hold the keys the next time";
}

TEST_F(DesktopInput, LosingTheFocusLetsGoOfTheMouse) {
    SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}};
    SDL_PushEvent(&press);
    EXPECT_TRUE(pump.Poll().held.Has(Key::MouseLeft));

    SDL_Event lost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    // The release happens over another window and never reaches this one, so no button-up event is
    // sent. The pump has to let go by itself.
    SDL_PushEvent(&lost);
    const InputState frame = pump.Poll();
    EXPECT_FALSE(frame.held.Has(Key::MouseLeft));
    EXPECT_TRUE(frame.mouse.ended && frame.mouse.cancelled);
    // The cancelled mark lasts for one frame only; otherwise the same press would be cancelled
    // again and again.
    EXPECT_FALSE(pump.Poll().mouse.cancelled);
}

TEST_F(DesktopInput, AFingerOrTheMouseIsOnePointerThoughSdlImitatesItWithTheOther) {
    // One hand on each device, each with the imitation that SDL makes of it when the environment asks.
    const SDL_Event finger{.tfinger = {.type = SDL_FINGERDOWN, .touchId = 3, .fingerId = 1, .x = 0.5f, .y = 0.5f}};
    const SDL_Event fingerUp{.tfinger = {.type = SDL_FINGERUP, .touchId = 3, .fingerId = 1, .x = 0.5f, .y = 0.5f}};
    // SDL marks its imitations: a mouse event made from a finger has the mouse id
    // SDL_TOUCH_MOUSEID, and a finger event made from the mouse has the touch id
    // SDL_MOUSE_TOUCHID. These marks are what tells them from real input.
    const SDL_Event mouseOfFinger{
        .button = {
            .type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}};
    const SDL_Event mouse{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}};
    const SDL_Event mouseUp{.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED}};
    const SDL_Event fingerOfMouse{
        .tfinger = {.type = SDL_FINGERDOWN, .touchId = SDL_MOUSE_TOUCHID, .x = 0.5f, .y = 0.5f}};
    const struct {
        SDL_Event real, imitation, realUp;
        bool mouseHeld;
        std::size_t fingers;
    } cases[] = {{finger, mouseOfFinger, fingerUp, false, 1}, {mouse, fingerOfMouse, mouseUp, true, 0}};
    // Only the real pointer is lifted afterwards. An imitation that had been counted would stay
    // down and show in the next case.
    for (auto [real, imitation, realUp, mouseHeld, fingers] : cases) {
        SDL_PushEvent(&real);
        SDL_PushEvent(&imitation);
        const InputState frame = pump.Poll();
        EXPECT_EQ(frame.held.Has(Key::MouseLeft), mouseHeld) << mouseHeld;
        EXPECT_EQ(frame.touches.size(), fingers) << mouseHeld;
        SDL_PushEvent(&realUp);
        pump.Poll();
        // A second frame after the lift, so that nothing of the finger is left when the mouse's
        // case begins.
        pump.Poll();
    }
    const Vec2 mouseAt = pump.Poll().mouse.position;
    SDL_Event motionOfFinger{.motion = {.type = SDL_MOUSEMOTION, .which = SDL_TOUCH_MOUSEID, .x = 300, .y = 200}};
    SDL_PushEvent(&motionOfFinger);
    EXPECT_EQ(pump.Poll().mouse.position, mouseAt) << "a finger that slides does not take the mouse along";
}

TEST_F(DesktopInput, APadWorksWhenPluggedInAndAgainAfterBeingPulledOut) {
    // The second round plugs in a new device with a new instance id, so the pump has to drop the
    // old one and open the next.
    for (int plugging = 0; plugging < 2; ++plugging) {
        SCOPED_TRACE(plugging);
        SDL_Joystick* pad = PlugInPad();
        // Lets the pump see the new pad before its state changes.
        pump.Poll();
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        // SDL's vertical axis grows downwards, so its minimum is the stick pushed up, which the
        // pump reports as +1.
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
        const InputState pushed = pump.Poll();
        EXPECT_TRUE(pushed.pressed.Has(Key::PadSouth));
        EXPECT_NEAR(pushed.stick.y, 1, 0.01f);

        Unplug(pad);
        // Neither the button nor the stick was let go before the pad went, so its removal has to
        // release both.
        const InputState gone = pump.Poll();
        EXPECT_FALSE(gone.held.Has(Key::PadSouth));
        EXPECT_EQ(gone.stick, Vec2());
    }
}

TEST_F(DesktopInput, AJoystickThatIsNoKnownGamepadIsNamedWithTheMappingThatMakesItHeard) {
    // SDL keeps a mapping for the whole process, so each run of the test names its pad anew.
    static int runs = 0;
    const std::string name = std::to_string(++runs) + " Cheap Pad";
    const LogCapture log;
    SDL_Joystick* stick = PlugInJoystick(name.c_str());
    SDL_JoystickSetVirtualButton(stick, 0, SDL_PRESSED);
    // The button is down but cannot be read as a gamepad's, so nothing is held. What comes out of
    // this frame is one line in the log.
    EXPECT_TRUE(pump.Poll().held.Empty());
    ASSERT_EQ(log.problems.size(), 1);
    const std::string& word = log.problems[0];
    EXPECT_THAT(word, ::testing::HasSubstr("SDL_GAMECONTROLLERCONFIG"));

    // The message ends with a quoted mapping whose last character is a comma. The search backwards
    // starts one before the closing quote and so stops at the opening one; without the comma and
    // quote the test ends at the next line.
    const std::size_t begins = word.find(",\"") == word.npos ? word.npos : word.rfind('"', word.size() - 2);
    ASSERT_NE(begins, word.npos) << word;
    // In a message of 20 characters with the opening quote at 10, this takes 20 - 10 - 2 = 8
    // characters, 11 to 18, and leaves out both quotes. The buttons and axes are then added, as a
    // player would complete the mapping.
    const std::string mapping = word.substr(begins + 1, word.size() - begins - 2) + "a:b0,b:b1,leftx:a0,lefty:a1,";
    EXPECT_THAT(mapping, ::testing::HasSubstr("," + name + ","));
    // SDL answers 1 for a mapping it did not have, 0 when it replaces one and -1 for an error.
    ASSERT_EQ(SDL_GameControllerAddMapping(mapping.c_str()), 1) << SDL_GetError();
    Unplug(stick);

    // Plugged in anew, the same kind of device is now opened through the mapping, where button 0
    // is A.
    stick = PlugInJoystick(name.c_str());
    pump.Poll();
    SDL_JoystickSetVirtualButton(stick, 0, SDL_PRESSED);
    EXPECT_TRUE(pump.Poll().pressed.Has(Key::PadSouth)) << "mapped by " << mapping;
    EXPECT_EQ(log.problems.size(), 1) << "a pad the system knows is heard and needs no word";
    Unplug(stick);
}

TEST_F(DesktopInput, AStickPushedAndLetBackWithinAFrameIsPushedForThatFrame) {
    SDL_Joystick* pad = PlugInPad();
    pump.Poll();
    // Queues the motion directly. Setting the virtual axis three times before a frame would leave
    // SDL only the last position to report, and the push would be lost.
    const auto move = [&](SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event motion{.caxis = {.type = SDL_CONTROLLERAXISMOTION,
                                   .which = SDL_JoystickInstanceID(pad),
                                   .axis = static_cast<Uint8>(axis),
                                   .value = value}};
        SDL_PushEvent(&motion);
    };
    // Full, a quarter and back to rest, all before one Poll. The frame must answer with the
    // furthest of them, which is -1 since SDL's maximum points down.
    move(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX);
    move(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX / 4);
    move(SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_NEAR(pump.Poll().stick.y, -1, 0.01f) << "pulled towards the player";
    EXPECT_EQ(pump.Poll().stick, Vec2());
    EXPECT_EQ(pump.Poll().stick, Vec2()) << "the push is over once it has been seen";

    // From here on the axis itself is moved, one position a frame.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    EXPECT_NEAR(pump.Poll().stick.x, 1, 0.01f);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(pump.Poll().stick, Vec2()) << "a stick let go of is at rest at once";
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX / 8);
    EXPECT_EQ(pump.Poll().stick, Vec2()) << "and so is a worn one that comes back a little off its centre";
    // A sixth on both axes puts the stick about 0.24 from its centre, further than either axis
    // alone, and it must still read as rest.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX / 6);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN / 6);
    EXPECT_EQ(pump.Poll().stick, Vec2()) << "or off it on both axes at once, as far as a new pad's stick may rest";
    // The horizontal axis still stands at a sixth. A vertical third has to come through as more
    // than 0.3, so the resting range may not be taken off the value in full.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN / 3);
    EXPECT_GT(pump.Poll().stick.y, 0.3f) << "a light push beyond it is heard";
}

TEST_F(DesktopInput, AButtonStaysDownWhileAnotherPadOrAnotherOfItsButtonsHoldsIt) {
    SDL_Joystick* one = PlugInPad();
    SDL_Joystick* two = PlugInPad();
    pump.Poll();
    // Polls after every change, so each one is a frame of its own.
    const auto set = [&](SDL_Joystick* pad, SDL_GameControllerButton button, Uint8 state) {
        SDL_JoystickSetVirtualButton(pad, button, state);
        return pump.Poll();
    };

    set(one, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // The second pad's press is news even while the first pad holds the same Key.
    EXPECT_TRUE(set(two, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED).pressed.Has(Key::PadSouth));
    EXPECT_TRUE(set(two, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED).held.Has(Key::PadSouth));
    EXPECT_FALSE(set(one, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED).held.Has(Key::PadSouth));

    set(one, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    // Start and Back share a Key on one pad, so a hold is counted by pad and button and not by Key
    // alone.
    EXPECT_TRUE(set(one, SDL_CONTROLLER_BUTTON_BACK, SDL_PRESSED).pressed.Has(Key::OtherPadButton));
    EXPECT_TRUE(set(one, SDL_CONTROLLER_BUTTON_BACK, SDL_RELEASED).held.Has(Key::OtherPadButton));
    set(two, SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_PRESSED);
    // Pad one goes with Start still down. Its hold ends with it, while the stick button of pad two
    // keeps the Key held.
    Unplug(one);
    EXPECT_TRUE(pump.Poll().held.Has(Key::OtherPadButton));
    EXPECT_FALSE(set(two, SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_RELEASED).held.Has(Key::OtherPadButton));
    Unplug(two);
}

TEST_F(DesktopInput, ATriggerIsAButtonPressedOncePulledHalfWay) {
    SDL_Joystick* pad = PlugInPad();
    pump.Poll();
    // Turns a share of the travel into the raw axis value: 0.45 becomes -3277 and 0.55 becomes
    // 3276, on either side of the middle.
    const auto pull = [&](double travel) {
        // The system reports a trigger at rest as the axis at its lowest.
        const double raw = SDL_JOYSTICK_AXIS_MIN + travel * (SDL_JOYSTICK_AXIS_MAX - SDL_JOYSTICK_AXIS_MIN);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, static_cast<Sint16>(raw));
        return pump.Poll();
    };
    EXPECT_TRUE(pull(0.45).held.Empty());
    EXPECT_TRUE(pull(0.55).pressed.Has(Key::OtherPadButton));
    // The same 0.45 that did not press from rest does not release either. Pressing and releasing
    // have different thresholds, so a finger wavering about the middle does not press over and
    // over.
    const InputState easedOff = pull(0.45);
    EXPECT_TRUE(easedOff.held.Has(Key::OtherPadButton));
    EXPECT_TRUE(easedOff.pressed.Empty());
    EXPECT_TRUE(pull(0.3).held.Empty());

    pull(1);
    // Pulled out with the trigger down, the pad must leave nothing held.
    Unplug(pad);
    EXPECT_TRUE(pump.Poll().held.Empty());
}

/// SDL's silent audio driver, above any that the environment names: a sound server would leave its folder behind.
void SilenceTheSound() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

/// SDL's windowless video driver and its silent audio, as a whole desktop of the game is tested on.
void UseWindowlessDrivers() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SilenceTheSound();
}

/// The game, with a user folder of its own name.
sdl::Desktop::Application TestApplication() {
    return {.title = "Gorvane", .id = "gorvane-test", .icon = "Images/UI/window_icon.png"};
}

/// Sets an environment variable for as long as it lives.
class Setting {
public:
    // Keeps the variable's name as a pointer, so that string has to outlive the object; literals
    // do. The old value is copied before setenv, which may overwrite what getenv pointed to.
    Setting(const char* variable, const std::string& value) : name(variable) {
        if (const char* old = std::getenv(variable)) before = old;
        setenv(variable, value.c_str(), 1);
    }
    // A variable that was not set before is removed again, not left empty, since a program can
    // tell the two apart.
    ~Setting() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }
    // A copy would put the old value back a second time.
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    const char* name;
    std::optional<std::string> before;
};

TEST(DesktopFolders, AnEmptyDataHomeKeepsTheSavesInTheHomeFolder) {
    UseWindowlessDrivers();
    // Declared first and so destroyed last: the desktop is gone and the variables are restored
    // before the folder is deleted.
    const TemporaryFolder home;
    // Set but empty, which has to count as not set.
    const Setting dataHome("XDG_DATA_HOME", "");
    const Setting homeFolder("HOME", home.Root().string());
    // In place before the desktop is built, so that a problem during its start is caught.
    const LogCapture log;
    sdl::Desktop desktop(TestApplication());
    EXPECT_EQ(desktop.AsHost().userFolder, home / ".local/share/gorvane-test");
    EXPECT_TRUE(std::filesystem::exists(home / ".local/share/gorvane-test/debug.log"));
    EXPECT_THAT(log.problems, ::testing::IsEmpty());
}

TEST(DesktopAllocator, TheGameGivesAFreedBlockOfAPicturesSizeBackToTheSystem) {
    if (!kTunableHeap) GTEST_SKIP() << "only glibc's own allocator is tuned";
    // The child starts as a new process, without the blocks that earlier tests left in this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The inner block destroys the desktop, then its settings and folder, before the heap is
    // looked at. A problem goes to stderr, where a failing test shows it, and turns the exit code
    // to 1.
    EXPECT_EXIT(
        {
            UseWindowlessDrivers();
            {
                const TemporaryFolder home;
                const Setting dataHome("XDG_DATA_HOME", home.Root().string());
                // Let go before the heap is weighed, with the faces and pictures it freed, and with no thread of
                // its own still taking and freeing blocks.
                sdl::Desktop{TestApplication()};
            }
            const std::string problem = WhereAFaceStays();
            std::fputs(problem.c_str(), stderr);
            std::_Exit(problem.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

/// Which window the mixer's shutdown saw: none when the window had already closed.
Uint32 quittingWindow = 0;
// Empty until the mixer's shutdown calls back, which tells "never called" apart from "window
// gone". Both values live outside the test because the callbacks are plain function pointers and
// cannot capture.
std::optional<bool> windowOpenWhenTheSoundClosed;

TEST(DesktopQuit, TheWindowClosesBeforeTheSoundIsShutDown) {
    UseWindowlessDrivers();
    const TemporaryFolder home;
    const Setting dataHome("XDG_DATA_HOME", home.Root().string());
    auto desktop = std::make_unique<sdl::Desktop>(TestApplication());
    // The desktop is not asked for its window here, so the ids are tried in turn. SDL uses 0 for
    // no window.
    for (Uint32 id = 1; id < 1000; ++id) {
        if (SDL_GetWindowFromID(id)) quittingWindow = id;
    }
    ASSERT_NE(quittingWindow, 0u);
    // Closing the sound device waits for its last buffers to play out, which a player who quit need not watch.
    ASSERT_NE(
        Mix_RegisterEffect(
            MIX_CHANNEL_POST, [](int, void*, int, void*) {},
            [](int, void*) { windowOpenWhenTheSoundClosed = SDL_GetWindowFromID(quittingWindow) != nullptr; }, nullptr),
        0)
        << Mix_GetError();
    // Closing the device makes SDL_mixer remove its effects and call the finishing function
    // registered above. That is the moment at which the window is looked for.
    desktop.reset();
    // Without a call there is no order to judge, and reading the empty optional would be
    // undefined.
    ASSERT_TRUE(windowOpenWhenTheSoundClosed.has_value());
    EXPECT_FALSE(*windowOpenWhenTheSoundClosed);
}

TEST(DesktopFatalError, TheReasonTheGameStoppedIsInTheLogToo) {
    // With no display to show the box on, as when the game is started without a desktop.
    const Setting display("DISPLAY", "");
    const TemporaryFolder home;
    log::Open(home / "debug.log");
    // An earlier line, to show that the fatal report is added after what the log already has.
    log::Info("[Scene] loaded Title");
    ::testing::internal::CaptureStderr();
    // It returns to its caller, so the log and standard error can be read afterwards in this same
    // process.
    sdl::ReportFatalError("Gorvane", "Cannot open the font fonts/text.ttf: No such file or directory");
    EXPECT_THAT(home.Read("debug.log"), ::testing::ContainsRegex("loaded Title\n.*\\[error\\] \\[Fatal\\] Cannot "
                                                                 "open the font fonts/text.ttf: No such file"));
    // Once on standard error, where a player who started the game from a terminal reads it.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Gorvane: Cannot open the font fonts/text.ttf: No such file or directory\n");
}

TEST(DesktopFolders, SavesLieUnderAnAbsoluteDataHomeElseUnderTheHomeFolder) {
    EXPECT_EQ(sdl::DataHome("/data/me", "/home/me"), Path("/data/me"));
    EXPECT_EQ(sdl::DataHome("", "/home/me"), Path("/home/me/.local/share"));
    // A relative data home is passed over as if it were empty. A relative home folder is no
    // better, so the last case is left with an empty path.
    EXPECT_EQ(sdl::DataHome("saves", "/home/me"), Path("/home/me/.local/share"));
    EXPECT_EQ(sdl::DataHome("/ホーム/it's $me", ""), Path("/ホーム/it's $me"));
    EXPECT_EQ(sdl::DataHome("", "home"), Path());
}

/// The real disk, counting the bytes it hands over.
struct CountingDisk : FileSystem {
    // Both ways of reading pass through Counted, so a whole read cannot slip past the total.
    std::string Read(const Path& file) override { return Counted(FileSystem::Read(file)); }
    std::string ReadStart(const Path& file, std::size_t most) override {
        return Counted(FileSystem::ReadStart(file, most));
    }
    std::string Counted(std::string bytes) {
        read += bytes.size();
        return bytes;
    }
    // Bytes handed over since this disk was made. The tests make a new one for each picture and
    // compare it with a quarter of the file's size.
    std::size_t read = 0;
};

TEST(DesktopPictures, ASizeIsLearntFromTheHeaderWithoutReadingTheWholeFile) {
    const TemporaryFolder folder;
    const std::string backdrop = folder.Read(SourceFolder() / "data/Images/Backdrops/title.jpg");
    folder.Write("backdrop.jpg", backdrop);
    // Metadata longer than a first read, between the start of the file and its frame header.
    const std::string metadata = std::string("\xFF\xE1\x20\x00", 4) + std::string(0x2000 - 2, 'x');
    // Goes in right after the two-byte start marker. The declared length 0x2000 counts its own two
    // bytes, so 8190 bytes of filler make a segment of 8194 with its marker, all of which must be
    // passed over to reach the frame header.
    folder.Write("tagged.jpg", backdrop.substr(0, 2) + metadata + backdrop.substr(2));
    folder.Write("overlay.png", folder.Read(SourceFolder() / "data/Images/Backdrops/town_overlay.png"));
    for (const char* name : {"backdrop", "tagged", "overlay"}) {
        CountingDisk disk;
        ui::Pictures pictures(disk, folder.Root());
        const ui::Picture* picture = pictures.Load(name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->size, (Vec2{1920, 1080})) << name;
        EXPECT_LT(disk.read, std::filesystem::file_size(picture->file) / 4) << name;
    }
}

TEST(DesktopPictures, AFileThatIsNoPictureIsRefusedFromItsFirstBytes) {
    const TemporaryFolder folder;
    // A sound saved under a picture's name, as large as a backdrop.
    const std::string sound = folder.Read(SourceFolder() / "data/Audio/Effects/select.wav");
    std::string large;
    while (large.size() < (std::size_t{1} << 20)) large += sound;
    folder.Write("mistaken.png", large);
    CountingDisk disk;
    ui::Pictures pictures(disk, folder.Root());
    const LogCapture log;
    // The refusal is a null picture and one line in the log, not an exception.
    EXPECT_EQ(pictures.Load("mistaken"), nullptr);
    EXPECT_THAT(log.problems, ::testing::ElementsAre(::testing::HasSubstr("not a PNG or JPEG file")));
    EXPECT_LT(disk.read, large.size() / 4);
    // Asking for more than a file holds costs what it holds.
    EXPECT_EQ(FileSystem().ReadStart(folder / "mistaken.png", std::size_t{1} << 62), large);
}

TEST(DesktopPainter, APictureIsTintedAndMadeTranslucentByItsColour) {
    FileSystem files;
    ui::Pictures pictures(files, SourceFolder() / "data/Images/Backdrops");
    const ui::Picture* backdrop = pictures.Load("title");
    ASSERT_NE(backdrop, nullptr);
    sdl::Offscreen screen;
    // Draws the whole picture into a 40 by 40 screen and answers the colour of the middle point.
    const auto painted = [&](ui::Color color) {
        const ui::DrawList list = {{.target = {0, 0, 40, 40},
                                    .clip = {0, 0, 40, 40},
                                    .color = color,
                                    .picture = backdrop,
                                    .source = Rect::At({}, *backdrop->size)}};
        screen.Paint(list, {40, 40});
        return screen.PixelAt({20, 20});
    };
    const ui::Color whole = painted(ui::kWhite);
    // Were the point black, the halves below would compare nothing with nothing and pass whatever
    // the painter did.
    ASSERT_GT(whole.r + whole.g + whole.b, 0.3f) << "a part of the picture with something to see";
    const ui::Color half = painted({1, 1, 1, 0.5f});
    const ui::Color green = painted({0, 1, 0, 1});
    // The screen is black beneath, so half opacity halves every channel: 0.8 would come out as
    // 0.4. Green as the tint multiplies, which keeps the green channel and empties the other two.
    for (const auto& [seen, expected] : {std::pair{half.r, whole.r / 2},
                                         {half.g, whole.g / 2},
                                         {half.b, whole.b / 2},
                                         {green.r, 0.0f},
                                         {green.g, whole.g},
                                         {green.b, 0.0f}}) {
        // Two steps of an eight-bit channel leave room for rounding in the blend and in reading
        // the pixel back.
        EXPECT_NEAR(seen, expected, 2.0f / 255);
    }
    screen.ForgetPictures();
}

TEST(DesktopPainter, APictureThatCannotBeDecodedIsNamedOnceAndTheRestIsDrawn) {
    const TemporaryFolder folder;
    const std::string whole = folder.Read(SourceFolder() / "data/Images/UI/cursor_down.png");
    // Half of the file still holds the header with the size, so Load accepts it and the fault
    // shows only when the picture is decoded for painting.
    folder.Write("cut.png", whole.substr(0, whole.size() / 2));
    FileSystem files;
    ui::Pictures pictures(files, folder.Root());
    const ui::Picture* cut = pictures.Load("cut");
    ASSERT_NE(cut, nullptr);

    constexpr ui::Color kRed{1, 0, 0, 1};
    // The second item has no picture and is a plain red fill. It comes after the broken one, so it
    // shows that the list is carried on.
    const ui::DrawList list = {
        {.target = {0, 0, 10, 10}, .clip = {0, 0, 40, 40}, .color = ui::kWhite, .picture = cut, .source = {0, 0, 8, 8}},
        {.target = {20, 20, 10, 10}, .clip = {0, 0, 40, 40}, .color = kRed}};
    const LogCapture log;
    sdl::Offscreen screen;
    screen.Paint(list, {40, 40});
    // Painted again because a game paints the same list frame after frame, and the log must not
    // gain a line each time.
    screen.Paint(list, {40, 40});
    EXPECT_THAT(log.problems, ::testing::ElementsAre(::testing::HasSubstr("cut.png")));
    EXPECT_EQ(screen.PixelAt({25, 25}), kRed);
    // Inside the broken picture's target nothing was drawn, so the opaque black of the screen
    // remains.
    EXPECT_EQ(screen.PixelAt({5, 5}), (ui::Color{0, 0, 0, 1}));
    screen.ForgetPictures();
}

TEST(DesktopMixer, EffectsExpectedAheadPlayWithoutTheirFilesAndAMissingOneIsNamed) {
    SilenceTheSound();
    const TemporaryFolder media;
    for (const char* effect : {"select.wav", "inn.wav"})
        media.Write(Path("Effects") / effect, media.Read(SourceFolder() / "data/Audio/Effects" / effect));
    FileSystem files;
    sdl::Mixer mixer(files, media.Root());
    mixer.ExpectEffects("Effects");
    // Has to come before the folder is removed, or the reading ahead would race with the deletion.
    mixer.AwaitExpectedEffects();
    std::filesystem::remove_all(media / "Effects");

    const LogCapture log;
    mixer.PlayEffect("Effects/select", 1);
    mixer.PlayEffect("Effects/inn", 0.5f);
    EXPECT_THAT(log.problems, ::testing::IsEmpty());
    // This effect was not in the folder when it was read ahead, so it can neither be played from
    // memory nor be found on disk.
    mixer.PlayEffect("Effects/cancel", 1);
    EXPECT_THAT(log.problems, ::testing::ElementsAre(::testing::HasSubstr("Effects/cancel")));
}

TEST(DesktopMixer, TheMasterVolumeScalesTheMusicAndEveryEffect) {
    SilenceTheSound();
    const TemporaryFolder media;
    media.Write("Effects/select.wav", media.Read(SourceFolder() / "data/Audio/Effects/select.wav"));
    FileSystem files;
    sdl::Mixer mixer(files, media.Root());
    mixer.SetMusicVolume(0.5f);
    mixer.SetMasterVolume(0.5f);
    // Half of a half: 128 / 4 = 32. The argument -1 asks for the volume without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    mixer.PlayEffect("Effects/select", 1);
    // The mixer does not say which channel it used, so the one that is playing is looked up.
    int playing = 0;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_Playing(channel)) playing = channel;
    }
    EXPECT_EQ(Mix_Volume(playing, -1), MIX_MAX_VOLUME / 2);
    mixer.SetMasterVolume(1);
    // With the master back at full, the music returns to its own 0.5. The two volumes therefore
    // have to be kept apart, not multiplied into one stored value.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
}

TEST(DesktopMixer, EffectsAreReadWhileTheSoundThreadIsMixing) {
    SilenceTheSound();
    const TemporaryFolder media;
    media.Write("Effects/inn.wav", media.Read(SourceFolder() / "data/Audio/Effects/inn.wav"));
    FileSystem files;
    sdl::Mixer mixer(files, media.Root());
    // The sound thread holds the device for as long as it mixes: here, until the clip is read.
    struct Mixing {
        // Written by one thread and read by the other, hence atomic.
        std::atomic<bool> started = false;
        std::atomic<bool> held = true;
    } mixing;
    // SDL calls this hook from the sound thread with the device locked. By waiting inside it, the
    // test keeps that lock taken.
    Mix_SetPostMix(
        [](void* state, Uint8*, int) {
            auto& mixing = *static_cast<Mixing*>(state);
            mixing.started = true;
            while (mixing.held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        },
        &mixing);
    while (!mixing.started) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    mixer.ExpectEffects("Effects");
    // Waits on a thread of its own, so that reading which needs the device's lock shows as a
    // timeout after five seconds and not as a test that hangs.
    auto read = std::async(std::launch::async, [&mixer] { mixer.AwaitExpectedEffects(); });
    const bool readWhileMixing = read.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // Must come before the wait below, which would otherwise never return if the reading were
    // blocked by the hook.
    mixing.held = false;
    read.wait();
    // `mixing` is destroyed before the mixer, so the hook that points to it has to be taken out
    // first.
    Mix_SetPostMix(nullptr, nullptr);
    EXPECT_TRUE(readWhileMixing);
    const LogCapture log;
    mixer.PlayEffect("Effects/inn", 1);
    EXPECT_THAT(log.problems, ::testing::IsEmpty());
}

TEST(DesktopMixer, MusicTakenUpMidPieceFadesInAndAPieceFromItsStartDoesNot) {
    SilenceTheSound();
    const TemporaryFolder media;
    media.Write("Music/piece.ogg", media.Read(SourceFolder() / "data/Audio/Music/town.ogg"));
    FileSystem files;
    sdl::Mixer mixer(files, media.Root());

    mixer.PlayMusic("Music/piece", true, 0);
    // From 0 seconds the opening must sound as written, so it starts at full volume.
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
    mixer.PlayMusic("Music/piece", true, 1.5f);
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_IN);
    // Over a few buffers, not a swell a listener waits through.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    // Ends as soon as the fade is over; the deadline keeps a fade that never ends from holding up
    // the tests.
    while (Mix_FadingMusic() != MIX_NO_FADING && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
    // Past the end, it starts again from the beginning.
    mixer.PlayMusic("Music/piece", true, 600);
    // The missing fade is the sign of a start from the beginning, since a start in the middle
    // would have one.
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST(DesktopMixer, APieceLoopsOnlyWhenAskedTo) {
    SilenceTheSound();
    const TemporaryFolder media;
    media.Write("Music/short.ogg", media.Read(SourceFolder() / "tests/support/sounds/short.ogg"));
    FileSystem files;
    sdl::Mixer mixer(files, media.Root());
    // A sixteenth of a second long: played out many times over in the time waited.
    const auto playingAfter = [](std::chrono::milliseconds most) {
        // Answers as soon as the music stops, otherwise at the deadline. Without the loop that
        // leaves two seconds for a stop; with it, half a second covers about eight rounds of the
        // piece.
        const auto deadline = std::chrono::steady_clock::now() + most;
        while (Mix_PlayingMusic() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Mix_PlayingMusic() != 0;
    };
    mixer.PlayMusic("Music/short", false, 0);
    EXPECT_FALSE(playingAfter(std::chrono::seconds(2)));
    mixer.PlayMusic("Music/short", true, 0);
    EXPECT_TRUE(playingAfter(std::chrono::milliseconds(500)));
}

/// SDL numbers the devices it opens from 2; 0 when none plays.
SDL_AudioDeviceID PlayingDevice() {
    // An id that belongs to no open device counts as stopped, so trying them all does no harm.
    for (SDL_AudioDeviceID id = 2; id < 64; ++id) {
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
    }
    return 0;
}

/// Tells the mixer what SDL tells when its device goes, as when the sound server stops, or when a microphone is
/// pulled; answers what it logged.
std::vector<std::string> LoseTheDevice(sdl::Mixer& mixer, bool capture = false) {
    // The event goes straight to the mixer and SDL's device in fact still runs. If nothing plays
    // afterwards, it is because the mixer closed it.
    SDL_Event removed{};
    removed.type = SDL_AUDIODEVICEREMOVED;
    // The id of the playing device is used even for a microphone, so only `iscapture` tells the
    // two apart. When nothing plays the id is 0.
    removed.adevice.which = PlayingDevice();
    removed.adevice.iscapture = capture;
    const LogCapture log;
    mixer.Notice(removed);
    return log.problems;
}

TEST(DesktopMixer, ALostDeviceIsOpenedAgainAndTheMusicGoesOnFromWhereItWouldBe) {
    SilenceTheSound();
    const TemporaryFolder media;
    media.Write("Music/piece.ogg", media.Read(SourceFolder() / "data/Audio/Music/town.ogg"));
    media.Write("Music/other.ogg", media.Read(SourceFolder() / "data/Audio/Music/town.ogg"));
    media.Write("Effects/select.wav", media.Read(SourceFolder() / "data/Audio/Effects/select.wav"));
    FileSystem files;
    sdl::Mixer mixer(files, media.Root());
    // Expects exactly one line in the log for each loss.
    const auto lose = [&] {
        EXPECT_THAT(LoseTheDevice(mixer), ::testing::ElementsAre(::testing::HasSubstr("sound device is gone")));
    };

    mixer.ExpectEffects("Effects");
    mixer.PlayMusic("Music/piece", true, 1);
    ASSERT_NE(PlayingDevice(), 0u);
    EXPECT_THAT(LoseTheDevice(mixer, true), ::testing::IsEmpty()) << "a microphone is not what the game plays to";
    lose();
    // The mixer has closed the lost device but does not open another until Tend is called.
    EXPECT_EQ(PlayingDevice(), 0u);
    {
        const LogCapture silent;
        EXPECT_THAT(LoseTheDevice(mixer), ::testing::IsEmpty()) << "it is gone once";
        mixer.PlayEffect("Effects/select", 1);
        EXPECT_THAT(silent.problems, ::testing::IsEmpty()) << "an effect in the silence is no fault";
    }
    // Opens the device again, brings the music back at its place and begins to read the expected
    // effects anew.
    mixer.Tend();
    EXPECT_NE(PlayingDevice(), 0u);
    EXPECT_TRUE(mixer.IsMusicPlaying());
    // At least the second it started from; a piece begun afresh would be near 0.
    EXPECT_GE(mixer.MusicPosition(), 1);
    // The effects, decoded again ahead for the new device, play without their files.
    mixer.AwaitExpectedEffects();
    std::filesystem::remove(media / "Effects/select.wav");
    const LogCapture log;
    mixer.PlayEffect("Effects/select", 1);
    EXPECT_THAT(log.problems, ::testing::IsEmpty());
    // One channel plays: the effect asked for during the silence is not made up for afterwards.
    EXPECT_EQ(Mix_Playing(-1), 1);

    // What is asked for while the device is gone is what plays once it is back.
    lose();
    // No device is there to take the volume, so the mixer has to remember it and set it on the
    // next one: 128 / 4 = 32.
    mixer.SetMusicVolume(0.25f);
    mixer.PlayMusic("Music/other", true, 0);
    mixer.Tend();
    EXPECT_TRUE(mixer.IsMusicPlaying());
    // The new request replaces the piece that was interrupted, so the position starts near 0 and
    // not past 1.
    EXPECT_LT(mixer.MusicPosition(), 0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    // A piece that plays once goes on as well while it has some way to go.
    mixer.PlayMusic("Music/piece", false, 1);
    lose();
    EXPECT_TRUE(mixer.IsMusicPlaying());
    const LogCapture resumed;
    mixer.Tend();
    EXPECT_TRUE(mixer.IsMusicPlaying());
    EXPECT_GE(mixer.MusicPosition(), 1);
    EXPECT_THAT(resumed.problems, ::testing::IsEmpty());
    lose();
    // A stop during the silence has to cancel the resumption as well.
    mixer.StopMusic();
    mixer.Tend();
    EXPECT_FALSE(mixer.IsMusicPlaying());
}

TEST(DesktopMixer, WhileTheDeviceIsLostTheMusicPlaysOnUnheardUntilItIsStoppedOrEnds) {
    SilenceTheSound();
    const TemporaryFolder media;
    media.Write("Music/piece.ogg", media.Read(SourceFolder() / "data/Audio/Music/town.ogg"));
    media.Write("Music/short.ogg", media.Read(SourceFolder() / "tests/support/sounds/short.ogg"));
    FileSystem files;
    sdl::Mixer mixer(files, media.Root());
    // Here only the music's position matters, so what was logged is dropped.
    const auto lose = [&] { LoseTheDevice(mixer); };

    // A looping piece goes back to where its loop starts, which is past its first bars.
    const auto [loopStart, loopEnd] = [&] {
        // Loaded a second time, apart from the mixer, only to read the loop from the file's tags,
        // and freed once its times are copied.
        Mix_Music* tags = Mix_LoadMUS((media / "Music/piece.ogg").c_str());
        const double start = Mix_GetMusicLoopStartTime(tags);
        const double end = start + Mix_GetMusicLoopLengthTime(tags);
        Mix_FreeMusic(tags);
        return std::pair{static_cast<float>(start), static_cast<float>(end)};
    }();
    // The checks below allow half a second either way. With the loop starting later than 1, a jump
    // to the start of the file cannot pass for a jump to the loop.
    ASSERT_GT(loopStart, 1);
    // Begins 0.05 s before the loop's end. With a loop from 2 to 10 seconds it would start at
    // 9.95, reach 10.05 after the 0.1 s wait and so stand at 2.05.
    mixer.PlayMusic("Music/piece", true, loopEnd - 0.05f);
    lose();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(mixer.IsMusicPlaying());
    EXPECT_NEAR(mixer.MusicPosition(), loopStart + 0.05f, 0.5f);
    mixer.Tend();
    // The reopened device has to take up the wrapped position, not the one past the loop's end.
    EXPECT_NEAR(mixer.MusicPosition(), loopStart + 0.05f, 0.5f);
    // So does one asked for while the device is gone, such as a battle's that begins in the silence, once it is back.
    lose();
    mixer.PlayMusic("Music/piece", true, loopEnd - 0.05f);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    mixer.Tend();
    EXPECT_NEAR(mixer.MusicPosition(), loopStart + 0.05f, 0.5f);

    // A battle's music stopped for its victory, while the device is gone, is not heard again once it is back.
    lose();
    EXPECT_TRUE(mixer.IsMusicPlaying());
    mixer.StopMusic();
    EXPECT_FALSE(mixer.IsMusicPlaying());
    mixer.Tend();
    EXPECT_FALSE(mixer.IsMusicPlaying());
    // Asks SDL_mixer too, because the mixer's own answer could say stopped while a piece is still
    // heard.
    EXPECT_FALSE(Mix_PlayingMusic());

    // Asked for while the device is gone, a piece that plays once ends in the silence.
    lose();
    mixer.PlayMusic("Music/short", false, 0);
    EXPECT_TRUE(mixer.IsMusicPlaying());
    // Longer than the piece, which lasts a sixteenth of a second, about 62 ms. It has to end by
    // the clock, as no device plays it out.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(mixer.IsMusicPlaying());
    mixer.Tend();
    EXPECT_FALSE(Mix_PlayingMusic()) << "it stays ended once the device is back";

    // A looping piece whose file gives no loop goes back to its start at its end.
    const float shortLength = SoundLengthFromHeader(media.Read("Music/short.ogg")).value();
    lose();
    mixer.PlayMusic("Music/short", true, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(mixer.IsMusicPlaying());
    // 100 ms into a piece of about 62 ms is some 38 ms into its second round. A position that was
    // not wrapped would be past the length.
    EXPECT_LT(mixer.MusicPosition(), shortLength);
}

}  // namespace
}  // namespace gorvane::testing
