#pragma once

#include "platform/base/input_state.h"
#include "platform/ui/label.h"

namespace gorvane::ui {

/// One line of text that the player types, directly or through an input method.
class TextField : public Label {
public:
    using TextHandler = std::function<void(const std::string&)>;

    /// The caret goes after the last character.
    void SetValue(std::string_view newValue);
    std::string Value() const;

    /// While it is active, and visible, it receives the typing.
    void Activate();
    void Deactivate();
    bool IsActive() const;

    /// Enter, Escape, and a press of the pointer elsewhere. Each deactivates the field first.
    void OnSubmit(TextHandler handler) { onSubmit = std::move(handler); }
    void OnCancel(TextHandler handler) { onCancel = std::move(handler); }
    void OnEndEdit(TextHandler handler) { onEndEdit = std::move(handler); }

protected:
    void Draw(const Brush& brush) override;
    bool TakesPointer() const override { return true; }
    void HandlePointer(const PointerEvent& event) override;

private:
    friend class Stage;
    friend class PointerRouter;

    void Receive(const InputState& input);
    void Edit(const TextEdit& edit);
    void Finish(TextHandler handler);
    void Refresh();

    std::u32string value;
    std::u32string composition;
    std::size_t caret = 0;
    /// Where the first letter of a text wider than the field stands, from the field's left edge; 0 or less.
    float textLeft = 0;
    TextHandler onSubmit;
    TextHandler onCancel;
    TextHandler onEndEdit;
};

}  // namespace gorvane::ui
