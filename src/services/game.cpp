#include "services/game.h"

#include "services/country/map_file.h"

namespace gorvane {

Game::Game(Host& host)
    : StoredSettings{{host.files, host.userFolder / "settings.json"}},
      Core({host.files, settingsStore, host.bridge, host.dataFolder, host.userFolder, host.randomSeed}),
      engine(host) {
    if (const auto error = LoadData(host.systemLanguage == "en" ? GameLanguage::English : GameLanguage::Japanese)) {
        throw std::runtime_error(*error);
    }
    ShowLanguage();
    subscriptions = {
        localization.OnLanguageChanged.Subscribe([this] { ShowLanguage(); }),
        engine.earlyUpdate.Subscribe([this] {
            input.Update();
            music.Update();
            displayToggle.Update();
            landscapeGuard.Update();
            magnifier.Update();
        }),
        engine.lateUpdate.Subscribe([this] {
            // A selection that the screens moved is heard in the frame that shows it.
            music.Update();
            aspect.Update();
        }),
    };
}

Game::~Game() {
    // The screens use the services, which are destroyed before the engine.
    engine.scenes.Shutdown();
    settings.Save();
}

const WorldMap& Game::Country() {
    if (!country) country = LoadWorldMap(dataFiles);
    return *country;
}

void Game::ShowLanguage() {
    engine.stage.SetLanguage(localization.IsEnglish() ? "en" : "ja",
                             [this](std::string_view key) { return localization.Tr(key); });
}

}  // namespace gorvane
