#pragma once

#include "services/game.h"
#include "support/folders.h"
#include "support/log_capture.h"
#include "support/simulated_device.h"

namespace gorvane::testing {

enum class World { Fixture, Shipped };

/// What the player holds: the keyboard, or a gamepad whose directions come from its pad or from its stick.
enum class Hands { Keyboard, Pad, Stick };

struct PlayerSetup {
    /// Whose tables and map. Texts, layouts, pictures and sounds are the shipped ones, unless `dataFiles` adds or
    /// replaces one: they are read from the same folder as the tables, as the game reads them.
    World world = World::Fixture;
    /// None is a first run.
    std::optional<GameLanguage> language = GameLanguage::English;
    std::string systemLanguage = "ja";
    bool phone = false;
    std::uint64_t seed = 1;
    /// Files of the data folder to replace, by relative path.
    std::map<std::string, std::string> dataFiles = {};
    /// With a gamepad, the keys that a player presses come from its buttons: Submit, Cancel, the directions and the
    /// shoulders.
    Hands hands = Hands::Keyboard;
};

/// Plays the real game on the simulated device. Whatever it is asked to do and cannot, it throws about.
/// Nodes are found by name or "outer/inner" path, in the frontmost layer that has one.
class Player {
public:
    /// No frame has run yet: let it boot by waiting, or go straight to a scene with `Open`.
    explicit Player(PlayerSetup options = {});
    ~Player();

    Game& TheGame() { return *game; }
    GameData& Data() { return game->gameData; }
    SimulatedDevice& Device() { return *device; }
    bool HoldsAGamepad() const { return setup.hands != Hands::Keyboard; }
    const TemporaryFolder& UserFolder() const { return userFolder; }
    /// Quits and starts again, on the same user folder.
    Player& Restart();
    /// Loads a scene directly, and waits until it has faded in.
    Player& Open(std::string_view scene);

    // Time

    Player& Step(int frames = 1);
    Player& Wait(float seconds);
    Player& WaitUntil(const std::function<bool()>& condition, float atMostSeconds = 30);
    /// Until that scene is on top, and has faded in.
    Player& WaitForScene(std::string_view scene, float atMostSeconds = 30);
    Player& WaitFor(std::string_view visibleNode, float atMostSeconds = 30);

    // Keys

    Player& Hold(Key key);
    Player& Release(Key key);
    /// As a person would: down for three frames, then up for nine, so that the next press is heard.
    Player& Press(Key key, int times = 1);
    Player& Submit(int times = 1) { return Press(Key::Enter, times); }
    Player& Cancel(int times = 1) { return Press(Key::Escape, times); }
    Player& Up(int times = 1) { return Press(Key::Up, times); }
    Player& Down(int times = 1) { return Press(Key::Down, times); }
    Player& Left(int times = 1) { return Press(Key::Left, times); }
    Player& Right(int times = 1) { return Press(Key::Right, times); }
    /// The gamepad's stick pushed as a thumb pushes it: it leans in over a few frames, stays, and springs back.
    Player& Flick(Vec2 direction);
    Player& PressUntil(Key key, const std::function<bool()>& condition, int atMostTimes = 400);
    /// Presses a direction until that node is lit.
    Player& MoveTo(std::string_view node, Key direction = Key::Down);
    Player& Choose(std::string_view node, Key direction = Key::Down) { return MoveTo(node, direction).Submit(); }
    /// Into the active text field.
    Player& Type(std::string text) { return Edit({TextEdit::Kind::Insert, std::move(text)}); }
    Player& Edit(TextEdit edit);

    // The pointer; points are screen pixels.

    Player& Click(std::string_view node) { return ClickAt(CentreOf(node)); }
    Player& ClickAt(Vec2 point);
    Player& Drag(Vec2 from, Vec2 to);
    Player& Tap(Vec2 point);
    Vec2 CentreOf(std::string_view node) { return Node(node)->ScreenRect().Centre(); }

    // Looking and listening

    std::string Scene() const { return game->engine.scenes.TopName(); }
    bool HasQuit() const { return game->engine.IsQuitting(); }
    template <class T = ui::Node>
    ui::Ref<T> Node(std::string_view path) const {
        return Require(path).As<T>();
    }
    /// False for a node that does not exist.
    bool IsVisible(std::string_view path) const { return Search(path)->IsVisible(); }
    /// Of the visible labels in a node, without their tags, one to a line.
    std::string Text(std::string_view path) const;
    /// The same, of the whole scene on top.
    std::string ScreenText() const;
    /// Whether some visible label holds that text.
    bool Sees(std::string_view text) const;
    /// The effects played since the last call, by file name: "select".
    std::vector<std::string> Heard() { return std::exchange(device->audio.effects, {}); }
    const std::string& Music() const { return device->audio.music; }
    /// The pictures that the game last said it would soon draw, named by their file alone: "town", "bar".
    std::vector<std::string> Foreseen() const;

    /// Paints the present frame, for `Device().offscreen` to save or inspect.
    sdl::Offscreen& Paint();
    /// The brightest channel of any pixel of the present frame within a node: how legible its letters are, whatever
    /// lies over them.
    float BrightestIn(std::string_view path);
    /// The luminance ratio of a label's colour to what its letters lie on (the frame painted without the label,
    /// its median across the label's box), as legibility is usually reckoned: 4.5 reads comfortably.
    float ContrastOf(std::string_view labelPath);
    /// The visible labels that overflow their box or show a raw key, and the visible nodes that lie off the screen or
    /// outside what clips them, at this size of the window and at the smallest.
    std::vector<std::string> VisualFaults() const;

    /// Throws, adding what the screen shows.
    [[noreturn]] void Fail(const std::string& what) const;

    LogCapture log;

private:
    void AssembleDataFolder();
    ui::Ref<> Search(std::string_view path) const;
    ui::Ref<> Require(std::string_view path) const;
    /// The key, or the pad's button in its place when the player holds a gamepad.
    Key OnDevice(Key key) const;
    /// Where the stick is pushed in place of that key, when the player steers with it.
    std::optional<Vec2> StickFor(Key key) const;

    PlayerSetup setup;
    TemporaryFolder userFolder;
    TemporaryFolder dataFolder;
    std::unique_ptr<SimulatedDevice> device;
    std::unique_ptr<Game> game;
};

}  // namespace gorvane::testing
