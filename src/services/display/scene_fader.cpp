/*
 * Hides scene changes behind a black image or a battle flash. A request covers the screen first
 * and asks for the load last. The fade back in is not part of that sequence: the engine's loaded
 * and unloaded events start it, so scenes loaded by other means get it too.
 */
#include "services/display/scene_fader.h"

#include "platform/base/numbers.h"

namespace gorvane {
namespace {

bool IsBattle(std::string_view sceneName) {
    return sceneName == "Battle" || sceneName == "BossBattle";
}

/// Clears the flash and gives it its own colour back, also when the screen that awaits it is left halfway.
struct FlashReset {
    ui::Ref<ui::Image> image;
    ui::Color color;

    ~FlashReset() {
        image->SetAlpha(0);
        image->SetColor(color);
    }
};

}  // namespace

SceneFader::SceneFader(Engine& gameEngine, GlobalBGMManager& musicService)
    : engine(gameEngine), music(musicService), root(engine.stage.AddLayer("SceneFaderRoot")) {
    onLoaded = engine.scenes.loaded.Subscribe([this](const std::string& name) {
        // A fade-in starts at full black, and a battle is entered through a flash with no black,
        // so fading it in would first darken the screen.
        if (!IsBattle(name)) sequences.Start(FadeIn());
    });
    onUnloaded = engine.scenes.unloaded.Subscribe([this](const std::string& name) {
        if (IsBattle(name)) sequences.Start(FadeIn());
    });
}

void SceneFader::FadeAndLoad(std::string sceneName, LoadMode mode) {
    if (!IsLoading()) loading = sequences.Start(CoverAndLoad(std::move(sceneName), mode));
}

Sequence<> SceneFader::CoverAndLoad(std::string sceneName, LoadMode mode) {
    engine.scenes.Foresee(sceneName);
    if (IsBattle(sceneName)) {
        co_await DoubleFlash();
    } else {
        co_await FadeOut();
    }
    engine.scenes.Load(sceneName, mode);
}

Sequence<> SceneFader::DoubleFlash(Clip overrideSE, std::optional<ui::Color> overrideColor) {
    const FlashReset reset{flashImage, flashColor};
    flashImage->SetColor(overrideColor.value_or(flashColor));
    music.PlaySE(overrideSE.empty() ? flashSE : overrideSE, true);

    // With the default timings this takes 0.12 + 0.1 + 0.12 + 0.1 = 0.44 seconds, and CoverAndLoad
    // asks for the battle only after that.
    co_await FadeAlpha(flashImage, 0, 1, flashUnitTime);
    co_await RealSeconds(flashPause);
    co_await FadeAlpha(flashImage, 1, 0, flashUnitTime);
    co_await RealSeconds(flashPause);
}

Sequence<> SceneFader::FadeAlpha(ui::Ref<> image, float from, float to, float time) {
    // The lambda holds its own reference to the image, since the ramp runs on after this call has
    // returned.
    return Ramp(time, TimeBase::Real,
                [image = std::move(image), from, to](float t) { image->SetAlpha(Lerp(from, to, t)); });
}

}  // namespace gorvane
