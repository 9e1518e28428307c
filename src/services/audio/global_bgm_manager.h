#pragma once

#include "platform/base/settings_store.h"
#include "platform/scene/engine.h"

namespace gorvane {

enum class BGMSceneType { None, Title, Map, Battle, Town, Dungeon, BossBattle, Ending };

/// A sound's resource path, such as "Audio/Effects/select". Empty is no sound.
using Clip = std::string;

/// Music and sound effects. It picks the music from each loaded scene's name, sounds every change of the
/// selection, and gives a confirm sound to the buttons that are visible when a scene has loaded.
class GlobalBGMManager {
public:
    /// `tuning` is the node whose tuning values name the clips.
    GlobalBGMManager(Engine& gameEngine, SettingsStore& settingsStore, const ui::Ref<>& tuning);

    BGMSceneType GetSceneType(std::string_view sceneName) const;
    void SwitchBGM(BGMSceneType kind);
    /// Leaves the current kind as it is.
    void PlayBGMClip(const Clip& clip, bool loop, float startTime);
    void StopBGM();
    void ResumeBGM();
    const Clip& BgmClip() const { return bgmClip; }
    float BgmTime() const { return audio.MusicPosition(); }

    /// Unless forced, an effect is dropped within 0.15 s of the last unforced one.
    void PlaySE(const Clip& clip, bool force = false);
    void PlaySelectSE() { PlaySE(selectSEClip); }
    void PlayEnterSE() { PlaySE(enterSEClip); }
    void PlaySelectOrEnterSE() { PlaySE(enterSEClip.empty() ? selectSEClip : enterSEClip); }
    void PlayConfirmSE() { PlaySE(confirmSEClip); }
    void PlayCancelSE() { PlaySE(cancelSEClip); }
    void PlaySystemSE(const Clip& clip) { PlaySE(clip, true); }
    void OnButtonConfirm() { PlaySE(confirmSEClip, true); }
    void PlayInnStaySE() { PlaySE(innStaySEClip, true); }
    /// The jingle over paused music.
    Sequence<> PlayQuestClearSequence();
    float ClipLength(const Clip& clip) const { return clip.empty() ? 0 : audio.ClipLength(clip); }

    float BgmVolume() const { return bgmVolume; }
    float SeVolume() const { return seVolume; }
    /// Where the two volumes are stored.
    static constexpr std::string_view kPrefKeyBgm = "BGMVolume";
    static constexpr std::string_view kPrefKeySe = "SEVolume";
    /// Clamp, apply and store.
    void SetBgmVolume(float volume);
    void SetSeVolume(float volume);

    /// Twice a frame: before the scenes, for what the pointer selected, and after them, for what they selected.
    void Update();

    const Clip titleBGM, mapBGM, battleBGM, townBGM, dungeonBGM, bossBGM, endingBGM, specialBattleBGM;
    const Clip selectSEClip, enterSEClip, confirmSEClip, cancelSEClip, questClearSEClip, innStaySEClip;

private:
    Clip ClipOf(BGMSceneType kind) const;
    void OnSceneLoaded(const std::string& sceneName);
    void BindButtons();

    Engine& engine;
    Audio& audio;
    SettingsStore& settings;
    float bgmVolume;
    float seVolume;

    BGMSceneType currentSceneType = BGMSceneType::None;
    Clip bgmClip;
    bool bgmLoops = true;
    float savedBgmTime = 0;
    double lastSePlayTime = -10;

    std::vector<ui::Ref<ui::Button>> boundButtons;
    ui::Ref<ui::Button> lastSelected;
    bool skipFirstSelectSE = true;
    std::vector<Subscription> subscriptions;
};

}  // namespace gorvane
