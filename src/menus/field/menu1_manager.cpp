/*
 * Runs the field menu as one long sequence: Run waits for a command, hands it to ActivateCommand
 * and takes the input back when that ends, until a cancel leads to the map. Meanwhile the buttons
 * are parked and their help is hidden. The commands share one prompt line and one hint, so each
 * that returns to the list must leave both as it found them.
 */
#include "menus/field/menu1_manager.h"

#include "services/widgets/language_overlay.h"
#include "services/widgets/yes_no_text.h"

namespace gorvane {

Sequence<> Menu1Manager::Run() {
    music.PlaySelectSE();
    ExplainCommand();
    while (co_await commands.Choose([this](CursorEvent) { ExplainCommand(); })) {
        SubmitCommandButton();
        SetCommandsFocused(false);
        // The buttons must lie in the order of the enum: index 0 is Equip, index 9 is Exit. A
        // button moved without its enum entry would run another command.
        co_await ActivateCommand(static_cast<Command>(commands.Index()));
        SetCommandsFocused(true);
        ExplainCommand();
    }
    ReturnToMap();
}

void Menu1Manager::ExplainCommand() const {
    commandHelp->SetKey(commands.Current()->Tuning<std::string>("helpKey", ""));
    const std::string_view scene = SceneBehind(static_cast<Command>(commands.Index()));
    if (!scene.empty()) game.engine.scenes.Foresee(scene);
}

std::string_view Menu1Manager::SceneBehind(Command command) {
    switch (command) {
        case Command::Equip: return "Menu2";
        case Command::Warp: return "Warp";
        case Command::BushoList: return "BushoList";
        // A language choice leaves for the map, which is decoded while the player chooses.
        case Command::Language:
        case Command::Exit: return "MainMap";
        case Command::Skill:
        case Command::Save:
        // Load can still lead to the map, but only after a save has been loaded, and
        // ActivateCommand names that scene itself.
        case Command::Load:
        case Command::Music:
        case Command::Quit: return "";
    }
    // With no default in the switch, the compiler can warn of a command left out. This return
    // serves only a value outside the enum.
    return "";
}

void Menu1Manager::SetCommandsFocused(bool focused) {
    // Both are needed: one stops clicks on the buttons, the other stops the cursor.
    menuButtons->SetPointerEnabled(focused);
    commands.SetParked(!focused);
    commandHelp->SetShown(focused);
}

Sequence<> Menu1Manager::ActivateCommand(Command command) {
    switch (command) {
        case Command::Equip: co_await ChooseWhomToEquip(); break;
        case Command::Skill: co_await ChooseSkills(); break;
        case Command::Warp: Leave(SceneBehind(command)); break;
        case Command::BushoList:
            game.handOver.bushoList.ReturnTo = "Menu1";
            Leave(SceneBehind(command));
            break;
        case Command::Save: co_await savePanel.ShowSaveLoadMenu(SaveLoadPanel::Mode::Save); break;
        case Command::Load:
            if (co_await savePanel.ShowSaveLoadMenu(SaveLoadPanel::Mode::Load)) LoadScene("MainMap");
            break;
        case Command::Music: co_await ShowMusicPanel(); break;
        case Command::Language:
            // The two languages stand side by side, and only a choice leaves them.
            Find<ui::Label>("hint")->SetKey("Choice_Hint");
            game.localization.SetLanguage(co_await AskLanguage(game, game.localization.Current(), true));
            // The hint's key is not put back, as the menu is left here.
            ReturnToMap();
            break;
        case Command::Quit: co_await ConfirmQuit(); break;
        case Command::Exit: ReturnToMap(); break;
    }
}

Sequence<> Menu1Manager::ChooseWhomToEquip() {
    menuText->SetText(Tr("Menu_Equip_SelectChar"));
    const std::optional<int> card = co_await cards.ChooseAlly(0);
    if (!card) {
        music.PlaySelectSE();
        co_return menuText->SetText({});
    }
    SubmitCommandButton();
    // Must be set before the scene is loaded, as it carries the choice out of this menu.
    data.selectedAllyID = cards.Party()[*card]->chara_id;
    log::Info("装備変更: allyID={}", data.selectedAllyID);
    LoadScene(SceneBehind(Command::Equip));
}

Sequence<> Menu1Manager::ChooseSkills() {
    menuText->SetText(Tr("Menu_Skill_SelectChar"));
    // The first choice starts on card 0, each later one on the member whose list was just closed.
    // A cancel ends the loop.
    for (auto card = co_await cards.ChooseAlly(0); card; card = co_await cards.ChooseAlly(*card)) {
        SubmitCommandButton();
        const bool hasSkills = co_await skills.EnterSkillSelect(*card);
        // A member without skills does not end the choice: the message stands while another card
        // is chosen.
        menuText->SetText(Tr(hasSkills ? "Menu_Skill_SelectChar" : "Menu_NoSkill"));
    }
    music.PlaySelectSE();
    menuText->SetText({});
}

Sequence<> Menu1Manager::ShowMusicPanel() {
    // The panel names its own keys, among which Enter is not.
    const ui::Ref<> hint = Find("hint");
    hint->Hide();
    co_await settings.Run();
    hint->Show();
    music.PlaySelectSE();
}

Sequence<> Menu1Manager::ConfirmQuit() {
    YesNoText question(game, menuText, kMenuYesNo, pushes);
    // No is the first answer, so a hasty Submit does not quit.
    question.Open(Tr("Quit_Confirm_Title") + "\n　", Answer::No);
    // Yes and No stand side by side, so the hint says so while they are asked.
    const ui::Ref<ui::Label> hint = Find<ui::Label>("hint");
    hint->SetKey("Question_Hint");
    std::optional<Answer> answer;
    while (!answer) {
        // The frame's wait comes before the first read, so the press that chose Quit cannot also
        // answer the question.
        co_await NextFrame();
        answer = question.Update();
    }
    hint->SetKey("Menu_Hint");
    menuText->SetText({});
    if (answer == Answer::Yes) game.engine.Quit();
}

void Menu1Manager::SubmitCommandButton() const {
    // Only a key press is passed on; a click has reached the button by itself.
    if (input.SubmitPressedThisFrame()) commands.Current().As<ui::Button>()->Submit();
}

void Menu1Manager::Leave(std::string_view scene) {
    music.PlayEnterSE();
    LoadScene(scene);
}

void Menu1Manager::ReturnToMap() {
    // Set for each return by cancel, Exit or a language choice. A loaded save goes to the map
    // through LoadScene and does not set it.
    data.continueBGMFromMenu1 = true;
    Leave("MainMap");
}

}  // namespace gorvane
