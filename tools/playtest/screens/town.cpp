/*
 * Spends one call at a town, from the inn's text panel to the return to the map. Each errand asks
 * the strategy code whether there is anything to do before it opens a screen, then carries out one
 * decision at a time and asks again, since each change alters the state that the next decision
 * rests on.
 */
#include "screens/screens.h"
#include "strategy/lineup.h"
#include "strategy/outfit.h"
#include "strategy/party.h"

namespace gorvane::testing {
namespace {

// He has had enough of the forge after this many useless items in a row, or this many in all.
constexpr int kPatienceAtForge = 3;
constexpr int kMostItemsAtOnce = 10;

void Enter(Robot& robot, std::string_view button, std::string_view scene) {
    robot.Pick(button).WaitForScene(scene);
}

void ReturnToTown(Robot& robot) {
    robot.Cancel().WaitForScene("Town");
}

void VisitBar(Robot& robot) {
    if (!NextAppointment(robot.State())) return;
    Enter(robot, "barButton", "Bar");
    while (const std::optional<Appointment> next = NextAppointment(robot.State())) {
        if (next->member) {
            robot.Pick("BarAllyPanel", *next->member).Pick("AllAllyPanel", *next->officer);
            robot.Pick(next->kind == Appointment::Kind::Replace ? "SwapButton" : "SetButton");
        } else {
            // A newcomer goes to the first empty place: with 3 members that is index 3, counted
            // from 0.
            robot.Pick("BarAllyPanel", static_cast<int>(Party(robot.State()).size()))
                .Pick("AllAllyPanel", *next->officer);
        }
        // Were he still idle, NextAppointment could propose him again and the loop might never
        // end.
        if (next->officer->party_flag == AllyJob::None) robot.Fail("the officer is still idle");
    }
    ReturnToTown(robot);
}

void AssignJobs(Robot& robot) {
    if (!NextPosting(robot.State())) return;
    Enter(robot, "naiseiButton", "Naisei");
    while (const std::optional<Posting> next = NextPosting(robot.State())) {
        robot.Pick("buttons", next->slot).Pick("selectContent", *next->officer);
        if (next->officer->party_flag == AllyJob::None) robot.Fail("the officer has no job");
    }
    ReturnToTown(robot);
}

void TrainLaggards(Robot& robot) {
    const auto nextTrainee = [&] { return NextTrainee(robot.State(), SpareGold(robot.State(), robot.plans)); };
    if (!nextTrainee()) return;
    Enter(robot, "trainingButton", "Training");
    while (const AllyStatus* trainee = nextTrainee()) {
        // Copied beforehand, as trainee points to the live record that the training changes.
        const int level = trainee->current_level;
        robot.Pick("AllAllyPanel", *trainee).AnswerYes("answers");
        if (trainee->current_level == level) robot.Fail("the training brought no level");
    }
    ReturnToTown(robot);
}

/// True when what came of it is worth wearing.
bool ForgeOneItem(Robot& robot) {
    // Noted before forging, since the new item takes this id. If the forced sale takes that very
    // item, IsWorthWearing finds none and it counts as useless.
    const int invId = robot.State().inventory.nextInvId;
    robot.AnswerYes("mainPanel").AnswerYes("confirmPanel").AnswerYes("postConfirmPanel");
    if (IsSaleForced(robot)) SellLeastUsefulItem(robot);
    return IsWorthWearing(robot.State(), invId);
}

void VisitForge(Robot& robot) {
    const Core& core = robot.State();
    if (!WantsToForge(core, robot.plans)) return;
    Enter(robot, "forgeButton", "Forge");
    for (int made = 0, useless = 0; WantsToForge(core, robot.plans);) {
        useless = ForgeOneItem(robot) ? 0 : useless + 1;
        // There is no break: the limits act through forgedAtLevel, which WantsToForge gets to see
        // on its next call. Useless, useful, useless, useless, useless reaches the first limit at
        // the fifth item.
        if (useless >= kPatienceAtForge || ++made >= kMostItemsAtOnce) robot.plans.forgedAtLevel = HeroLevel(core);
    }
    ReturnToTown(robot);
}

void ChangeEquipment(Robot& robot) {
    if (!NextFitting(robot.State())) return;
    Enter(robot, "equipButton", "Menu2");
    EquipParty(robot);
    ReturnToTown(robot);
}

}  // namespace

void VisitTown(Robot& robot) {
    robot.WaitFor("innTextPanel");
    robot.Think().PressUntil(Key::Enter, [&] { return !robot.IsVisible("innTextPanel"); });

    VisitBar(robot);
    AssignJobs(robot);
    // Whoever found no job may still be a sub-commander.
    VisitBar(robot);
    VisitForge(robot);
    TrainLaggards(robot);
    // Comes last so that new members, forged items and gained levels all count in the fittings.
    ChangeEquipment(robot);
    robot.Think().Cancel().WaitForScene("MainMap");
}

}  // namespace gorvane::testing
