/*
 * Plays a whole campaign from a new game to its ending, and if asked goes on to unify the country
 * and to begin the next playthrough. One loop looks up the current scene's handler, lets the robot
 * play it and then inspects the game, until the ending scene comes up. Inspect passes logged
 * problems to the journal and turns the referee's faults into failures. Exceptions end in
 * PlayThrough, which prints them and returns false.
 */
#include "playthrough.h"

#include "referee.h"
#include "screens/screens.h"

namespace gorvane::testing {
namespace {

constexpr std::string_view kUnified = "End_99";
/// No campaign takes this long unless he is going round in circles.
constexpr double kLongestCampaignSeconds = 100 * 3600;

// The scenes that the robot can play; any other one in the main loop counts as a failure.
const std::map<std::string, void (*)(Robot&)> kScreens{
    {"MainMap", Roam}, {"Dungeon", ClimbFloor}, {"Battle", Fight}, {"Town", VisitTown}};

class Playthrough {
public:
    explicit Playthrough(const Options& chosen) : options(chosen) { robot.plans.aim = options.aim; }

    bool Play() {
        BeginNewGame(robot, options);
        PlayToAnEnding();
        if (options.unify) Unify();
        // Taken before the next playthrough begins, so that the summary's time covers only the
        // campaign that was played out.
        const std::int64_t frames = robot.Frames();
        if (options.unify) BeginNextPlaythrough();

        Inspect();
        fmt::print("{}\n", robot.journal.Summary(frames));
        // Getting to the end is not enough: a single counted warning fails the run.
        return robot.journal.Warnings() == 0;
    }

private:
    void PlayToAnEnding() {
        std::string endingId;
        // The ending takes its id away as it starts.
        const auto noteEnding = [&](const std::string& scene) {
            if (scene == "Ending") endingId = robot.State().handOver.endingContext.EndingId;
        };
        while (robot.Scene() != "Ending") {
            if (!kScreens.contains(robot.Scene())) robot.Fail("he did not mean to come here");
            if (WantsABreak(robot.State(), robot.plans)) {
                TakeABreak(robot);
            } else {
                // The subscription lives for this one handler, long enough to catch the id if the
                // handler leads into the ending.
                const Subscription watch = robot.TheGame().engine.scenes.loaded.Subscribe(noteEnding);
                kScreens.at(robot.Scene())(robot);
            }
            Inspect();
        }
        robot.journal.RecordEnding(robot.State(), endingId);
        WatchEnding(robot);
    }

    void Unify() {
        robot.StartAgain();
        ContinueGame(robot);
        PlayToAnEnding();
        // Rows from kFinalCastleId upwards are left out of the count that the player's castles
        // must match.
        const auto castles = std::ranges::count_if(robot.State().strategyData.shiroDataList,
                                                   [](const ShiroData& row) { return row.shiro_id < kFinalCastleId; });
        if (robot.journal.Ending() != kUnified || std::ssize(robot.State().gameData.playerCastleIds) != castles)
            robot.Fail("the country has not been unified");
    }

    void BeginNextPlaythrough() {
        // A copy, because StartAgain and the new game come before the comparison.
        const std::vector<InventoryRecord> legacy = robot.State().inventory.inventoryList;
        robot.StartAgain();
        BeginNewGame(robot, options);

        const Core& core = robot.State();
        const InventoryRecord* weapon = core.inventory.Find(core.roster.Find(core.gameData.mainCharaId)->Equip_weapon);
        // Compared by display name, not by id: the weapon counts as inherited if an item of the
        // old inventory bore the same name.
        const bool isInherited =
            weapon && std::ranges::count(legacy, weapon->displayName, &InventoryRecord::displayName) > 0;
        if (core.gameData.lap == 0 || !isInherited) robot.Fail("nothing was carried over");
        fmt::print("carried over {}\n", weapon->displayName);
    }

    void Inspect() {
        for (const std::string& problem : robot.log.problems) robot.journal.RecordProblem(problem);
        // Cleared once handed over, or the next inspection would count the same problems again.
        robot.log.Clear();
        referee.Inspect(robot.TheGame());
        if (!referee.Faults().empty()) robot.Fail(referee.Faults().front());
        // Measured in simulated time: 100 hours are 360,000 seconds of frames, however long the
        // run really takes.
        if (static_cast<double>(robot.Frames()) * kFrameSeconds > kLongestCampaignSeconds) robot.Fail("he gives up");
    }

    // Must stay above robot, which is built from it, as members are initialised in the order of
    // their declaration.
    const Options& options;
    Referee referee;
    Robot robot{options.seed, options.hands};
};

}  // namespace

bool PlayThrough(const Options& options) {
    try {
        return Playthrough(options).Play();
    } catch (const std::exception& error) {
        // Pushes out the journal's lines before the error goes to the other stream, so that they
        // come first where both are shown together.
        std::fflush(stdout);
        fmt::print(stderr, "Stuck: {}\n", error.what());
        return false;
    }
}

}  // namespace gorvane::testing
