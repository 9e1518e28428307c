#pragma once

#include <functional>
#include <map>

#include "platform/host.h"
#include "platform/sdl/offscreen.h"

namespace gorvane::testing {

/// A screen that nobody watches unless a test says so. It draws nothing: `Player::Paint` paints a frame on demand.
class SimulatedDisplay : public Display {
public:
    Vec2 Size() const override { return size; }
    Rect SafeArea() const override { return safeArea.value_or(Display::SafeArea()); }
    Vec2 NativeSize() const override { return nativeSize; }
    WindowMode Mode() const override { return mode; }
    void EnterFullscreenWindow() override;
    void EnterWindow(Vec2 windowSize) override;
    Orientation CurrentOrientation() const override { return orientation; }
    void SetOrientation(Orientation wanted) override { orientation = wanted; }
    bool IsWatched() const override { return watched; }
    bool IsDamaged() const override { return false; }
    void Present(const ui::DrawList& /*list*/) override {
        ++picturesPresented;
        if (presenting) presenting();
    }
    bool CanDecode(const Path& picture) override { return sdl::Offscreen::CanDecode(picture); }
    void Expect(const std::vector<const ui::Picture*>& pictures) override { expected = pictures; }
    bool IsPreparing() const override { return preparing; }

    Vec2 nativeSize{1920, 1080};
    Vec2 size = nativeSize;
    std::optional<Rect> safeArea;
    WindowMode mode = WindowMode::Windowed;
    Orientation orientation = Orientation::LandscapeLeft;
    /// When on, every frame makes its draw list, as on a real screen.
    bool watched = false;
    int picturesPresented = 0;
    /// Runs as each picture is shown; a test can make it take its time, as on a slow machine.
    std::function<void()> presenting;
    /// What the game last said it would soon draw.
    std::vector<const ui::Picture*> expected;
    /// Nothing is decoded here, so nothing is ever on its way; a test sets this to have pictures still coming.
    bool preparing = false;
};

/// Plays nothing and remembers everything.
class SimulatedAudio : public Audio {
public:
    explicit SimulatedAudio(Path mediaFolder) : folder(std::move(mediaFolder)) {}

    void PlayMusic(std::string_view clip, bool loop, float startSeconds) override;
    /// As on the desktop, a stopped piece has no position any more.
    void StopMusic() override {
        music.clear();
        musicPosition = 0;
    }
    bool IsMusicPlaying() const override { return !music.empty(); }
    float MusicPosition() const override { return musicPosition; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void PlayEffect(std::string_view clip, float volume) override;
    void ExpectEffects(std::string_view effectsFolder) override { expectedEffects = effectsFolder; }
    /// A clip that is missing is logged as an error, whoever asks.
    float ClipLength(std::string_view clip) override;
    float MasterVolume() const override { return masterVolume; }
    void SetMasterVolume(float volume) override { masterVolume = volume; }

    /// Clips are named by their file alone: "map", "select". Empty while no music plays.
    std::string music;
    float musicPosition = 0;
    float musicVolume = 1;
    float masterVolume = 1;
    /// The latest effects, oldest first.
    std::vector<std::string> effects;
    float lastEffectVolume = 0;
    std::string expectedEffects;

private:
    /// As the desktop's mixer: the music is read from ".ogg" files, the effects from ".wav" files.
    float LengthOf(std::string_view clip, std::string_view extension);

    Path folder;
    std::map<std::string, float, std::less<>> lengths;
};

class SimulatedInput : public Input, public InputRecorder {
public:
    InputState Poll() override { return TakeFrame(); }
    void SetTextEntry(std::optional<Rect> field) override { textEntry = field; }
    bool IsScreenKeyboardVisible() const override { return hasScreenKeyboard && textEntry; }

    std::optional<Rect> textEntry;
    bool hasScreenKeyboard = false;
};

/// A phone's runtime: an asset package that is really a folder, a rotation, a picture picker.
class SimulatedPhone : public NativeBridge {
public:
    explicit SimulatedPhone(Path packageFolder) : package(std::move(packageFolder)) {}

    std::string ReadAsset(const std::string& name) override { return FileSystem().Read(package / name); }
    std::vector<std::string> ListAssets(const std::string& folder) override {
        return FileSystem().List(package / folder);
    }
    std::string FilesFolder() override { return filesFolder; }
    std::optional<int> DisplayRotation() override { return quarterTurns; }
    void OpenImagePicker(std::string_view pluginClass, std::string_view method, const PickedHandler& onPicked,
                         const std::function<void()>& onCancelled) override;

    /// Closes the open picker, with a file or with none.
    void AnswerPicker(const std::optional<Path>& picked);

    std::string filesFolder;
    std::optional<int> quarterTurns = 1;
    /// "class.method" while the picker is open.
    std::string openPicker;

private:
    Path package;
    PickedHandler pickedHandler;
    std::function<void()> cancelledHandler;
};

/// A disk that can be made to fail, and that never makes the test wait.
class SimulatedDisk : public FileSystem {
public:
    void Write(const Path& file, std::string_view bytes) override;
    void SyncFolder(const Path& /*folder*/) override {}
    void Pause(std::chrono::milliseconds /*duration*/) override {}

    bool full = false;
};

/// The second host: no window, and a clock that runs as fast as the processor allows.
struct SimulatedDevice {
    SimulatedDevice(const Path& dataFolder, const Path& mediaFolder, const Path& userFolder, bool isPhone);

    sdl::Offscreen offscreen;
    SimulatedDisplay display;
    SimulatedAudio audio;
    SimulatedInput input;
    SimulatedDisk disk;
    SimulatedPhone phone;
    NativeBridge desktop;
    Host host;
};

}  // namespace gorvane::testing
