/*
 * Presses through the ending to its last credit, then saves in the first slot and waits for the
 * game to quit by itself.
 */
#include "screens/screens.h"

namespace gorvane::testing {

void WatchEnding(Robot& robot) {
    constexpr float kLongestWaitSeconds = 120;
    const NextMarks marks(robot);
    const ui::Ref<> lastCredit = robot.Node("lastCredit");
    while (true) {
        robot.WaitUntil([&] { return marks.IsAnyShown() || lastCredit->IsVisible(); }, kLongestWaitSeconds);
        // Checked before pressing, so the last credit is read even if a mark shows too.
        if (lastCredit->IsVisible()) break;
        robot.Think().Submit();
    }
    robot.Read("lastCredit").Submit();
    robot.Pick("endingSavePanelRoot/slots", 0).AnswerYes("confirmPanel");
    robot.WaitUntil([&] { return robot.HasQuit(); });
}

}  // namespace gorvane::testing
