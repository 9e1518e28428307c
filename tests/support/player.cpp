/*
 * Drives the real game through a simulated device, as a person at the controls would. The
 * constructor assembles a data folder and starts the game; after that time passes only in `Step`,
 * which the waits, presses and pointer gestures are built on, so input set on the device is acted
 * on when frames run. Lookups go through `Search` over the stage's layers, and what cannot be done
 * ends in `Fail`, which adds the scene, its text and the last logged problem. Painting and the
 * visual checks read the present frame without stepping the game.
 */
#include "support/player.h"

#include <algorithm>

#include "app/scene_table.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "support/layout_faults.h"

namespace gorvane::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesDown = 3;
constexpr int kFramesUp = 9;
constexpr float kFadeInSeconds = 0.45f;

int FramesIn(float seconds) {
    return RoundToInt(seconds / kFrameSeconds);
}

/// Links every file below `source` into `target`, unless `target` has one of that name.
void LinkMissing(const Path& source, const Path& target) {
    // What the target already has wins, so callers link the source with the highest priority
    // first. A folder found in both places is merged entry by entry.
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const Path link = target / entry.path().filename();
        if (!fs::exists(link)) {
            fs::create_symlink(entry.path(), link);
        } else if (entry.is_directory()) {
            // A folder that is itself a link would lead new links into the source tree. It is
            // replaced by a real folder holding links to the same entries, and only then merged
            // into; removing the link leaves the folder it points to untouched.
            if (fs::is_symlink(link)) {
                const Path linked = fs::read_symlink(link);
                fs::remove(link);
                fs::create_directory(link);
                LinkMissing(linked, link);
            }
            LinkMissing(entry.path(), link);
        }
    }
}

void ForEachVisibleLabel(const ui::Ref<>& root, const std::function<void(ui::Label&)>& visit) {
    root->ForEach([&](ui::Node& node) {
        auto* label = dynamic_cast<ui::Label*>(&node);
        if (label && label->IsVisible() && !label->Text().empty()) visit(*label);
    });
}

std::string TextIn(const ui::Ref<>& root) {
    std::vector<std::string> lines;
    ForEachVisibleLabel(root, [&](ui::Label& label) { lines.push_back(ui::StripMarkup(label.Text())); });
    return Join(lines, "\n");
}

/// The smallest window that the game lets a player make.
constexpr Vec2 kSmallestWindow{320, 180};

/// A key such as "Menu_Save", an unfilled "{0}", a line break or a tag left as it was written.
bool LooksRaw(std::string_view shown) {
    // An underscore counts only with a letter before it and a letter or digit after it:
    // "Menu_Save" is raw, while "3_4" or a lone "_" is not. The mask keeps bytes of UTF-8 text
    // from reaching the character tests as negative numbers, for which they are undefined.
    for (std::size_t at = shown.find('_'); at != shown.npos; at = shown.find('_', at + 1)) {
        if (at > 0 && at + 1 < shown.size() && std::isalpha(shown[at - 1] & 0xFF) &&
            std::isalnum(shown[at + 1] & 0xFF)) {
            return true;
        }
    }
    return std::ranges::any_of(std::array{"{", "\\n", "</", "<color"},
                               [&](const char* mark) { return shown.find(mark) != shown.npos; });
}

}  // namespace

Player::Player(PlayerSetup options) : setup(std::move(options)) {
    AssembleDataFolder();
    // Without a language no settings file is written, so the game starts on an empty user folder.
    // The file has to be there before `Restart` launches the game.
    if (setup.language)
        userFolder.Write("settings.json", fmt::format(R"({{"lang": {}}})", static_cast<int>(*setup.language)));
    Restart();
}

Player::~Player() = default;

void Player::AssembleDataFolder() {
    const Path shipped = SourceFolder() / "data";
    // The order sets the priority, since `LinkMissing` leaves existing names alone: the test's own
    // files, the shipped texts, the fixture world if asked for, then the remaining shipped files.
    // `Localization` is made a real folder first so that its files are linked one by one beside
    // any the test wrote.
    for (const auto& [name, text] : setup.dataFiles) dataFolder.Write(name, text);
    fs::create_directories(dataFolder / "Localization");
    LinkMissing(shipped / "Localization", dataFolder / "Localization");
    if (setup.world == World::Fixture) LinkMissing(SourceFolder() / "tests/support/fixture_world", dataFolder.Root());
    LinkMissing(shipped, dataFolder.Root());
}

Player& Player::Restart() {
    // The old device goes first, so that two devices' faces are never held at once.
    game.reset();
    device.reset();
    device = std::make_unique<SimulatedDevice>(dataFolder.Root(), dataFolder.Root(), userFolder.Root(), setup.phone);
    // Each start takes the next seed, so a restarted game does not repeat the random numbers of
    // the last run, yet the whole test stays repeatable.
    device->host.randomSeed = setup.seed++;
    device->host.systemLanguage = setup.systemLanguage;
    game = std::make_unique<Game>(device->host);
    Launch(*game);
    return *this;
}

Player& Player::Open(std::string_view scene) {
    game->engine.scenes.Load(scene);
    // One frame lets the requested load take effect before the scene's name is checked.
    Step();
    if (Scene() != scene) Fail(fmt::format("could not open {}", scene));
    return Wait(kFadeInSeconds);
}

void Player::Fail(const std::string& what) const {
    throw std::runtime_error(fmt::format("{}, in the scene {}, which reads:\n{}\nlast problem logged: {}", what,
                                         Scene(), ScreenText(), log.problems.empty() ? "none" : log.problems.back()));
}

Player& Player::Step(int frames) {
    // Once the game has quit no more frames run, and the call returns without an error.
    for (int i = 0; i < frames && !HasQuit(); ++i) {
        game->engine.Step();
        game->engine.Present();
        // The music's position follows the frames stepped, not the clock, so it stays in time with
        // the game however fast the test runs.
        if (device->audio.IsMusicPlaying()) device->audio.musicPosition += static_cast<float>(kFrameSeconds);
    }
    return *this;
}

Player& Player::Wait(float seconds) {
    return Step(FramesIn(seconds));
}

Player& Player::WaitUntil(const std::function<bool()>& condition, float atMostSeconds) {
    // The condition is tested before the first frame and again after the last, so a limit of 2
    // frames allows three tests. With a limit of 0 it must already hold. Frames are counted even
    // after the game has quit, which ends a wait that can no longer succeed.
    for (int framesLeft = FramesIn(atMostSeconds); !condition(); Step()) {
        if (framesLeft-- == 0) Fail(fmt::format("waited {} s in vain", atMostSeconds));
    }
    return *this;
}

Player& Player::WaitForScene(std::string_view scene, float atMostSeconds) {
    return WaitUntil([&] { return Scene() == scene; }, atMostSeconds).Wait(kFadeInSeconds);
}

Player& Player::WaitFor(std::string_view visibleNode, float atMostSeconds) {
    return WaitUntil([&] { return IsVisible(visibleNode); }, atMostSeconds);
}

Key Player::OnDevice(Key key) const {
    // With a gamepad, several keys share a button: Enter, Space and Z all become `PadSouth`. A key
    // without a counterpart passes through unchanged, so mouse buttons work with any `Hands`.
    if (setup.hands == Hands::Keyboard) return key;
    switch (key) {
        case Key::Enter:
        case Key::KeypadEnter:
        case Key::Space:
        case Key::Z: return Key::PadSouth;
        case Key::Escape:
        case Key::X: return Key::PadEast;
        case Key::Up:
        case Key::W: return Key::PadUp;
        case Key::Down:
        case Key::S: return Key::PadDown;
        case Key::Left:
        case Key::A: return Key::PadLeft;
        case Key::Right:
        case Key::D: return Key::PadRight;
        case Key::Q: return Key::PadLeftShoulder;
        case Key::E: return Key::PadRightShoulder;
        default: return key;
    }
}

std::optional<Vec2> Player::StickFor(Key key) const {
    if (setup.hands != Hands::Stick) return std::nullopt;
    // Translating to the pad first makes W and Up the same push. Up is positive y here. Keys that
    // are not directions give nothing and are pressed as buttons, even when the player steers with
    // the stick.
    switch (OnDevice(key)) {
        case Key::PadUp: return Vec2{0, 1};
        case Key::PadDown: return Vec2{0, -1};
        case Key::PadLeft: return Vec2{-1, 0};
        case Key::PadRight: return Vec2{1, 0};
        default: return std::nullopt;
    }
}

Player& Player::Hold(Key key) {
    if (const auto push = StickFor(key)) {
        device->input.MoveStick(*push);
    } else {
        device->input.KeyDown(OnDevice(key));
    }
    return *this;
}

Player& Player::Release(Key key) {
    // The stick has one position, so letting go of any direction centres it, and holding a second
    // direction replaces the first.
    if (StickFor(key)) {
        device->input.MoveStick({});
    } else {
        device->input.KeyUp(OnDevice(key));
    }
    return *this;
}

Player& Player::Press(Key key, int times) {
    for (int i = 0; i < times; ++i) Hold(key).Step(kFramesDown).Release(key).Step(kFramesUp);
    return *this;
}

Player& Player::Flick(Vec2 direction) {
    // The lean grows by a frame at a time, to 0.15, 0.3, 0.45 and 0.7 of the push, then stays full
    // for three frames. On the way back it passes 0.4 before resting at the centre, so the game
    // meets values in between in both directions.
    for (const float lean : {0.15f, 0.3f, 0.45f, 0.7f}) {
        device->input.MoveStick(direction * lean);
        Step();
    }
    device->input.MoveStick(direction);
    Step(kFramesDown);
    device->input.MoveStick(direction * 0.4f);
    Step();
    device->input.MoveStick({});
    return Step(kFramesUp);
}

Player& Player::PressUntil(Key key, const std::function<bool()>& condition, int atMostTimes) {
    // The condition is tested before each press, so nothing is pressed if it already holds, and
    // once more after the last press before giving up.
    for (int left = atMostTimes; !condition(); Press(key)) {
        if (left-- == 0) Fail(fmt::format("pressed a key {} times in vain", atMostTimes));
    }
    return *this;
}

Player& Player::MoveTo(std::string_view node, Key direction) {
    // The node is looked up again before each press, so one that the screen rebuilds meanwhile is
    // still found. If it is missing, `Require` throws at once instead of pressing on.
    return PressUntil(direction, [&] { return Node(node)->IsLit(); });
}

Player& Player::Edit(TextEdit edit) {
    if (!device->input.textEntry) Fail("no text field is active");
    device->input.Edit(std::move(edit));
    return Step(kFramesDown);
}

Player& Player::ClickAt(Vec2 point) {
    device->input.MoveMouse(point);
    // A frame runs between the move and the press, so that the game has the pointer over its
    // target when the button goes down.
    return Step().Press(Key::MouseLeft);
}

Player& Player::Drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 10;
    device->input.MoveMouse(from);
    Hold(Key::MouseLeft).Step();
    // The pointer moves in ten equal steps with a frame after each: from x 0 to 100 it is seen at
    // 10, 20 and so on to 100, where it is released.
    for (int i = 1; i <= kSteps; ++i) {
        device->input.MoveMouse(Lerp(from, to, static_cast<float>(i) / kSteps));
        Step();
    }
    return Release(Key::MouseLeft).Step();
}

Player& Player::Tap(Vec2 point) {
    device->input.TouchDown(0, point);
    Step(kFramesDown);
    device->input.TouchUp(0);
    return Step(kFramesDown);
}

ui::Ref<> Player::Search(std::string_view path) const {
    ui::Ref<> frontmost;
    // All layers are searched, and a later find replaces an earlier one, because later layers lie
    // in front. The result is empty if none has the node.
    for (const ui::Ref<>& layer : game->engine.stage.Layers()) {
        if (const ui::Ref<> found = layer->TryFind(path)) frontmost = found;
    }
    return frontmost;
}

ui::Ref<> Player::Require(std::string_view path) const {
    ui::Ref<> node = Search(path);
    if (!node) Fail(fmt::format("no node {}", path));
    return node;
}

std::string Player::Text(std::string_view path) const {
    return TextIn(Require(path));
}

std::string Player::ScreenText() const {
    return TextIn(game->engine.scenes.TopRoot());
}

bool Player::Sees(std::string_view text) const {
    // This looks through every layer, whereas `ScreenText` reads only the scene on top.
    return std::ranges::any_of(game->engine.stage.Layers(),
                               [&](const ui::Ref<>& layer) { return TextIn(layer).find(text) != std::string::npos; });
}

sdl::Offscreen& Player::Paint() {
    ui::DrawList list;
    game->engine.stage.Draw(list);
    device->offscreen.Paint(list, device->display.size);
    // The surface belongs to the device and is painted over by the next call, so what is needed
    // from one frame must be read before painting another.
    return device->offscreen;
}

float Player::BrightestIn(std::string_view path) {
    const Rect area = Node(path)->ScreenRect();
    const sdl::Offscreen& painted = Paint();
    float brightest = 0;
    for (float y = area.y; y < area.Bottom(); ++y) {
        for (float x = area.x; x < area.Right(); ++x) {
            const ui::Color pixel = painted.PixelAt({x, y});
            brightest = std::max({brightest, pixel.r, pixel.g, pixel.b});
        }
    }
    return brightest;
}

float Player::ContrastOf(std::string_view labelPath) {
    // This is the relative luminance of WCAG: each sRGB channel is made linear, then weighted by
    // how bright the eye finds it.
    const auto luminance = [](ui::Color c) {
        const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const auto label = Node<ui::Label>(labelPath);
    const Rect box = label->ScreenRect();
    // The label is hidden only while the frame is painted, so that the samples hold what lies
    // behind the letters and not the letters themselves. It is shown again before anything below
    // can throw.
    label->Hide();
    const sdl::Offscreen& painted = Paint();
    label->Show();
    std::vector<float> behind;
    for (float y = box.y; y < box.Bottom(); y += 2) {
        for (float x = box.x; x < box.Right(); x += 2) behind.push_back(luminance(painted.PixelAt({x, y})));
    }
    if (behind.empty()) Fail(fmt::format("{} takes no room", labelPath));
    // Only the middle element has to be in its sorted place. A median keeps a few odd pixels, such
    // as a border crossing the box, from deciding the result.
    std::ranges::nth_element(behind, behind.begin() + std::ssize(behind) / 2);
    const float back = behind[behind.size() / 2];
    const float ink = luminance(label->GetColor());
    // The lighter goes on top, so the ratio is at least 1 whichever of the two it is: white on
    // black gives 1.05 / 0.05, which is 21.
    return (std::max(ink, back) + 0.05f) / (std::min(ink, back) + 0.05f);
}

std::vector<std::string> Player::VisualFaults() const {
    std::vector<std::string> faults;
    for (const ui::Ref<>& layer : game->engine.stage.Layers()) {
        ForEachVisibleLabel(layer, [&](ui::Label& label) {
            const std::string shown = ui::StripMarkup(label.Text());
            const auto report = [&](const char* fault) {
                faults.push_back(fmt::format("{} {}: {}", label.Name(), fault, shown));
            };
            if (label.Overflows()) report("overflows");
            // A text equal to its own key was never looked up or has no entry; `LooksRaw` catches
            // keys and marks inside longer texts.
            if (shown == label.Key() || LooksRaw(shown)) report("is raw");
        });
    }
    ui::Stage& stage = game->engine.stage;
    std::ranges::move(NodesOutOfSight(stage), std::back_inserter(faults));
    if (!setup.phone) {
        // The layouts are the same at any size of a window but for rounding, which a small one shows most.
        const ui::Stage::Areas areas = stage.ScreenAreas();
        const Rect smallest = Rect::At({}, kSmallestWindow);
        // The stage is laid out for the small window only for this check, and its real areas are
        // put back below, since the game goes on using it.
        stage.SetAreas({.game = smallest, .safe = smallest, .screen = smallest});
        for (const std::string& fault : NodesOutOfSight(stage)) {
            // The part before " by " names the node, its look and where it lies, without the
            // distances. Those may differ between the two sizes, so comparing only this part keeps
            // a fault already found at the present size from being listed twice.
            const std::string_view what = std::string_view(fault).substr(0, fault.find(" by "));
            if (std::ranges::none_of(faults, [&](std::string_view seen) { return seen.starts_with(what); })) {
                faults.push_back(fmt::format("at {}x{}, {}", kSmallestWindow.x, kSmallestWindow.y, fault));
            }
        }
        stage.SetAreas(areas);
    }
    return faults;
}

std::vector<std::string> Player::Foreseen() const {
    std::vector<std::string> names;
    // The stem drops folder and extension, so a file "town.png" is listed as "town".
    for (const ui::Picture* picture : device->display.expected) names.push_back(picture->file.stem().string());
    return names;
}

}  // namespace gorvane::testing
