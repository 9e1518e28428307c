#include "campaign/creator/name_page.h"

#include "campaign/rules/hero_name.h"
#include "platform/base/text.h"

namespace gorvane {

NamePage::NamePage(Game& owner, ui::Ref<> page) : Presenter(owner, std::move(page)) {
    field->OnSubmit([this](const std::string& text) { OnNameSubmit(text); });
    field->OnEndEdit([this](const std::string& text) { OnNameEndEdit(text); });
    field->OnCancel([this](const std::string& /*text*/) { OnNameCancel(); });
}

Sequence<std::optional<std::string>> NamePage::Ask(std::string initialText) {
    accepted.reset();
    cancelled = false;
    field->SetValue(ClampNameToWidthRules(initialText));
    root->Show();
    // A key that is still held would repeat into the field.
    co_await input.SubmitReleased();
    field->Activate();
    while (!accepted && !cancelled) {
        co_await NextFrame();
        if (!accepted && !cancelled) ReadButtons();
    }
    field->Deactivate();
    root->Hide();
    accepted ? music.PlaySelectSE() : music.PlayCancelSE();
    co_return accepted;
}

/// The keyboard belongs to the field, so these come from a gamepad or the screen. As neither can type, Submit on an
/// empty field suggests a name.
void NamePage::ReadButtons() {
    if (input.CancelPressedThisFrame()) return OnNameCancel();
    if (!input.SubmitPressedThisFrame()) return;
    if (IsBlank(field->Value())) return field->SetValue(Tr("NewBusho_DefaultName"));
    OnNameSubmit(field->Value());
}

void NamePage::OnNameSubmit(const std::string& text) {
    std::string name = SanitizePlayerName(text);
    if (name.empty()) return field->Activate();
    accepted = std::move(name);
}

void NamePage::OnNameEndEdit(const std::string& text) {
    if (!game.engine.host.input.IsScreenKeyboardVisible()) OnNameSubmit(text);
}

}  // namespace gorvane
