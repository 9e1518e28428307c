#pragma once

#include "platform/ui/text_field.h"
#include "services/screen.h"

namespace gorvane {

/// The creator's name entry.
class NamePage : public Presenter {
public:
    NamePage(Game& owner, ui::Ref<> page);

    /// The cleaned name, never empty; none when the player cancels.
    Sequence<std::optional<std::string>> Ask(std::string initialText);

    /// The field's two endings; a platform's own name dialog may report through them too.
    void OnNameSubmit(const std::string& text);
    void OnNameCancel() { cancelled = true; }

private:
    void ReadButtons();
    void OnNameEndEdit(const std::string& text);

    ui::Ref<ui::TextField> field = Find<ui::TextField>("nameInputField");
    std::optional<std::string> accepted;
    bool cancelled = false;
};

}  // namespace gorvane
