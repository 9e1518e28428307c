/*
 * Presses on through a dungeon floor at each mark, until another scene is on top.
 */
#include "screens/screens.h"

namespace gorvane::testing {

void ClimbFloor(Robot& robot) {
    const NextMarks marks(robot);
    const auto hasLeft = [&] { return robot.Scene() != "Dungeon"; };
    while (true) {
        // The scene is asked first, so the marks are not touched once theirs is gone.
        robot.WaitUntil([&] { return hasLeft() || marks.IsAnyShown(); });
        if (hasLeft()) return;
        robot.Think().Submit();
    }
}

}  // namespace gorvane::testing
