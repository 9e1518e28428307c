/*
 * Plays the pending offer of an officer as one sequence: it shows him with his price, asks,
 * settles the answer and leaves the outcome up until a fresh press. Settle leaves payment and
 * joining to Hire and turns the result into text.
 */
#include "worldmap/recruit_offer.h"

#include "services/widgets/names.h"
#include "worldmap/rules/company.h"

namespace gorvane {
namespace {

constexpr float kReadingSeconds = 2;

}  // namespace

Sequence<> RecruitOffer::Offer() {
    // Taken out before the first wait, so IsPending is false from here on. An id without a row is
    // dropped as well, rather than tried again each frame.
    const int charaId = std::exchange(data.pendingBushoCharaId, -1);
    const int level = data.pendingBushoLevel;
    AllyData* officer = game.masterData.FindAlly(charaId);
    if (!officer) co_return log::Warning("[PlayerController] the officer on offer has no row: chara_id={}", charaId);

    const std::string prompt =
        Format(WithLineBreaks(Tr("Main_Recruit_Prompt")), OfficerName(game, *officer), RecruitPrice(level)) + "\n\n";
    joinAllyImage->SetPicture(game.portraits.Load(officer->chara_img));
    joinAllyText->SetText(prompt);
    joinAllyPanel.Show();
    co_await map.sound.Interlude(recruitBushoSEClip);

    choice.Open(prompt);
    // A key still held from walking must not count as the answer.
    co_await joinAllyPanel.AllReleased();
    const bool accepted = co_await SaysYes(choice);
    joinAllyText->SetText(choice.Text() + "\n\n" + Settle(*officer, level, accepted));

    // The outcome stays up for at least this long, since presses are only awaited afterwards.
    co_await Seconds(kReadingSeconds);
    co_await joinAllyPanel.FreshPress();
    joinAllyPanel.Hide();
    // A push that closed the panel does not also walk the hero.
    co_await joinAllyPanel.AllReleased();
}

std::string RecruitOffer::Settle(AllyData& officer, int level, bool accepted) {
    const auto line = [&](std::string_view key) { return Format(WithLineBreaks(Tr(key)), OfficerName(game, officer)); };
    if (!accepted) return line("Main_Recruit_Released");
    const HireResult result = Hire(game, officer, level);
    if (result == HireResult::NoMoney) return line("Main_Recruit_NoMoney");
    return line("Main_Recruit_AddedRetainer") + "\n" +
           line(result == HireResult::AddedToParty ? "Main_Recruit_AddedToParty" : "Main_Recruit_SentToBarracks");
}

}  // namespace gorvane
