#pragma once

#include "services/screen.h"
#include "services/widgets/click_watch.h"

namespace gorvane {

/// A span of the battle's own time, which passes twice as fast at the fast battle speed.
inline float ScaledSeconds(const GameData& data, float seconds) {
    return seconds / data.BattleSpeedMultiplier();
}

/// The two lines that tell what happens, and the pauses in which the player reads them.
class BattleLog : public Presenter {
public:
    enum class Dismissal { Submit, SubmitOrCancel };

    using Presenter::Presenter;

    void ShowOpeningLine(std::string_view text) { battleLogText->SetText(text); }
    void LogBattle(std::string line1, std::string_view line2 = {});
    /// Keeps the first line.
    void LogSecondLine(std::string_view line2) { LogBattle(battleLogLine1, line2); }
    /// Null clears a note that is showing.
    void ShowSkillNoteInLog(const SkillData* skill);
    void ClearBattleLogIfSkillNote();

    /// Needs a fresh press, or a click anywhere.
    Sequence<> WaitForEnter(Dismissal dismissal = Dismissal::Submit);

private:
    ui::Ref<ui::Label> battleLogText = Find<ui::Label>("battleLogText");
    ui::Ref<> nextMark = Find("nextMark");
    ui::Ref<> proceedArea = Find("proceedArea");
    ClickWatch clicks{game.engine};
    std::string battleLogLine1;
    bool skillNoteMode = false;
};

}  // namespace gorvane
