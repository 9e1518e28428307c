#pragma once

namespace gorvane {

enum class Answer { Yes, No, Cancelled };

/// Where Cancel stands among what a frame can hold, in a list or a question.
enum class CancelOrder {
    First,      ///< Cancel takes the frame.
    AfterPush,  ///< A push takes the frame; Cancel is heard before Submit.
    Last,       ///< A push or Submit takes the frame.
};

/// What a sideways push does to a choice of two.
enum class Sideways {
    Points,   ///< Left is Yes and right is No.
    Toggles,  ///< Either way goes to the other one.
};

/// Whether the cursor is on Yes after a push of -1 or +1.
constexpr bool IsYesAfter(int push, Sideways rule, bool onYes) {
    return rule == Sideways::Toggles ? !onYes : push < 0;
}

}  // namespace gorvane
