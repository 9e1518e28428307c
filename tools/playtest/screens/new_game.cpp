/*
 * Takes the robot from the launch to the main map, by a new game or by the first save slot. Both
 * ways pass through ReachTitle. A new game then goes through the screens in the order the game
 * shows them, and the helpers wait for the scenes they act in, so the calls cannot change places.
 * The kind of start decides which screens come up, and the seed makes the arbitrary choices, so
 * equal options repeat them.
 */
#include "screens/screens.h"

namespace gorvane::testing {
namespace {

void ReachTitle(Robot& robot) {
    robot.WaitForScene("Opening").WaitFor("manualPanel/pressPrompt");
    robot.Think().Submit().WaitForScene("Title", 120);
    // The first press only wakes the menu.
    robot.Think().Submit();
}

/// The seed chooses for him where taste would.
void PickAny(Robot& robot, std::string_view cells, std::uint64_t seed) {
    // Seed 17 over 5 children picks index 2. The list must not be empty, as a remainder by zero is
    // undefined.
    robot.Pick(cells, static_cast<int>(seed % robot.Node(cells)->ChildCount()));
}

void ChooseHouse(Robot& robot, const Options& options) {
    // The officer and custom starts replace the daimyo asked for with a fixed id of their own.
    int daimyoId = options.daimyo;
    if (options.start == Start::Officer) daimyoId = kOrdinaryOfficerDaimyoId;
    if (options.start == Start::Custom) daimyoId = kCustomHeroDaimyoId;

    const std::vector<DaimyoData>& rows = robot.State().strategyData.daimyoDataList;
    const auto row = std::ranges::find(rows, daimyoId, &DaimyoData::daimyo_id);
    if (row == rows.end()) robot.Fail(fmt::format("there is no daimyo {}", daimyoId));

    robot.WaitForScene("DaimyoSelect2");
    // The position in the data list serves as the index on the panel, so both must keep the same
    // order.
    robot.Pick("panelParent", static_cast<int>(row - rows.begin())).Read("daimyoKakuninPanel");
    const bool startsAlone = options.start == Start::Hell || options.start == Start::Custom;
    robot.Pick(startsAlone ? "hellStartButton" : "NormalStartButton");
}

void ChooseOfficerAndMate(Robot& robot, std::uint64_t seed) {
    robot.WaitForScene("IppanBusho");
    for (const char* question : {"BushoKakuninPanel", "FinalKakuninPanel"}) {
        PickAny(robot, "AllAllyPanel", seed);
        robot.Read("RetsudenPanel").AnswerYes(question);
    }
}

void CreateHero(Robot& robot, std::uint64_t seed) {
    robot.WaitForScene("NewBusho");
    // The parity settles both this button and the skill below, so that they match: seed 42 gives
    // intButton and spellButton, seed 43 strButton and spearButton.
    const bool isStrategist = seed % 2 == 0;
    robot.Pick(isStrategist ? "intButton" : "strButton");
    for (const ui::Ref<>& reel : robot.Node("reels")->Children()) {
        // Each reel takes its own press, which must not come before that reel is lit.
        robot.WaitUntil([&] { return reel->IsLit(); });
        robot.Think().Submit();
    }
    robot.AnswerYes("statusKakuninPanel");

    robot.Pick(isStrategist ? "spellButton" : "spearButton").Think().Submit();
    robot.AnswerYes("skillKakuninPanel").Pick("imageList", 0).Think();
    if (robot.HoldsAGamepad()) {
        // A pad cannot type: its Submit fills in a name, and the next accepts it.
        robot.Think().Submit();
        robot.Think().Submit();
    } else {
        robot.Type("Tomoe").Edit({TextEdit::Kind::Submit});
    }
    robot.Pick("finalConfirmButton");
}

void ChooseTown(Robot& robot, std::uint64_t seed) {
    robot.WaitForScene("TownSelect");
    PickAny(robot, "TownButtons", seed);
    robot.AnswerYes("TownKakuninPanel");
}

void CarryItemsOver(Robot& robot) {
    EquipParty(robot);
    // EquipParty stays on the screen, so leaving it is done here.
    robot.Cancel();
    robot.AnswerYes("kakuninPanel");
}

void ReadTutorial(Robot& robot) {
    robot.WaitForScene("Tutorial");
    for (const ui::Ref<>& panel : robot.Node("panels")->Children()) {
        robot.WaitUntil([&] { return panel->IsVisible(); });
        robot.Read(panel->Name()).PressUntil(Key::Enter, [&] { return !panel->IsVisible(); });
    }
}

}  // namespace

void BeginNewGame(Robot& robot, const Options& options) {
    ReachTitle(robot);
    robot.Pick("newGameButton").WaitFor("modePanel");
    robot.Read("modePanel");
    robot.Choose(options.difficulty == GameDifficulty::Hard ? "hardModeButton" : "normalModeButton", Key::Right);

    ChooseHouse(robot, options);
    if (options.start == Start::Officer) ChooseOfficerAndMate(robot, options.seed);
    if (options.start == Start::Custom) CreateHero(robot, options.seed);
    if (options.start == Start::Officer || options.start == Start::Custom) ChooseTown(robot, options.seed);

    // The transfer screen does not always come up, so either scene ends the wait.
    robot.WaitUntil([&] { return robot.Scene() == "ItemTransfer" || robot.Scene() == "Tutorial"; });
    if (robot.Scene() == "ItemTransfer") CarryItemsOver(robot);
    ReadTutorial(robot);
    robot.WaitForScene("MainMap");
}

void ContinueGame(Robot& robot) {
    ReachTitle(robot);
    robot.Pick("continueGameButton").Pick("loadDataPanel/slots", 0).AnswerYes("confirmPanel");
    robot.WaitForScene("MainMap");
    // Read after the map has loaded, when the turn is that of the save.
    robot.plans.sittingBeganAtTurn = robot.State().gameData.turn;
}

}  // namespace gorvane::testing
