/*
 * Sees one battle through and reports it. The kind of battle is settled first, since it decides
 * the orders, the way the loss is judged and what is learnt. After the orders he only presses on
 * when a mark asks for it or sells when the item box is overfull, until the battle's nodes are
 * gone. The report is then completed, recorded and used for his plans.
 */
#include "battle/battle_manager.h"
#include "screens/screens.h"
#include "strategy/party.h"

namespace gorvane::testing {
namespace {

/// A party this hurt runs from whatever it meets on the road.
constexpr float kHealthToStandAndFight = 0.3f;
constexpr float kLongestBattleSeconds = 3600;

// A special battle goes by its own type, even inside a dungeon. Otherwise floor 3 of 5 is a
// "floor", floor 5 of 5 the "keep", and no climb at all a "field".
std::string KindOfBattle(const Core& core) {
    if (core.gameData.IsSpecialBattle()) return core.gameData.specialBattleType;
    const DungeonClimb* climb = core.handOver.dungeon;
    if (!climb) return "field";
    return climb->CurrentFloor() < climb->MaxFloor() ? "floor" : "keep";
}

int EnemyLevel(Robot& robot) {
    // The first enemy stands for the whole group.
    return robot.TheGame().engine.scenes.Controller<BattleManager>()->Field().battleEnemies.at(0).level;
}

/// He leaves the blows to auto battle: at full power against common soldiers, with its buffs against officers.
void GiveOrders(Robot& robot, BattleReport& report) {
    // Fleeing is for the field alone; in a siege or a special battle he fights on at any health.
    if (report.kind == "field" && Health(robot.State()) < kHealthToStandAndFight) {
        robot.Pick("runButton");
        report.outcome = Outcome::Fled;
    } else {
        robot.Think().Press(report.kind == "field" || report.kind == "floor" ? Key::E : Key::Q);
    }
}

void LearnFrom(Robot& robot, const BattleReport& report, int castleId) {
    const bool isSiege = report.kind == "floor" || report.kind == "keep";
    const bool isFinal = report.kind == "shiro999";
    // A loss on the road is no failed siege. The final battle counts under its own castle id, as
    // it is not known by the dungeon's.
    if (report.outcome == Outcome::Lost && (isSiege || isFinal))
        robot.plans.NoteFailedSiege(robot.State(), isFinal ? kFinalCastleId : castleId);
    // Only the keep ends the streak, since winning a floor does not yet take the castle.
    if (report.outcome == Outcome::Won && report.kind == "keep") robot.plans.failedSiegesInARow = 0;
}

}  // namespace

void Fight(Robot& robot) {
    const Core& core = robot.State();
    // Kept from before the fight, so the plans blame the castle he was in whatever the battle
    // changes.
    const int castleId = core.gameData.currentDungeonID;
    // Absent once the battle is over, even when another follows it.
    const ui::Ref<> nextMark = robot.Node("nextMark");
    BattleReport report{.kind = KindOfBattle(core),
                        .partyLevel = PartyLevel(core),
                        .enemyLevel = EnemyLevel(robot),
                        .firstFrame = robot.Frames()};

    GiveOrders(robot, report);
    while (nextMark) {
        const auto needsHim = [&] {
            // Sampled while the battle stands, so healing or other changes after it do not count.
            if (nextMark) report.lowestHealth = std::min(report.lowestHealth, Health(core));
            return !nextMark || nextMark->IsVisible() || IsSaleForced(robot);
        };
        robot.WaitUntil(needsHim, kLongestBattleSeconds);
        // Comes before the mark, because the sale has to be settled before a press can move the
        // battle on.
        if (IsSaleForced(robot)) {
            SellLeastUsefulItem(robot);
        } else if (nextMark) {
            robot.Think().Submit();
        }
    }

    // The outcome is read from the health seen on the way: a party that was at 0 has lost,
    // whatever was noted before.
    if (report.lowestHealth == 0) report.outcome = Outcome::Lost;
    report.lastFrame = robot.Frames();
    robot.journal.Record(core, report);
    LearnFrom(robot, report, castleId);
}

}  // namespace gorvane::testing
