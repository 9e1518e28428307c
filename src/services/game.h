#pragma once

#include "core/core.h"
#include "services/audio/global_volume_manager.h"
#include "services/boot/achievement_manager.h"
#include "services/country/world_map.h"
#include "services/display/display_guards.h"
#include "services/display/global_aspect.h"
#include "services/display/pinch_zoom_controller.h"
#include "services/display/scene_fader.h"

namespace gorvane {

namespace detail {

/// A base of `Game`, so that it is made before the `Core` that refers to it.
struct StoredSettings {
    SettingsStore settingsStore;
};

}  // namespace detail

/// Everything that lives as long as the process: the campaign and its tables (`Core`), the engine, the services.
class Game : private detail::StoredSettings, public Core {
public:
    /// Reads the texts and the tables. Throws, with a message for the player, when a table is malformed.
    explicit Game(Host& host);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    /// The map, which is read when it is first asked for.
    const WorldMap& Country();

    Engine engine;

private:
    /// An empty layer whose tuning values name the shared sounds.
    ui::Ref<> sounds = engine.stage.AddLayer("Sounds");

public:
    PlayerInputFacade input{engine, settings};
    GlobalBGMManager music{engine, settings, sounds};
    SceneFader fader{engine, music};
    IOSOnlyMobileControls mobileControls{engine, input};
    PinchZoomController magnifier{engine, mobileControls};
    AchievementManager achievements;

private:
    void ShowLanguage();

    std::optional<WorldMap> country;
    GlobalVolumeManager volume{engine.host.audio, sounds};
    F11DisplayToggle displayToggle{engine};
    AndroidLandscapeGuard landscapeGuard{engine};
    GlobalAspect16x9 aspect{engine};
    std::vector<Subscription> subscriptions;
};

}  // namespace gorvane
