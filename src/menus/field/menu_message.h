#pragma once

#include "platform/ui/label.h"

namespace gorvane {

/// The field menu's line of prompts and results. Its panel shows only while there is something to read.
class MenuMessage {
public:
    explicit MenuMessage(ui::Ref<> messagePanel) : panel(std::move(messagePanel)) { Clear(); }

    void Set(std::string_view text) const {
        menuText->SetText(text);
        panel->SetShown(!text.empty());
    }
    void Clear() const { Set({}); }
    const ui::Ref<ui::Label>& Label() const { return menuText; }

private:
    ui::Ref<> panel;
    ui::Ref<ui::Label> menuText = panel->Find<ui::Label>("menuText");
};

}  // namespace gorvane
