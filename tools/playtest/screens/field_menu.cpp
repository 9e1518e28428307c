/*
 * Does the errands of the road through the field menu: equipment, first aid, fast travel, saving
 * and quitting. All start on the map and open the menu; all but the break close it or leave it for
 * the map again. Each works by the buttons and then reads the state to see that the errand took
 * effect.
 */
#include "screens/screens.h"
#include "strategy/first_aid.h"
#include "strategy/outfit.h"

namespace gorvane::testing {
namespace {

constexpr std::string_view kCards = "allyStatusPanel";

void OpenMenu(Robot& robot) {
    robot.Think().Submit().WaitForScene("Menu1");
}

/// From however deep in it.
void CloseMenu(Robot& robot) {
    robot.PressUntil(Key::Escape, [&] { return robot.Scene() == "MainMap"; });
}

/// What he would miss if a load lost it.
auto Belongings(const Core& core) {
    // Everything is copied, so the result outlives the game it was read from and can be compared
    // after a restart. The order of officers and items counts too.
    std::vector<std::array<int, 7>> careers;
    for (const AllyStatus& ally : core.roster.allyStatusList) {
        careers.push_back(
            {ally.chara_id, static_cast<int>(ally.party_flag), ally.sum_exp, ally.atk, ally.def, ally.spell, ally.spd});
    }
    return std::tuple(careers, core.inventory.inventoryList, core.roster.gold, core.gameData.playerCastleIds);
}

}  // namespace

void EquipOnTheRoad(Robot& robot) {
    // There must be something to put on, or value throws. Opening the screen on this officer saves
    // moving to him.
    const AllyStatus& first = *robot.State().roster.Find(NextFitting(robot.State()).value().charaId);
    OpenMenu(robot);
    robot.Pick("equipButton").Pick(kCards, first).WaitForScene("Menu2");
    EquipParty(robot);
    CloseMenu(robot);
}

void GiveFirstAid(Robot& robot) {
    OpenMenu(robot);
    robot.Pick("skillButton");
    // Each heal changes health and MP, so the next is worked out from the new state.
    while (const std::optional<FirstAid> aid = NextFirstAid(robot.State())) {
        const int mpBefore = aid->healer->currentMP;
        robot.Pick(kCards, *aid->healer).Pick("skillItems", aid->skillRow).Think();
        // No patient means that the skill needs no target. Otherwise the cursor starts at the
        // first card, and the patient's index is the number of steps.
        if (aid->patient) robot.Right(robot.IndexOf(kCards, *aid->patient));
        robot.Submit();
        // Spent MP is the proof that the heal was cast.
        if (aid->healer->currentMP == mpBefore) robot.Fail("the heal was not cast");
        // Back to the cards, where the next healer is picked.
        robot.Think().PressUntil(Key::Escape, [&] { return !robot.IsVisible("skillListPanel"); });
    }
    CloseMenu(robot);
}

void WarpTo(Robot& robot, int castleId) {
    OpenMenu(robot);
    robot.Pick("warpButton").WaitForScene("Warp");
    // They are listed in the table's order, which is that of their ids.
    const auto row =
        std::ranges::count_if(robot.State().gameData.playerCastleIds, [&](int id) { return id < castleId; });
    // The row is the number of owned castles with a lower id: with 3, 8 and 12 owned, castle 12 is
    // in row 2.
    robot.Pick("panelParent", static_cast<int>(row)).AnswerYes("WarpKakuninPanel").WaitForScene("MainMap");
    if (robot.State().gameData.selectedShiroId != castleId) robot.Fail("the fast travel led elsewhere");
}

void SaveGame(Robot& robot) {
    OpenMenu(robot);
    robot.Pick("saveButton").Pick("saveDataPanel/slots", 0).AnswerYes("confirmPanel");
    CloseMenu(robot);
    robot.plans.savedAtTurn = robot.State().gameData.turn;
}

void TakeABreak(Robot& robot) {
    OpenMenu(robot);
    // Here the cursor does not begin on the answer he wants, so AnswerYes would not do.
    robot.Pick("quitButton").Think().Left().Submit();
    if (!robot.HasQuit()) robot.Fail("the game does not quit");

    // Read before the restart replaces the game. The comparison holds only if he saved just before
    // and has gained nothing since.
    const auto saved = Belongings(robot.State());
    robot.StartAgain();
    ContinueGame(robot);
    if (Belongings(robot.State()) != saved) robot.Fail("the campaign is not as it was saved");
}

}  // namespace gorvane::testing
