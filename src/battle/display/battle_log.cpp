/*
 * Writes the two-line battle log and holds the battle until the player has read it. The first line
 * is kept so that the second can be replaced alone, and a flag marks a skill note so that it can
 * be cleared later.
 */
#include "battle/display/battle_log.h"

#include "platform/ui/markup.h"
#include "services/widgets/names.h"

namespace gorvane {
namespace {

constexpr float kLeastReadingSeconds = 0.1f;

}  // namespace

// The first line is taken by value because LogSecondLine passes battleLogLine1 itself. The second
// must not be a view into that member, which is replaced before the view is read.
void BattleLog::LogBattle(std::string line1, std::string_view line2) {
    battleLogLine1 = std::move(line1);
    battleLogText->SetText(fmt::format("{}\n{}", battleLogLine1, line2));
    log::Info("{}{}{}", ui::StripMarkup(battleLogLine1), line2.empty() ? "" : " / ", ui::StripMarkup(line2));
}

void BattleLog::ShowSkillNoteInLog(const SkillData* skill) {
    if (!skill) return ClearBattleLogIfSkillNote();
    skillNoteMode = true;
    const Localization& texts = game.localization;
    LogBattle(SkillName(game, *skill), texts.Pick(skill->note, skill->note_en));
}

void BattleLog::ClearBattleLogIfSkillNote() {
    if (!std::exchange(skillNoteMode, false)) return;
    battleLogLine1.clear();
    battleLogText->SetText("");
}

Sequence<> BattleLog::WaitForEnter(Dismissal dismissal) {
    proceedArea->Show();
    co_await Seconds(ScaledSeconds(data, kLeastReadingSeconds));
    // Without this, a button still held from the previous step could dismiss the line unread.
    co_await input.EverythingReleased(PlayerInputFacade::kAtRest);

    const auto submitted = [this] { return input.SubmitPressedThisFrame() || clicks.Was(proceedArea); };
    const auto cancelled = [&] { return dismissal == Dismissal::SubmitOrCancel && input.CancelPressedThisFrame(); };
    nextMark->Show();
    co_await Until([&] { return submitted() || cancelled(); });
    if (submitted()) music.PlayEnterSE();
    nextMark->Hide();
    proceedArea->Hide();
}

}  // namespace gorvane
