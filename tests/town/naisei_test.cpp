/*
 * Plays the job board through key presses and clicks and reads back texts, sounds and game data.
 * Submit on a slot opens a strip whose first entry empties the slot and whose others are idle
 * officers. The choice changes the officer's job flag, and the bonuses are worked out from the
 * holders. Several tests press two keys in one step to pin down which of them wins.
 */
#include "in_town.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using Naisei = InTown;

TEST_F(Naisei, FillsAndRefillsASlotAndStoresTheBonus) {
    // Right steps off the entry that empties the slot and onto the first officer of the chosen
    // order.
    Enter("naiseiButton", "Naisei").Submit().Press(Key::E, 2).Right();
    EXPECT_EQ(Lit("selectContent", "BushoText"), "Konoe Sakihisa\nStr35 Int90");
    player.Submit();
    EXPECT_EQ(player.Text("agriBonusText"), "12");
    EXPECT_EQ(Ally(kNobunaga).current_maxHP, 213);
    EXPECT_THAT(player.Text("selectContent"), Not(HasSubstr("Konoe")));

    // Filling a held slot sends its officer back: Konoe is idle and in the strip again, and Okuni
    // has his place.
    player.Submit().Right().Submit();
    EXPECT_EQ(player.Text("slot0"), "Izumo no Okuni\nStr20 Int75");
    EXPECT_THAT(player.Text("selectContent"), EndsWith("Konoe Sakihisa\nStr35 Int90"));
    EXPECT_EQ(Ally(50004).party_flag, AllyJob::None);

    // Down goes from the first farming slot to the policing slot in the row below.
    player.Down().Submit().Press(Key::E).Right().Submit();
    EXPECT_EQ(Ally(kKenshin).party_flag, AllyJob::Policing);
    EXPECT_EQ(player.Text("poliBonusText"), "25");
    ExpectCancelLeadsToTown();
    // Read after leaving, so the bonuses must outlast the screen. Farming is Okuni's 10, with
    // nothing left of Konoe's 12.
    EXPECT_THAT((std::array{data.agriBonus, data.busiBonus, data.poliBonus}), ElementsAre(10, 0, 25));
}

TEST_F(Naisei, EachJobShowsItsOwnBonus) {
    Enter("naiseiButton", "Naisei").Right(2).Submit().Right().Submit();
    // Without this a bonus of 0 would match the text, and the test could not tell the jobs apart.
    ASSERT_GT(data.busiBonus, 0);
    EXPECT_EQ(player.Text("busiBonusText"), std::to_string(data.busiBonus));
    EXPECT_EQ(player.Text("agriBonusText"), "0");
}

TEST_F(Naisei, TheBoardShowsWhoHoldsItsLastSlot) {
    Ally(kKeiji).party_flag = Ally(kMagoichi).party_flag = AllyJob::Training;
    Enter("naiseiButton", "Naisei");
    // The two slots are joined because it does not matter here which of the pair comes first.
    const std::string last = player.Text("slot6") + "\n" + player.Text("slot7");
    EXPECT_THAT(last, HasSubstr("Maeda Keiji"));
    EXPECT_THAT(last, HasSubstr("Saika Magoichi"));
}

TEST_F(Naisei, ACardCutsAnEnglishNameTooLongForItToOneLine) {
    Enter("naiseiButton", "Naisei").Submit();
    const std::string cards = player.Text("selectContent");
    // The dots must be followed at once by the strengths, which shows that the name takes one
    // line. How many letters remain is left open.
    EXPECT_THAT(cards, ::testing::ContainsRegex("\nYamagata Ma[a-z]*\\.\\.\\.\nStr80 Int40"));
    EXPECT_THAT(cards, HasSubstr("\nIzumo no Okuni\n")) << "a name that fits";
}

TEST_F(Naisei, IsHeardTakingAnOfficerAndLeaving) {
    // Heard hands over the sounds so far and forgets them, so the checks below see just what
    // follows.
    Enter("naiseiButton", "Naisei").Submit().Right().Heard();
    player.Submit();
    EXPECT_THAT(player.Heard(), ElementsAre("enter"));
    player.Cancel();
    EXPECT_THAT(player.Heard(), ElementsAre("enter"))
        << "the board is left with the decide sound, not the cancel sound";
}

TEST_F(Naisei, SubmitOnTheBoardIsHeardBeforeCancelOrAPushPressedWithIt) {
    Enter("naiseiButton", "Naisei");
    // Both keys go down within one step. Had Cancel won, the board would be gone and no officer
    // could be taken below.
    player.Hold(Key::Escape).Hold(Key::Enter).Step().Release(Key::Escape).Release(Key::Enter).Step(2);
    player.Press(Key::E, 2).Right().Submit();
    EXPECT_EQ(player.Text("agriBonusText"), "12") << "the strip opened for the first slot";

    // Had the push won, the strip would have opened for the policing slot, and the Submit after it
    // would have left farming at 12.
    player.Hold(Key::Down).Hold(Key::Enter).Step().Release(Key::Down).Release(Key::Enter).Step(2);
    player.Submit();
    EXPECT_EQ(player.Text("agriBonusText"), "0") << "the first slot was emptied";
}

TEST_F(Naisei, TheStripHearsAPushOrSubmitBeforeCancel) {
    Enter("naiseiButton", "Naisei");
    const std::string vacant = player.Text("slot0");
    player.Submit();
    // Had Cancel won, the strip would be shut, and the next Submit would merely reopen it with the
    // slot still vacant.
    player.Hold(Key::Right).Hold(Key::Escape).Step().Release(Key::Right).Release(Key::Escape).Step(2);
    player.Submit();
    EXPECT_NE(player.Text("slot0"), vacant) << "the push moved to the first officer and the strip stayed";

    // Opens the strip again for the filled slot, with the cursor on the entry that empties it.
    player.Submit();
    player.Hold(Key::Enter).Hold(Key::Escape).Step().Release(Key::Enter).Release(Key::Escape).Step(2);
    EXPECT_EQ(player.Text("slot0"), vacant) << "Submit on the first entry emptied the slot";
}

TEST_F(Naisei, AShoulderInTheStripComesBeforeEverythingPressedWithIt) {
    Enter("naiseiButton", "Naisei");
    const std::string vacant = player.Text("slot0");
    player.Submit();
    // Three sorts must come of the three rounds. Escape or Enter would have closed the strip and
    // ended the sorting, and Right would have left the first entry.
    for (const Key other : {Key::Escape, Key::Right, Key::Enter}) {
        player.Hold(Key::E).Hold(other).Step().Release(Key::E).Release(other).Step(2);
    }
    EXPECT_EQ(player.Text("sortModeText"), "AGI Order");
    EXPECT_TRUE(player.Node("selectContent")->Child(0)->IsLit()) << "the strip is still open, on the first entry";
    EXPECT_EQ(player.Text("slot0"), vacant);
}

TEST_F(Naisei, TheHintOffersSortingInTheStripAlone) {
    Enter("naiseiButton", "Naisei");
    EXPECT_EQ(player.Text("hint"), "↑↓←→ Choose    Enter / Z Confirm    Esc / X Back") << "the board does not sort";
    player.Submit();
    EXPECT_EQ(player.Text("hint"), "←→ Choose    Enter / Z Confirm    Q / E Sort    Esc / X Back") << "one row";
    player.Cancel();
    EXPECT_EQ(player.Text("hint"), "↑↓←→ Choose    Enter / Z Confirm    Esc / X Back");
}

TEST_F(Naisei, DismissingTheFirstOfAPairMovesTheSecondUp) {
    Ally(kKeiji).party_flag = Ally(kOkuni).party_flag = AllyJob::Business;
    Enter("naiseiButton", "Naisei");
    EXPECT_EQ(data.busiBonus, 21);

    // The click opens the strip for Keiji's slot, and Submit takes its first entry. Okuni's 15
    // remains of the 21.
    player.Click("slot2").Submit();
    EXPECT_THAT(player.Text("slot2"), HasSubstr("Okuni"));
    EXPECT_EQ(player.Text("slot3"), "Vacant");
    EXPECT_EQ(data.busiBonus, 15);
}

TEST_F(Naisei, ACardShowsACreatedHerosOwnPicture) {
    GiveOwnPicture(kKeiji, "mine.jpg");
    Ally(kKeiji).party_flag = AllyJob::Training;
    Enter("naiseiButton", "Naisei");
    // The folder in front depends on where the user's files are, so the end of the path is
    // compared.
    EXPECT_THAT(player.Node<ui::Image>("slot6/BushoImage")->PictureName(), EndsWith("CustomImages/mine.jpg"));
}

TEST_F(Naisei, NeitherTheBoardNorTheStripGoesRoundAndAMoveOnTheBoardIsHeard) {
    Enter("naiseiButton", "Naisei").Left().Up();
    EXPECT_THAT(player.Heard(), IsEmpty());

    // Left on the first entry is silent, the click on a slot behind the open strip is ignored, and
    // closing the strip makes no sound. That leaves the opening and the one move to the right.
    player.Submit().Left().Click("slot5").Right().Cancel();
    EXPECT_THAT(player.Heard(), ElementsAre("confirm", "select"));
    EXPECT_TRUE(player.Node("slot0")->IsLit());
    EXPECT_EQ(player.Text("slot0"), "Vacant");
    player.Right();
    EXPECT_THAT(player.Heard(), ElementsAre("select")) << "a move on the board is heard";
}

}  // namespace
}  // namespace gorvane::testing
