#pragma once

#include "journal.h"
#include "strategy/plans.h"
#include "support/player.h"

namespace gorvane::testing {

/// A player of the shipped game who takes a person's time to read and to choose, and who remembers his plans.
/// What he does on each screen is in screens/, and what he decides is in strategy/.
class Robot : public Player {
public:
    explicit Robot(std::uint64_t seed, Hands hands = Hands::Keyboard);

    /// All that he may do with the game's state is read it.
    const Core& State() { return TheGame(); }
    /// Since the first start, over every sitting.
    std::int64_t Frames() { return earlierFrames + TheGame().engine.clock.frame; }
    /// After the game has quit.
    void StartAgain();

    /// The time for a choice, for a routine line, or for the last words of a text that was read as it was typed.
    Robot& Think();
    /// The time for a text that he has not seen before.
    Robot& Read(std::string_view node);

    /// Moves the cursor of a list or a grid to one of its cells, and presses Submit.
    Robot& Pick(const ui::Ref<>& cell);
    Robot& Pick(std::string_view button) { return Pick(Node(button)); }
    Robot& Pick(std::string_view cells, int index) { return Pick(WaitFor(cells).Node(cells)->Child(index)); }
    Robot& Pick(std::string_view cells, const AllyStatus& officer) { return Pick(cells, IndexOf(cells, officer)); }
    /// Of the cell that shows his portrait.
    int IndexOf(std::string_view cells, const AllyStatus& officer);
    /// Waits for a question whose cursor begins on Yes.
    Robot& AnswerYes(std::string_view panel);

    Plans plans;
    Journal journal;

private:
    std::int64_t earlierFrames = 0;
};

/// The marks by which the scene on top says that it waits for a press.
class NextMarks {
public:
    explicit NextMarks(Robot& robot);
    bool IsAnyShown() const;

private:
    std::vector<ui::Ref<>> marks;
};

}  // namespace gorvane::testing
