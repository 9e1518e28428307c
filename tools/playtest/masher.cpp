/*
 * Presses keys, moves the mouse, touches and types at random, one call of Act before each frame.
 * Act first lifts what is due, then may change the mood, disturb the device or answer a picker,
 * and at last lets the mood do one thing unless a pause is running. The actions set that pause and
 * note in two maps how long each key or finger stays down, and ReleaseDue counts these down. All
 * choices come from the Random that was handed in.
 */
#include "masher.h"

#include <array>

namespace gorvane::testing {
namespace {

constexpr std::array kDirections{Key::Up, Key::Down, Key::Left,  Key::Right,   Key::W,       Key::S,
                                 Key::A,  Key::D,    Key::PadUp, Key::PadDown, Key::PadLeft, Key::PadRight};
constexpr std::array kSubmits{Key::Enter, Key::Space, Key::Z, Key::PadSouth};
constexpr std::array kCancels{Key::Escape, Key::X, Key::PadEast};
constexpr std::array kShoulders{Key::Q, Key::E, Key::PadLeftShoulder, Key::PadRightShoulder};

// Disturb takes the first of these half of the time, so the game keeps coming back to an ordinary
// size after the tiny ones.
constexpr std::array<Vec2, 7> kWindowSizes{
    {{1920, 1080}, {1280, 720}, {2400, 1080}, {1080, 1920}, {3840, 2160}, {97, 53}, {1, 1}}};

// Ordinary names stand beside markup, format placeholders, a path, a stray byte that is not UTF-8
// and a very long word, to try whatever stores or draws typed text.
constexpr std::array kTypings{"a",
                              "Nobu",
                              "信長",
                              "𠮷",
                              " ",
                              "　",
                              "<color=red>",
                              "</size>",
                              "{0}",
                              "%s%n",
                              "\\n",
                              "\",\"",
                              "../../hero",
                              "\xFF",
                              "<sprite name=no>",
                              "\u202E",
                              "ｶﾞ",
                              "e\u0301",
                              "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

}  // namespace

void Masher::Act() {
    ReleaseDue();
    // The count starts at 0, so the very first call chooses a mood. Later the test sees the value
    // before the decrement, and chooses again once it has run down to 0.
    if (moodFramesLeft-- == 0) ChooseMood();
    if (!keysOnly && OneIn(500)) Disturb();
    if (!player.Device().phone.openPicker.empty() && OneIn(30)) AnswerPicker();
    // Only the mood's own actions wait for the pause; releases, disturbances and picker answers
    // above go on through it.
    if (pauseFramesLeft-- > 0) return;

    // A real keyboard belongs to an active text field.
    if (Input().textEntry && (keysOnly || !OneIn(4))) return Type();
    switch (mood) {
        case Mood::Browsing: return TapKeys(35, 4);
        case Mood::Agreeing: return TapKeys(85, 0);
        case Mood::Refusing: return TapKeys(15, 50);
        case Mood::Walking: return Walk();
        case Mood::Frantic: return Rage();
        case Mood::Clicking: return Click();
        case Mood::Touching: return Touch();
        case Mood::Idle: return;
    }
}

void Masher::ChooseMood() {
    using enum Mood;
    // Repeats are weights: Browsing and Agreeing have 3 chances in 14 each, Idle has 1.
    constexpr std::array kAll{Browsing, Browsing, Browsing, Agreeing, Agreeing, Agreeing, Refusing,
                              Walking,  Frantic,  Frantic,  Clicking, Clicking, Touching, Idle};
    constexpr std::array kOfKeys{Browsing, Agreeing, Refusing};
    mood = keysOnly ? random.Pick(kOfKeys) : random.Pick(kAll);
    // Left to chance, most of the time would go to the two menus that a press of Submit leads to from the map.
    if (player.Scene() == "MainMap" && OneIn(2)) mood = Walking;
    if (player.Scene().starts_with("Menu") && OneIn(3)) mood = Refusing;
    // Refusing and Idle get short spells, as they seldom lead anywhere.
    moodFramesLeft = random.Range(20, mood == Refusing || mood == Idle ? 80 : 300);
    // Centres the stick, or a tilt from Walk would go on into the next mood.
    Input().MoveStick({});
}

// One roll is split into bands. With 15 and 50, a roll of 10 submits, 40 cancels and 70 keeps the
// direction or shoulder key picked first.
void Masher::TapKeys(int submitPercent, int cancelPercent) {
    const int roll = random.Range(0, 100);
    Key key = OneIn(10) ? random.Pick(kShoulders) : AnyDirection();
    if (roll < submitPercent + cancelPercent)
        key = roll < submitPercent ? random.Pick(kSubmits) : random.Pick(kCancels);
    const int frames = random.Range(0, 4);
    HoldFor(key, frames);
    // Longer than the hold, so the key is up before the next tap. Held for 3 frames with a pause
    // of 4, it is lifted in the third call after this one, and the next tap comes in the fifth.
    pauseFramesLeft = frames + random.Range(1, 8);
}

void Masher::Walk() {
    pauseFramesLeft = random.Range(5, 60);
    if (OneIn(3)) return Input().MoveStick({random.Between(-1, 1), random.Between(-1, 1)});
    // Held for the whole pause, so the walk goes on until just before the next choice.
    HoldFor(AnyDirection(), pauseFramesLeft);
}

/// Everything at once, so that two things are often asked of a screen in one frame.
void Masher::Rage() {
    // Each roll is independent and no pause is set, so several keys can go down in one frame and
    // again in the next.
    if (OneIn(5)) HoldFor(random.Pick(kSubmits), random.Range(0, 3));
    if (OneIn(12)) HoldFor(random.Pick(kCancels), random.Range(0, 3));
    if (OneIn(6)) HoldFor(AnyDirection(), random.Range(0, 3));
    // Casts a number to any key up to MouseMiddle, which also reaches keys that no list above
    // names.
    if (OneIn(8)) HoldFor(static_cast<Key>(random.Range(0, static_cast<int>(Key::MouseMiddle) + 1)), 1);
    if (OneIn(4)) {
        Input().MoveMouse(Target());
        HoldFor(Key::MouseLeft, 0);
    }
}

void Masher::Click() {
    Input().MoveMouse(Target());
    if (OneIn(8)) Input().TurnWheel(random.Between(-20, 20));
    // A hold of 20 frames outlasts the pause set below, so the next call moves the mouse with the
    // button still down, which makes a drag.
    if (!OneIn(5)) HoldFor(OneIn(10) ? Key::MouseRight : Key::MouseLeft, OneIn(8) ? 20 : random.Range(0, 3));
    pauseFramesLeft = random.Range(1, 15);
}

void Masher::Touch() {
    const int finger = OneIn(4) ? random.Range(1, 3) : 0;
    pauseFramesLeft = random.Range(0, 8);
    // A finger that is already down can only move; it has to be lifted before it can touch again.
    if (fingers.contains(finger)) return Input().TouchMove(finger, AnyPoint());
    // Taps in the very middle pair up into the double tap that enters and leaves the magnifier.
    Input().TouchDown(finger, OneIn(3) ? player.Device().display.size / 2 : Target());
    // At least 1, because ReleaseDue lifts a finger only when its count arrives at exactly 0. The
    // 25 leaves time for several moves.
    fingers[finger] = OneIn(6) ? 25 : random.Range(1, 4);
}

void Masher::Type() {
    using Kind = TextEdit::Kind;
    pauseFramesLeft = random.Range(0, 6);
    if (OneIn(8)) return Input().Compose(random.Pick(kTypings));
    // Ends any composition begun by an earlier call, so that the edit does not land in the middle
    // of it.
    Input().Compose({});
    const auto kind = OneIn(2) ? Kind::Insert : static_cast<Kind>(random.Range(0, static_cast<int>(Kind::Cancel) + 1));
    Input().Edit({kind, random.Pick(kTypings)});
}

void Masher::AnswerPicker() {
    // No choice at all, a file that is no picture, a path named nothing.png, and a picture from
    // the game's own data.
    const std::array<std::optional<Path>, 4> answers{std::nullopt, SourceFolder() / "README.md",
                                                     SourceFolder() / "nothing.png",
                                                     SourceFolder() / "data/Images/UI/window_icon.png"};
    player.Device().phone.AnswerPicker(random.Pick(answers));
}

void Masher::Disturb() {
    SimulatedDevice& device = player.Device();
    // Drawn anew at each disturbance, so a full disk stays full until a later one clears it.
    device.disk.full = OneIn(10);
    // The window is closed, and the game launched again on the same folder.
    if (OneIn(40)) return device.input.RequestQuit();
    if (OneIn(3)) {
        Localization& texts = player.TheGame().localization;
        texts.SetLanguage(texts.IsEnglish() ? GameLanguage::Japanese : GameLanguage::English);
    } else {
        const Vec2 size = device.display.size = OneIn(2) ? kWindowSizes.front() : random.Pick(kWindowSizes);
        device.display.safeArea = Rect{size.x * random.Between(0, 0.05f), 0, size.x * 0.95f, size.y};
        // Follows from the size, so the two agree: 1080 by 1920 is portrait, while a square such
        // as 1 by 1 counts as landscape.
        device.display.orientation = size.x < size.y ? Orientation::Portrait : Orientation::LandscapeRight;
        device.input.Resume();
    }
}

/// For no frames, the key goes down and up again between two frames.
void Masher::HoldFor(Key key, int frames) {
    Input().KeyDown(key);
    // Pressing a key that is already held replaces its count, so the latest hold decides when it
    // is lifted.
    keys[key] = frames;
    if (frames == 0) Input().KeyUp(key);
}

void Masher::ReleaseDue() {
    for (auto& [key, framesLeft] : keys) {
        // A key tapped for 0 frames was lifted at once; its count goes to -1 here, so it is erased
        // without a second KeyUp.
        if (--framesLeft == 0) Input().KeyUp(key);
    }
    for (auto& [finger, framesLeft] : fingers) {
        if (--framesLeft == 0) Input().TouchUp(finger);
    }
    std::erase_if(keys, [](const auto& key) { return key.second <= 0; });
    std::erase_if(fingers, [](const auto& finger) { return finger.second <= 0; });
}

Key Masher::AnyDirection() {
    return random.Pick(kDirections);
}

Vec2 Masher::AnyPoint() {
    // Reaches 5 percent past each edge: on a width of 1920, from -96 to 2016.
    return player.Device().display.size * Vec2{random.Between(-0.05f, 1.05f), random.Between(-0.05f, 1.05f)};
}

// Walks the interface tree from the stage's layers with a stack of its own. A hidden node is
// dropped with all that is under it, and a button's children are not searched.
Vec2 Masher::Target() {
    std::vector<ui::Ref<>> buttons;
    std::vector<ui::Ref<>> unvisited = player.TheGame().engine.stage.Layers();
    while (!unvisited.empty()) {
        const ui::Ref<> node = unvisited.back();
        unvisited.pop_back();
        if (!node->IsShown()) continue;
        if (node.As<ui::Button>()) {
            buttons.push_back(node);
        } else {
            std::ranges::copy(node->Children(), std::back_inserter(unvisited));
        }
    }
    // The empty list is tested first, since there would be nothing to pick from. One time in five
    // the point is random even with buttons about.
    return buttons.empty() || OneIn(5) ? AnyPoint() : random.Pick(buttons)->ScreenRect().Centre();
}

}  // namespace gorvane::testing
