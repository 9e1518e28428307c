/*
 * Chooses background music from the names of loaded scenes and plays sound effects, including
 * those for buttons. A scene load passes through `GetSceneType` to `SwitchBGM`, then records the
 * visible buttons whose clicks are to sound; `Update` watches the selection for changes.
 * `currentSceneType` and `bgmClip` remember what was last chosen, which lets music run on across
 * scenes and resume after a stop.
 */
#include "services/audio/global_bgm_manager.h"

#include "platform/base/numbers.h"

namespace gorvane {
namespace {

/// 0.15 s, less a hair so that nine frames are enough.
constexpr double kGlobalSeInterval = 0.1499;

Clip Named(const ui::Ref<>& tuning, std::string_view key) {
    return tuning->Tuning<std::string>(key, "");
}

}  // namespace

// Members are initialised in the order the class declares them, so `engine` has to come before
// `audio`, and `settings` before both volumes.
GlobalBGMManager::GlobalBGMManager(Engine& gameEngine, SettingsStore& settingsStore, const ui::Ref<>& tuning)
    : titleBGM(Named(tuning, "titleBGM")),
      mapBGM(Named(tuning, "mapBGM")),
      battleBGM(Named(tuning, "battleBGM")),
      townBGM(Named(tuning, "townBGM")),
      dungeonBGM(Named(tuning, "dungeonBGM")),
      bossBGM(Named(tuning, "bossBGM")),
      endingBGM(Named(tuning, "endingBGM")),
      specialBattleBGM(Named(tuning, "specialBattleBGM")),
      selectSEClip(Named(tuning, "selectSEClip")),
      enterSEClip(Named(tuning, "enterSEClip")),
      confirmSEClip(Named(tuning, "confirmSEClip")),
      cancelSEClip(Named(tuning, "cancelSEClip")),
      questClearSEClip(Named(tuning, "questClearSEClip")),
      innStaySEClip(Named(tuning, "innStaySEClip")),
      engine(gameEngine),
      audio(engine.host.audio),
      settings(settingsStore),
      bgmVolume(settings.GetFloat(kPrefKeyBgm, 1)),
      seVolume(settings.GetFloat(kPrefKeySe, 1)) {
    audio.SetMasterVolume(1);
    audio.SetMusicVolume(bgmVolume);
    if (const Clip effects = Named(tuning, "effectsFolder"); !effects.empty()) audio.ExpectEffects(effects);
    // Both handlers hold `this`, so the manager must stay at its address while the subscriptions
    // live.
    subscriptions.push_back(engine.scenes.loaded.Subscribe([this](const std::string& name) { OnSceneLoaded(name); }));
    subscriptions.push_back(engine.stage.buttonClicked.Subscribe([this](const ui::Ref<ui::Button>& button) {
        if (std::find(boundButtons.begin(), boundButtons.end(), button) != boundButtons.end()) OnButtonConfirm();
    }));
}

// Matches parts of names, so the order of the tests matters: "TownSelect" must be caught before
// "Town", and "Menu2" before "Menu". Returning `currentSceneType` keeps the present music, and a
// name that matches nothing counts as `Map`.
BGMSceneType GlobalBGMManager::GetSceneType(std::string_view sceneName) const {
    using enum BGMSceneType;
    const auto names = [&](std::initializer_list<std::string_view> words) {
        return std::ranges::any_of(words, [&](std::string_view word) { return sceneName.find(word) != word.npos; });
    };
    if (names({"BushoList"})) return currentSceneType;
    if (names({"Boot", "Opening", "PreTitle"})) return None;
    if (names({"Menu2", "NewBusho", "TownSelect", "Tutorial", "Training", "Warp", "ItemTransfer"}))
        return currentSceneType;
    if (names({"Title"})) return None;
    if (names({"DaimyoSelect"})) return Map;
    if (names({"Ending"})) return Ending;
    if (names({"MainMap", "Menu"})) return Map;
    // `bgmClip` still names the last clip started, so a battle scene loaded during boss music
    // stays a boss battle instead of falling back to the ordinary one.
    if (names({"Battle"})) return !bossBGM.empty() && bgmClip == bossBGM ? BossBattle : Battle;
    if (names({"Bar", "Forge", "Town", "Naisei"})) return Town;
    return names({"Dungeon"}) ? Dungeon : Map;
}

Clip GlobalBGMManager::ClipOf(BGMSceneType kind) const {
    switch (kind) {
        using enum BGMSceneType;
        case Title: return titleBGM;
        case Map: return mapBGM;
        case Battle: return battleBGM;
        case Town: return townBGM;
        case Dungeon: return dungeonBGM;
        case BossBattle: return bossBGM;
        case Ending: return endingBGM;
        default: return {};
    }
}

void GlobalBGMManager::SwitchBGM(BGMSceneType kind) {
    if (kind == BGMSceneType::None) {
        audio.StopMusic();
    } else {
        const Clip clip = ClipOf(kind);
        // Leaves both the music and `currentSceneType` as they were.
        if (clip.empty()) return;
        // Scenes that share a clip do not restart it.
        if (clip != bgmClip || !audio.IsMusicPlaying()) PlayBGMClip(clip, true, 0);
    }
    currentSceneType = kind;
}

void GlobalBGMManager::PlayBGMClip(const Clip& clip, bool loop, float startTime) {
    if (clip.empty()) return;
    // Kept for `ResumeBGM`, which starts the same clip again with the same looping.
    bgmClip = clip;
    bgmLoops = loop;
    audio.SetMusicVolume(bgmVolume);
    audio.PlayMusic(clip, loop, std::max(0.0f, startTime));
}

void GlobalBGMManager::StopBGM() {
    // Without this check a second stop would overwrite the position saved by the first.
    if (!audio.IsMusicPlaying()) return;
    savedBgmTime = audio.MusicPosition();
    audio.StopMusic();
}

void GlobalBGMManager::ResumeBGM() {
    // Music started since the stop is left alone.
    if (!audio.IsMusicPlaying()) PlayBGMClip(bgmClip, bgmLoops, savedBgmTime);
}

void GlobalBGMManager::PlaySE(const Clip& clip, bool force) {
    const double now = engine.clock.realTime;
    // An effect that comes too soon is dropped, not queued: after one at 10.00 s, another at 10.10
    // is lost and one at 10.15 plays. A forced effect skips the wait and, as it leaves
    // `lastSePlayTime` alone, does not delay the next one either.
    if (clip.empty() || (!force && now - lastSePlayTime < kGlobalSeInterval)) return;
    audio.PlayEffect(clip, seVolume);
    if (!force) lastSePlayTime = now;
}

// Pauses the music for the length of the quest clear effect, then continues from where it stopped.
// With no such clip the music is not interrupted. If a scene load starts other music during the
// wait, `ResumeBGM` leaves that playing.
Sequence<> GlobalBGMManager::PlayQuestClearSequence() {
    if (questClearSEClip.empty()) co_return;
    StopBGM();
    PlaySystemSE(questClearSEClip);
    co_await Seconds(ClipLength(questClearSEClip));
    ResumeBGM();
}

void GlobalBGMManager::SetBgmVolume(float volume) {
    bgmVolume = Clamp01(volume);
    audio.SetMusicVolume(bgmVolume);
    settings.SetFloat(kPrefKeyBgm, bgmVolume);
    settings.Save();
}

void GlobalBGMManager::SetSeVolume(float volume) {
    // Nothing needs to be told to `audio` here, because `PlaySE` passes the volume along with each
    // effect.
    seVolume = Clamp01(volume);
    settings.SetFloat(kPrefKeySe, seVolume);
    settings.Save();
}

void GlobalBGMManager::OnSceneLoaded(const std::string& sceneName) {
    const BGMSceneType kind = GetSceneType(sceneName);
    // The second condition brings music back when the kind is unchanged but playback has stopped.
    if (kind != currentSceneType || !audio.IsMusicPlaying()) SwitchBGM(kind);
    BindButtons();
    // Whatever the scene starts with selected makes no sound, and `skipFirstSelectSE` silences the
    // first change after that as well.
    lastSelected = engine.stage.Selection();
    skipFirstSelectSE = true;
}

void GlobalBGMManager::BindButtons() {
    // Drops entries whose button is gone. The others stay, so buttons bound in earlier scenes
    // still sound.
    std::erase_if(boundButtons, [](const auto& button) { return !button; });
    engine.scenes.TopRoot()->ForEach([&](ui::Node& node) {
        auto button = std::dynamic_pointer_cast<ui::Button>(node.weak_from_this().lock());
        // A button hidden at this moment is not added. One added twice still sounds once per
        // click, since the click handler only asks whether it is in the list.
        if (button && button->IsVisible()) boundButtons.emplace_back(button);
    });
}

void GlobalBGMManager::Update() {
    const ui::Ref<ui::Button> selection = engine.stage.Selection();
    // Losing the selection does not clear `lastSelected`, so coming back to the same button is
    // silent.
    if (!selection || selection == lastSelected) return;
    lastSelected = selection;
    // Reads and clears the flag in one step, so it silences a single change.
    if (!std::exchange(skipFirstSelectSE, false)) PlaySelectOrEnterSE();
}

}  // namespace gorvane
