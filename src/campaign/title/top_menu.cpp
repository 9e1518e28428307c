/*
 * Turns presses, pushes and clicks into one of three choices, while the language can be switched
 * on the same screen. `Choose` polls once a frame: first the shoulder buttons, then `ReadButtons`,
 * and last the language buttons, whose selection sets the language and hides the cursor. The
 * stage's selection is therefore shared state, and clearing it gives the menu back to the cursor.
 */
#include "campaign/title/top_menu.h"

namespace gorvane {

TopMenu::TopMenu(Game& owner, ui::Ref<> sceneRoot, PushRules pushRules)
    : Presenter(owner, std::move(sceneRoot)),
      pushes(pushRules),
      cursor(owner, Find("topButtons"),
             {.columns = CursorOptions::kOneRow, .pushes = pushes, .submitsOnFirstClick = true}) {
    // The cursor's index is cast to and from `Choice`, so the buttons must stand in the order of
    // its values: index 1 is Continue.
    cursor.MoveTo(static_cast<int>(Choice::Continue));
    Find("topMenu")->SetState("asleep");
    MarkLanguage();
    OnLanguageChanged([this] { MarkLanguage(); });
}

Sequence<TopMenu::Choice> TopMenu::Choose() {
    for (bool pressed = false; !pressed;) {
        co_await NextFrame();
        if (input.LeftShoulderPressedThisFrame() || input.RightShoulderPressedThisFrame()) ToggleLanguage();
        // Until `acceptTime` the buttons are not read at all, though the shoulder buttons and a
        // selected language already work.
        pressed = clock.realTime >= acceptTime && ReadButtons();
        FollowLanguageSelection();
    }
    // A click is sounded by the music service.
    if (input.SubmitPressedThisFrame()) music.PlayConfirmSE();
    co_return static_cast<Choice>(cursor.Index());
}

bool TopMenu::ReadButtons() {
    const bool submits = input.SubmitPressedThisFrame();
    if (!selectionArmed && (submits || std::abs(input.ReadNavigate().x) > pushes.neutral)) {
        Arm();
        // A push that wakes the menu goes on to the cursor in the same frame, where a Submit ends
        // here.
        if (submits) return false;
    }
    if (SelectedLanguage()) NavigateLanguages();

    const CursorEvent event = cursor.Update();
    if (event == CursorEvent::Moved) music.PlaySelectSE();
    if (event == CursorEvent::Submitted) Arm();
    // A Submit pressed with a push is for the button pushed to.
    return event == CursorEvent::Submitted || (event == CursorEvent::Moved && submits);
}

void TopMenu::Arm() {
    selectionArmed = true;
    Find("topMenu")->SetState("");
    stage.ClearSelection();
}

void TopMenu::ToggleLanguage() {
    game.localization.SetLanguage(IsEnglish() ? GameLanguage::Japanese : GameLanguage::English);
    music.PlaySelectOrEnterSE();
    stage.ClearSelection();
}

void TopMenu::NavigateLanguages() {
    cursor.LockAxes();
    if (std::abs(input.ReadNavigate().y) <= pushes.deadzone) return input.NavigateSelection();
    stage.ClearSelection();
    music.PlaySelectOrEnterSE();
}

void TopMenu::FollowLanguageSelection() {
    const std::optional<GameLanguage> language = SelectedLanguage();
    if (language) game.localization.SetLanguage(*language);
    cursor.SetShown(!language);
}

std::optional<GameLanguage> TopMenu::SelectedLanguage() const {
    if (japaneseLangButton->IsSelected()) return GameLanguage::Japanese;
    if (englishLangButton->IsSelected()) return GameLanguage::English;
    return std::nullopt;
}

void TopMenu::MarkLanguage() {
    japaneseLangButton->SetRestingState(IsEnglish() ? "" : "chosen");
    englishLangButton->SetRestingState(IsEnglish() ? "chosen" : "");
}

}  // namespace gorvane
