#pragma once

#include "menus/field/field_skills.h"
#include "menus/field/save_load_panel.h"
#include "services/widgets/settings_panel.h"
#include "services/widgets/user_settings.h"

namespace gorvane {

/// The scene "Menu1", the field menu: the party's cards and ten commands.
class Menu1Manager : public Screen {
public:
    Menu1Manager(Game& owner, ui::Ref<> sceneRoot) : Screen(owner, std::move(sceneRoot)) {}

    void Start() override { sequences.Start(Run()); }

private:
    /// In the order of the buttons.
    enum class Command { Equip, Skill, Warp, BushoList, Save, Load, Music, Language, Quit, Exit };

    Sequence<> Run();
    /// Says what the command under the cursor does, and foresees the scene it leads to, if it leads to one.
    void ExplainCommand() const;
    static std::string_view SceneBehind(Command command);
    void SetCommandsFocused(bool focused);
    Sequence<> ActivateCommand(Command command);
    Sequence<> ChooseWhomToEquip();
    Sequence<> ChooseSkills();
    Sequence<> ShowMusicPanel();
    Sequence<> ConfirmQuit();
    /// Gives the running command's button the key press, so that it sounds as it does for a click.
    void SubmitCommandButton() const;
    void Leave(std::string_view scene);
    void ReturnToMap();

    const PushRules pushes{.deadzone = Tuning("inputDeadzone", PlayerInputFacade::kDeadzone)};
    ui::Ref<> menuButtons = Find("menuButtons");
    GridCursor commands{game, menuButtons, {.columns = 1, .pushes = pushes, .submitsOnFirstClick = true}};
    ui::Ref<ui::Label> commandHelp = Find<ui::Label>("commandHelp");
    ui::Ref<ui::Label> menuText = Find<ui::Label>("menuText");
    PartyCards cards{game, Find("allyStatusPanel"), Find<ui::Label>("hint"), pushes};
    FieldSkills skills{game, Find("skillListPanel"), cards, menuText, Find<ui::Label>("hint"), pushes};
    SaveLoadPanel savePanel{game, Find("saveDataPanel"), Find<ui::Label>("hint"), pushes};
    SettingsPanel settings{game, Find("musicPanel"), {.onChanged = [this] { SaveUserVolumesToPrefs(game); }}};
};

}  // namespace gorvane
