/*
 * Shows how an officer would change a member's strengths and asks whether to swap the two or set
 * the officer under the member. Ask writes the question and the figures, then opens the buttons
 * and polls them once a frame until they answer. Yes stands for Swap and No for Set. Neither is
 * carried out here: the caller acts on the returned choice.
 */
#include "town/bar/swap_panel.h"

#include "services/widgets/names.h"
#include "town/rules/party_edits.h"

namespace gorvane {
namespace {

constexpr std::string_view kRaisedBefore = "#5FDFFF";
constexpr std::string_view kRaisedAfter = "#648CFF";

/// One figure to a line, in colour where it exceeds the character's own.
std::string Figures(const Strengths& figures, const Strengths& own, std::string_view raisedColor) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        lines.push_back(figures[i] > own[i] ? fmt::format("<color={}>{}</color>", raisedColor, figures[i])
                                            : std::to_string(figures[i]));
    }
    return Join(lines, "\n");
}

}  // namespace

Sequence<SwapChoice> SwapPanel::Ask(AllyStatus& member, const AllyStatus& officer) {
    const bool isHero = member.chara_id == data.mainCharaId;
    const std::string question = WithLineBreaks(Tr(isHero ? "Bar_SetQuestion" : "Bar_SwapQuestion"));
    Find<ui::Label>("swapQuestion")->SetText(Format(question, OfficerName(game, member), OfficerName(game, officer)));
    // ShowFigures reads from the member, so the refresh has to come before it.
    game.roster.Refresh(member);
    ShowFigures(member, officer);

    // Must precede Open, which places the cursor: for the hero it then starts on Set and stays
    // there. It is set at each question because the buttons are reused for other members.
    buttons.YesButton()->SetInteractable(!isHero);
    buttons.Open();
    std::optional<Answer> answer;
    while (!answer) {
        co_await NextFrame();
        // Polled here and not through the buttons' own Ask, so that a change of the cursor can be
        // sounded.
        const Answer before = buttons.Cursor();
        answer = buttons.Update();
        if (!answer && buttons.Cursor() != before) music.PlaySelectSE();
    }
    buttons.Close();

    if (answer == Answer::Cancelled) co_return SwapChoice::Cancelled;
    co_return answer == Answer::Yes ? SwapChoice::Swap : SwapChoice::Set;
}

void SwapPanel::ShowFigures(const AllyStatus& member, const AllyStatus& officer) {
    // Both columns are measured against the same own strengths, so with an own value of 50, a 55
    // is coloured in either and a 50 stays plain.
    const Strengths own = OwnStrengths(member);
    Find<ui::Label>("strengthNames")
        ->SetText(fmt::format("{}\n{}\n{}", Tr("Label_STR"), Tr("Label_INT"), Tr("Label_AGI")));
    Find<ui::Label>("BeforeSt")->SetText(Figures(RawStrengths(member), own, kRaisedBefore));
    Find<ui::Label>("AfterSt")->SetText(Figures(RawStrengthsWith(member, officer), own, kRaisedAfter));
    Find<ui::Image>("memberPortrait")->SetPicture(game.portraits.Load(member.chara_img));
    Find<ui::Image>("officerPortrait")->SetPicture(game.portraits.Load(officer.chara_img));
}

}  // namespace gorvane
