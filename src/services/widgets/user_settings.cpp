#include "services/widgets/user_settings.h"

#include "services/game.h"

namespace gorvane {
namespace {

constexpr std::string_view kPrefKeyBgm = "UserSetting_BgmVolume";
constexpr std::string_view kPrefKeySe = "UserSetting_SeVolume";
constexpr std::string_view kPrefKeyBattleSpeed = "UserSetting_BattleSpeedMode";
constexpr std::string_view kPrefKeyTypewriter = "UserSetting_TypewriterEnabled";

/// Both settings panels store a volume under the sound's own key and under the title's. The field menu of older builds
/// stored the sound's key alone, so where the two differ the sound's key holds the volume chosen last.
float LastChosenVolume(const SettingsStore& settings, std::string_view soundKey, std::string_view titleKey,
                       float current) {
    return settings.HasKey(soundKey) ? current : settings.GetFloat(titleKey, current);
}

}  // namespace

void LoadUserSettingsFromPrefsAndApply(Game& game) {
    const SettingsStore& settings = game.settings;
    GameData& data = game.gameData;
    GlobalBGMManager& music = game.music;
    music.SetBgmVolume(LastChosenVolume(settings, GlobalBGMManager::kPrefKeyBgm, kPrefKeyBgm, music.BgmVolume()));
    music.SetSeVolume(LastChosenVolume(settings, GlobalBGMManager::kPrefKeySe, kPrefKeySe, music.SeVolume()));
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
