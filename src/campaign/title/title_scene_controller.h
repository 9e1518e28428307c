#pragma once

#include "campaign/title/top_menu.h"
#include "services/widgets/save_slot_list.h"
#include "services/widgets/settings_panel.h"
#include "services/widgets/yes_no_buttons.h"

namespace gorvane {

/// The scene "Title": new game, continue, settings and language.
class TitleSceneController : public Screen {
public:
    TitleSceneController(Game& owner, ui::Ref<> sceneRoot);
    void Start() override;

private:
    Sequence<> Run();
    // Each of these two ends back on the top menu, or with the next scene on its way.
    Sequence<> OfferNewGame();
    Sequence<> OfferSlots();
    /// True when the slot under the cursor has been loaded.
    Sequence<bool> ConfirmAndLoad();
    Sequence<> AwaitTheMap();
    Sequence<> ReadTheCountryAhead();
    bool LoadGame(int slot);

    const PushRules pushes{.deadzone = Tuning("axisThreshold", PlayerInputFacade::kDeadzone),
                           .neutral = Tuning("axisNeutral", 0.2f)};
    const PushRules delayedPushes{pushes.deadzone, pushes.neutral, Tuning("initialDelay", 0.5f),
                                  Tuning("repeatDelay", 0.1f)};

    ui::Ref<> loadDataPanel = Find("loadDataPanel");
    TopMenu topMenu{game, root, pushes};
    YesNoButtons difficulty;
    SaveSlotList slots;
    YesNoButtons loadConfirm;
    SettingsPanel settings;
};

}  // namespace gorvane
