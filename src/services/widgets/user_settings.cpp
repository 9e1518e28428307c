#include "services/widgets/user_settings.h"

#include "services/game.h"

namespace gorvane {
namespace {

constexpr std::string_view kPrefKeyBgm = "UserSetting_BgmVolume";
constexpr std::string_view kPrefKeySe = "UserSetting_SeVolume";
constexpr std::string_view kPrefKeyBattleSpeed = "UserSetting_BattleSpeedMode";
constexpr std::string_view kPrefKeyTypewriter = "UserSetting_TypewriterEnabled";

}  // namespace

void LoadUserSettingsFromPrefsAndApply(Game& game) {
    const SettingsStore& settings = game.settings;
    GameData& data = game.gameData;
    game.music.SetBgmVolume(settings.GetFloat(kPrefKeyBgm, game.music.BgmVolume()));
    game.music.SetSeVolume(settings.GetFloat(kPrefKeySe, game.music.SeVolume()));
    data.SetBattleSpeedMode(settings.GetInt(kPrefKeyBattleSpeed, data.battleSpeedMode));
    data.SetTypewriterEnabled(settings.GetInt(kPrefKeyTypewriter, data.typewriterEnabled ? 1 : 0) != 0);
}

void SaveUserSettingsToPrefs(Game& game) {
    SettingsStore& settings = game.settings;
    settings.SetInt(kPrefKeyBattleSpeed, game.gameData.battleSpeedMode);
    settings.SetInt(kPrefKeyTypewriter, game.gameData.typewriterEnabled ? 1 : 0);
    SaveUserVolumesToPrefs(game);
}

void SaveUserVolumesToPrefs(Game& game) {
    SettingsStore& settings = game.settings;
    settings.SetFloat(kPrefKeyBgm, game.music.BgmVolume());
    settings.SetFloat(kPrefKeySe, game.music.SeVolume());
    settings.Save();
}

}  // namespace gorvane
