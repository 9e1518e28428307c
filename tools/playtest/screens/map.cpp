/*
 * Plays the world map for as long as its scene lasts. Play first settles whatever the map is
 * showing, then alternates between at most one chore and one errand, planning each errand from the
 * hero's present cell. Settle also runs after each step, so that prompts, marks and forced sales
 * are dealt with before the next key. Once root is gone, the loops end.
 */
#include "screens/screens.h"
#include "strategy/errands.h"
#include "strategy/first_aid.h"
#include "strategy/outfit.h"
#include "worldmap/player_controller.h"

namespace gorvane::testing {
namespace {

// Expects two cells that differ along one axis only; if x differs, y is ignored. Up means a larger
// y, so (3, 4) to (3, 5) gives Up.
Key KeyTowards(Cell from, Cell to) {
    if (to.x == from.x) return to.y > from.y ? Key::Up : Key::Down;
    return to.x > from.x ? Key::Right : Key::Left;
}

/// One stay on the map, from its loading to the next scene's.
class Stay {
public:
    explicit Stay(Robot& player) : robot(player) {}

    void Play() {
        Settle();
        while (root && !SeeToChores()) Follow(NextErrand(core, country, Hero().GridPosition(), robot.plans));
    }

private:
    const PlayerController& Hero() const { return *scenes.Controller<PlayerController>(); }
    bool IsFreeToMove() const { return Hero().IsIdle() && !scenes.HasPendingChanges() && !HasOffer(); }
    bool HasOffer() const { return core.gameData.pendingBushoCharaId != -1; }
    bool IsAsked(const ui::Ref<>& panel) const { return panel->IsVisible() && !hasAnswered; }

    /// Deals with whatever the map shows, until the hero can move or the scene has changed. False if it showed nothing.
    bool Settle() {
        hasAnswered = false;
        for (bool showedSomething = false;; showedSomething = true) {
            robot.WaitUntil([&] {
                // A missing root has to be tested first, since IsFreeToMove dereferences the map's
                // controller unchecked.
                return !root || IsFreeToMove() || marks.IsAnyShown() || IsSaleForced(robot) || IsAsked(attackPrompt) ||
                       IsAsked(recruitOffer);
            });
            if (!root || IsFreeToMove()) return showedSomething;

            if (IsSaleForced(robot)) {
                SellLeastUsefulItem(robot);
            } else if (marks.IsAnyShown()) {
                robot.Think().Submit();
            } else {
                Answer(attackPrompt->IsVisible() || WantsToHire(core, robot.plans));
            }
        }
    }

    void Answer(bool yes) {
        robot.WaitUntil([&] { return robot.Sees("◆"); });
        robot.Think().Think();
        if (!yes) robot.Right();
        robot.Submit();
        // The panel may stay visible for a moment after the answer; without this the next pass
        // would answer it again.
        hasAnswered = true;
    }

    /// True when one of them took him off the map.
    bool SeeToChores() {
        const bool isAtAnInn = country.PlaceAt(Hero().GridPosition()) != nullptr;
        if (NextFitting(core)) {
            EquipOnTheRoad(robot);
        } else if (!isAtAnInn && NextFirstAid(core)) {
            GiveFirstAid(robot);
        } else if (robot.plans.savedAtTurn != core.gameData.turn) {
            SaveGame(robot);
        }
        return !root;
    }

    /// As far as nothing happens on the way.
    void Follow(const Route& route) {
        if (route.warpTo) return WarpTo(robot, *route.warpTo);
        robot.Think();
        for (const Cell next : route.steps) {
            robot.Press(KeyTowards(Hero().GridPosition(), next));
            // Whatever Settle dealt with may have made the route stale, so the rest is dropped and
            // Play plans again.
            if (Settle() || !root) return;
            if (Hero().GridPosition() != next) robot.Fail(fmt::format("cannot step on {}, {}", next.x, next.y));
        }
    }

    // Declared first because the members below are initialised from it, in the order they stand;
    // scenes must likewise precede root.
    Robot& robot;
    const Core& core = robot.State();
    const WorldMap& country = robot.TheGame().Country();
    const SceneManager& scenes = robot.TheGame().engine.scenes;
    /// Absent once the scene has changed.
    const ui::Ref<> root = scenes.TopRoot();
    const ui::Ref<> attackPrompt = robot.Node("attackCastlePanel");
    const ui::Ref<> recruitOffer = robot.Node("joinAllyPanel");
    const NextMarks marks{robot};
    bool hasAnswered = false;
};

}  // namespace

void Roam(Robot& robot) {
    Stay(robot).Play();
}

}  // namespace gorvane::testing
