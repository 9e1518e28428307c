#pragma once

#include "services/widgets/save_slot_list.h"
#include "services/widgets/yes_no_buttons.h"

namespace gorvane {

/// The field menu's list of save slots, with the question that is asked before a slot is written or read.
class SaveLoadPanel : public Presenter {
public:
    enum class Mode { Save, Load };

    /// `screenHint` is the hint at the foot of the screen, which names the keys of the slots and of the question
    /// while they are shown.
    SaveLoadPanel(Game& owner, ui::Ref<> saveDataPanel, ui::Ref<ui::Label> screenHint, PushRules pushes);

    /// Runs until it is cancelled or a load has been tried. True when a campaign was loaded: the roster is then a
    /// new one, and the caller must leave.
    Sequence<bool> ShowSaveLoadMenu(Mode mode);

private:
    Sequence<Answer> Confirm(std::string_view questionKey);
    void ShowPrompt(std::string_view text, std::string_view state = {});
    void Save();
    bool Load();

    SaveSlotList slots;
    YesNoButtons confirmation;
    ui::Ref<ui::Label> panelTitle = Find<ui::Label>("panelTitle");
    ui::Ref<ui::Label> saveLoadText = Find<ui::Label>("saveLoadText");
    ui::Ref<ui::Label> saveLoadKakunin = Find<ui::Label>("confirmPanel/question");
    ui::Ref<ui::Label> hint;
};

}  // namespace gorvane
