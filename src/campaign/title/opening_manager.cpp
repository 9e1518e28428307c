/*
 * Runs the start-up as one sequence: the logo, the language question when it is due, then the
 * controls, which stay until a press has been made and let go. Whether a run is the first is read
 * from the settings, and storing the answer to the question ends that state. The list of pictures
 * to prepare follows what the sequence shows, so a panel added to the one belongs in the other.
 */
#include "campaign/title/opening_manager.h"

#include "platform/base/log.h"
#include "services/widgets/language_overlay.h"

namespace gorvane {
namespace {

std::string_view NameOf(GameLanguage language) {
    return language == GameLanguage::English ? "English" : "Japanese";
}

}  // namespace

// The key's presence is the whole test, whatever value it holds.
bool OpeningManager::IsFirstRun(const Game& game) {
    return !game.settings.HasKey(Localization::kLanguageSetting);
}

std::vector<std::string> OpeningManager::PicturesShownLater(Game& game) {
    ui::Stage& stage = game.engine.stage;
    std::vector<std::string> names = stage.PictureNamesIn("Opening", "Logo2");
    if (IsFirstRun(game))
        std::ranges::copy(stage.PictureNamesIn("Opening", "languageBackdrop"), std::back_inserter(names));
    std::ranges::copy(stage.PictureNamesIn("Opening", game.engine.host.isPhone ? "manualIOSPanel" : "manualPanel"),
                      std::back_inserter(names));
    return names;
}

Sequence<> OpeningManager::Play() {
    co_await RealSeconds(Tuning("delayBeforeLogo2Show", 0.2f));
    Find("Logo2")->Show();
    if (const Clip seClip = Tuning<Clip>("seClip", ""); !seClip.empty()) game.engine.host.audio.PlayEffect(seClip, 1);
    co_await RealSeconds(Tuning("delayAfterLogo2Shown", 1.5f));

    co_await ChooseLanguageOnFirstRun();

    const auto nextSceneName = Tuning<std::string>("nextSceneName", "PreTitle");
    game.engine.scenes.Foresee(nextSceneName);
    Find(game.engine.host.isPhone ? "manualIOSPanel" : "manualPanel")->Show();
    // A press made and released during this delay does not count, since the wait for one has not
    // begun.
    co_await RealSeconds(Tuning("manualInputEnableDelay", 1.0f));
    co_await WaitForAdvance();
    LoadScene(nextSceneName);
}

Sequence<> OpeningManager::ChooseLanguageOnFirstRun() {
    const bool firstRun = IsFirstRun(game);
    log::Info("[Opening] firstRun={} overlay=OK", firstRun);
    if (!firstRun && !Tuning("forceShowLanguageOverlay", false)) {
        log::Info("[Opening] LanguageOverlay skipped");
        co_return;
    }
    // The match is exact: "ja" suggests Japanese, while anything else, even "ja-JP", suggests
    // English.
    const GameLanguage hint = game.engine.host.systemLanguage == "ja" ? GameLanguage::Japanese : GameLanguage::English;
    log::Info("[Opening] Play LanguageOverlay with hint={}", NameOf(hint));
    Find("languageBackdrop")->Show();
    const GameLanguage chosen = co_await AskLanguage(game, hint);

    game.localization.SetLanguage(chosen);
    // Choosing the current language stores nothing by itself, and the question would come back.
    game.settings.SetInt(Localization::kLanguageSetting, static_cast<int>(chosen));
    game.settings.Save();
    log::Info("[Opening] Language selected: {}", NameOf(chosen));
}

Sequence<> OpeningManager::WaitForAdvance() {
    Find(game.engine.host.isPhone ? "manualIOSPanel/pressPrompt" : "manualPanel/pressPrompt")->Show();
    const KeySet anyKey = PlayerInputFacade::LessWindowKey(KeySet::Keyboard() | KeySet::Gamepad() | KeySet::Mouse());
    co_await Until([this, anyKey] {
        return input.Devices().pressed.HasAny(anyKey) || input.SubmitPressedThisFrame() ||
               input.CancelPressedThisFrame();
    });
    // The press that ended the first wait must be let go before the scene changes. Submit and
    // Cancel are asked about apart from the raw keys, and one of them still down keeps the wait
    // going.
    co_await Until([this, anyKey] {
        return !input.Devices().held.HasAny(anyKey) && !input.SubmitIsPressed() && !input.CancelIsPressed();
    });
    co_await RealSeconds(Tuning("postKeyReleaseCooldown", 0.15f));
}

}  // namespace gorvane
