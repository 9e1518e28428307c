#include "campaign/title/top_menu.h"

namespace gorvane {

TopMenu::TopMenu(Game& owner, ui::Ref<> sceneRoot, PushRules pushRules)
    : Presenter(owner, std::move(sceneRoot)),
      pushes(pushRules),
      cursor(owner, Find("topButtons"),
             {.columns = CursorOptions::kOneRow, .pushes = pushes, .submitsOnFirstClick = true}) {
    cursor.MoveTo(static_cast<int>(Choice::Continue));
    MarkLanguage();
    OnLanguageChanged([this] { MarkLanguage(); });
}

Sequence<TopMenu::Choice> TopMenu::Choose() {
    do {
        co_await NextFrame();
        ReadLanguageInput();
    } while (!Update());
    armed = true;
    // A click is sounded by the music service.
    if (input.SubmitPressedThisFrame()) music.PlayConfirmSE();
    co_return static_cast<Choice>(cursor.Index());
}

bool TopMenu::Update() {
    if (clock.realTime < acceptTime) return false;
    if (!armed) {
        const bool submits = input.SubmitPressedThisFrame();
        armed = submits || std::abs(input.ReadNavigate().x) > pushes.neutral;
        if (submits) return false;
    }
    const CursorEvent event = cursor.Update();
    if (event == CursorEvent::Moved) music.PlaySelectSE();
    return event == CursorEvent::Submitted;
}

void TopMenu::ReadLanguageInput() {
    if (clicks.Was(japaneseLangButton)) game.localization.SetLanguage(GameLanguage::Japanese);
    if (clicks.Was(englishLangButton)) game.localization.SetLanguage(GameLanguage::English);
    if (input.LeftShoulderPressedThisFrame() || input.RightShoulderPressedThisFrame()) {
        game.localization.SetLanguage(IsEnglish() ? GameLanguage::Japanese : GameLanguage::English);
        music.PlaySelectOrEnterSE();
    }
}

void TopMenu::MarkLanguage() {
    japaneseLangButton->SetRestingState(IsEnglish() ? "" : "chosen");
    englishLangButton->SetRestingState(IsEnglish() ? "chosen" : "");
}

}  // namespace gorvane
