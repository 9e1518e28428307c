#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/file_system.h"
#include "platform/base/input_state.h"
#include "platform/base/native_bridge.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/typefaces.h"

namespace gorvane {

enum class WindowMode { Windowed, FullscreenWindow, ExclusiveFullscreen };
enum class Orientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown };

/// Sizes and rectangles are pixels.
class Display {
public:
    virtual ~Display() = default;

    virtual Vec2 Size() const = 0;
    /// The part of the screen that no notch or rounded corner covers.
    virtual Rect SafeArea() const { return Rect::At({}, Size()); }
    /// Of the main display, not of the window.
    virtual Vec2 NativeSize() const = 0;

    virtual WindowMode Mode() const = 0;
    virtual void EnterFullscreenWindow() = 0;
    virtual void EnterWindow(Vec2 size) = 0;

    virtual Orientation CurrentOrientation() const { return Orientation::LandscapeLeft; }
    virtual void SetOrientation(Orientation /*orientation*/) {}
    virtual void AllowLandscapeOnly() {}

    /// False while nobody can see the picture; no draw list is made then.
    virtual bool IsWatched() const = 0;
    /// Whether the window was exposed or resized since the last picture, or a picture that came late or is expected
    /// is on its way, so that the frame must be drawn even if unchanged.
    virtual bool IsDamaged() const = 0;
    virtual void Present(const ui::DrawList& list) = 0;
    /// Pictures that the coming frames are likely to draw, such as those of a scene that is about to load. A display
    /// that decodes pictures may start on them now; the next call replaces this one.
    virtual void Expect(const std::vector<const ui::Picture*>& /*pictures*/) {}
    /// Whether pictures that it expects, or that came late, are still being decoded, so that a screen that can wait
    /// for them before it changes may let them come.
    virtual bool IsPreparing() const { return false; }
    /// Whether a PNG or JPEG file decodes whole.
    virtual bool CanDecode(const Path& picture) = 0;
};

/// One music track and any number of effects. A clip is a resource path: "Audio/Effects/select".
class Audio {
public:
    virtual ~Audio() = default;

    virtual void PlayMusic(std::string_view clip, bool loop, float startSeconds) = 0;
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
    virtual float MusicPosition() const = 0;
    virtual void SetMusicVolume(float volume) = 0;

    virtual void PlayEffect(std::string_view clip, float volume) = 0;
    /// The folder that holds the effects, all of which may play. A device that decodes clips may start on them now,
    /// so that none is late on its first play.
    virtual void ExpectEffects(std::string_view /*folder*/) {}
    /// Seconds; 0 for a clip that is missing.
    virtual float ClipLength(std::string_view clip) = 0;

    virtual float MasterVolume() const = 0;
    virtual void SetMasterVolume(float volume) = 0;
};

class Input {
public:
    virtual ~Input() = default;

    virtual InputState Poll() = 0;
    /// While text is being entered: where on the screen, so that an input method can place its window.
    virtual void SetTextEntry(std::optional<Rect> field) = 0;
    virtual bool IsScreenKeyboardVisible() const = 0;
};

/// What a device must provide to run the game.
struct Host {
    Display& display;
    Audio& audio;
    Input& input;
    ui::Typefaces& typefaces;
    FileSystem& files;
    NativeBridge& bridge;

    /// Tables and texts. On a phone this names a place inside the installed package.
    Path dataFolder;
    /// Layouts, pictures, maps and sounds.
    Path mediaFolder;
    Path userFolder;

    bool isPhone = false;
    /// The device's first preferred language as a two-letter code, such as "ja" or "en"; empty when unknown.
    std::string systemLanguage;
    std::uint64_t randomSeed = 0;
};

}  // namespace gorvane
