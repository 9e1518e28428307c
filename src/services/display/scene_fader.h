#pragma once

#include "services/audio/global_bgm_manager.h"

namespace gorvane {

/// Covers scene changes with a fade through black, and the start of a battle with a flash. All on real time.
/// It fades every loaded scene in by itself, except a battle, and fades in when a battle is unloaded.
class SceneFader {
public:
    SceneFader(Engine& gameEngine, GlobalBGMManager& musicService);

    /// A second request while one is under way is ignored.
    void FadeAndLoad(std::string sceneName, LoadMode mode = LoadMode::Replace);
    bool IsLoading() const { return loading.IsRunning(); }

    Sequence<> FadeOut() { return Fade(0, 1); }
    Sequence<> FadeIn() { return Fade(1, 0); }
    Sequence<> Fade(float from, float to) { return FadeAlpha(fadeImage, from, to, fadeTime); }
    /// One flash, despite the name.
    Sequence<> DoubleFlash(Clip overrideSE = {}, std::optional<ui::Color> overrideColor = std::nullopt);

private:
    Sequence<> CoverAndLoad(std::string sceneName, LoadMode mode);
    static Sequence<> FadeAlpha(ui::Ref<> image, float from, float to, float time);

    Engine& engine;
    GlobalBGMManager& music;
    ui::Ref<> root;
    ui::Ref<ui::Image> fadeImage = root->Find<ui::Image>("fadeImage");
    ui::Ref<ui::Image> flashImage = root->Find<ui::Image>("flashImage");
    ui::Color flashColor = flashImage->GetColor();
    Clip flashSE = root->Tuning<Clip>("flashSE", "");
    float fadeTime = root->Tuning("fadeTime", 0.4f);
    float flashUnitTime = root->Tuning("flashUnitTime", 0.12f);
    float flashPause = root->Tuning("flashPause", 0.1f);

    Subscription onLoaded;
    Subscription onUnloaded;
    SequenceHandle loading;
    Sequences sequences{engine.scheduler};
};

}  // namespace gorvane
