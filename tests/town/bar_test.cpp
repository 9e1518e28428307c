/*
 * Plays the tavern, scene "Bar", by key presses, clicks and stick, and checks the shown panels
 * against the party data behind them. Control goes from the party row, where a place is chosen, to
 * the list of officers; an officer picked for a free place joins at once, while one picked for a
 * taken place leads to the choice between Swap and Set, which makes him sub-commander. Cancel
 * steps back, and on the party row it leaves for the town. The tests depend on where the cursor
 * stands after each step, so their presses cannot be reordered.
 */
#include "in_town.h"
#include "sound_party.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A visit starts on the hero, at the left end of a row of Nobunaga, Katsuie, Hideyoshi and the
// free place. The row wraps, so one Left reaches the free place.
class Bar : public InTown {
protected:
    // Call it on the party row: the first Submit opens the list, Right walks to the name, and the
    // last Submit picks. On a taken place this ends with SwapPanel open, and the caller still has
    // to choose.
    Player& PickOfficer(std::string_view name) {
        return player.Submit().PressUntil(Key::Right, [&] { return Lit("AllAllyPanel") == name; }).Submit();
    }

    // Ids in party order, so that ElementsAre checks the places as well as the members.
    std::vector<int> Party() {
        std::vector<int> ids;
        for (const AllyStatus* member : game.roster.GetOrderedPartyAllies()) ids.push_back(member->chara_id);
        return ids;
    }
};

TEST_F(Bar, AddsSwapsAndRemovesMembers) {
    Enter("barButton", "Bar").Left();
    ASSERT_EQ(Lit("BarAllyPanel"), "Add Ally");
    PickOfficer("Maeda Keiji");
    EXPECT_THAT(Party(), ElementsAre(kNobunaga, kKatsuie, kHideyoshi, kKeiji));
    EXPECT_FALSE(player.Sees("Add Ally"));

    // From the fourth place two steps wrap past the hero to Katsuie in slot 1. The extra Submit
    // accepts Swap: he leaves, Okuni joins at the end, and Hideyoshi moves up into slot 1.
    player.Right(2);
    PickOfficer("Izumo no Okuni").Submit();
    EXPECT_THAT(Party(), ElementsAre(kNobunaga, kHideyoshi, kKeiji, kOkuni));

    // The list opens on the option to remove, so the second Submit takes out whoever is now in
    // slot 1, Hideyoshi.
    player.Submit(2);
    EXPECT_THAT(Party(), ElementsAre(kNobunaga, kKeiji, kOkuni));
    EXPECT_THAT(player.Text("AllAllyPanel"), HasSubstr("Hashiba Hideyoshi"));
    ExpectCancelLeadsToTown();
}

TEST_F(Bar, IsHeardChoosingAPlaceAndAnOfficerAndGoingBack) {
    // The closing Heard() throws away the sounds of the way here, so that the checks below hear
    // one press each.
    Enter("barButton", "Bar").Left().Heard();
    const auto heard = [&](Key key) {
        player.Press(key);
        return player.Heard();
    };
    EXPECT_THAT(heard(Key::Enter), ElementsAre("enter"));
    EXPECT_THAT(heard(Key::Escape), ElementsAre("cancel")) << "back to the party";
    player.Submit().Right(2).Heard();
    EXPECT_THAT(heard(Key::Enter), ElementsAre("enter")) << "an officer taken into the free place";
    // Leaving the screen sounds as "enter", unlike a step back within it, which sounds as
    // "cancel".
    EXPECT_THAT(heard(Key::Escape), ElementsAre("enter")) << "out of the tavern";
}

TEST_F(Bar, ShowsWhatASubCommanderLendsThenAttachesAndDetachesHim) {
    Enter("barButton", "Bar").Right();
    PickOfficer("Maeda Keiji");
    EXPECT_EQ(player.Node<ui::Image>("memberPortrait")->PictureName(), "Images/Ally/shibata_katsuie");
    EXPECT_EQ(player.Node<ui::Image>("officerPortrait")->PictureName(), "Images/Ally/maeda_keiji");
    // One stat per line; the ones that would rise are coloured: 45 to 79 and 50 to 64, while 30
    // stays plain.
    EXPECT_EQ(player.Node<ui::Label>("BeforeSt")->Text(), "45\n30\n50");
    EXPECT_EQ(player.Node<ui::Label>("AfterSt")->Text(), "<color=#648CFF>79</color>\n30\n<color=#648CFF>64</color>");

    player.Heard();
    // Two pushes give one "select": the first moves from Swap to Set, and the second finds nothing
    // further and is silent.
    player.Right(2).Submit();
    EXPECT_THAT(player.Heard(), ElementsAre("select", "enter"));
    EXPECT_EQ(Lit("BarAllyPanel", "SubText"), "(Maeda Keiji)");
    EXPECT_EQ(Ally(kKatsuie).raw_power, 79);

    // One step right of the option to remove is the one that detaches the sub-commander; Katsuie's
    // power drops from 79 back to 45.
    player.Submit().Right().Submit();
    EXPECT_EQ(Ally(kKatsuie).raw_power, 45);
    EXPECT_EQ(Ally(kKeiji).party_flag, AllyJob::None);
}

TEST_F(Bar, APushThatChangesTheSwapOrSetChoiceTakesTheSubmitPressedWithIt) {
    Enter("barButton", "Bar").Right();
    PickOfficer("Maeda Keiji");
    // Both keys go down before a single Step, so the push and Submit arrive in the same frame,
    // which separate presses could not achieve.
    player.Hold(Key::Right).Hold(Key::Enter).Step().Release(Key::Right).Release(Key::Enter).Step(2);
    EXPECT_TRUE(player.IsVisible("SwapPanel")) << "the push only moved to Set";
    EXPECT_EQ(Ally(kKeiji).party_flag, AllyJob::None);

    player.Hold(Key::Right).Hold(Key::Enter).Step().Release(Key::Right).Release(Key::Enter).Step(2);
    EXPECT_FALSE(player.IsVisible("SwapPanel")) << "a push that changes nothing lets Submit through";
    EXPECT_EQ(Lit("BarAllyPanel", "SubText"), "(Maeda Keiji)");
}

TEST_F(Bar, TheHintNamesOnlyTheKeysOfThePartyRowUntilAPlaceIsChosen) {
    Enter("barButton", "Bar");
    EXPECT_EQ(player.Text("hint"), "←→ Choose    Enter / Z Confirm    Esc / X Back") << "one row, nothing to sort";
    player.Submit();
    EXPECT_EQ(player.Text("hint"), "↑↓←→ Choose    Enter / Z Confirm    Q / E Sort    Esc / X Back");
    player.Cancel();
    EXPECT_EQ(player.Text("hint"), "←→ Choose    Enter / Z Confirm    Esc / X Back");
}

TEST_F(Bar, TheSwapOrSetChoiceAsksItsQuestionAndItsHintNamesItsKeys) {
    // No sorting behind the choice; and the hero's is Set alone, which no arrow moves.
    const struct {
        // Steps right from the hero, who is slot 0.
        int slot;
        std::string_view question, hint;
    } kCases[] = {{1, "Swap Shibata Katsuie for Maeda Keiji,\nor make the newcomer sub-commander?",
                   "←→ Choose    Enter / Z Confirm    Esc / X Back"},
                  {0, "Make Maeda Keiji\nsub-commander to Oda Nobunaga?", "Enter / Z Confirm    Esc / X Back"}};
    for (const auto& [slot, question, hint] : kCases) {
        Enter("barButton", "Bar").Right(slot);
        PickOfficer("Maeda Keiji");
        EXPECT_EQ(player.Text("swapQuestion"), question) << "slot " << slot;
        EXPECT_EQ(player.Text("hint"), hint) << "slot " << slot;
        // With the choice cancelled and the list open again, the hint must name the sort keys once
        // more.
        player.Cancel().Submit();
        EXPECT_EQ(player.Text("hint"), "↑↓←→ Choose    Enter / Z Confirm    Q / E Sort    Esc / X Back");
    }
}

TEST_F(Bar, SubmitAndCancelTogetherOnTheSwapOrSetChoiceCancel) {
    Enter("barButton", "Bar").Right();
    PickOfficer("Maeda Keiji");
    player.Hold(Key::Enter).Hold(Key::Escape).Step().Release(Key::Enter).Release(Key::Escape).Step(2);
    EXPECT_FALSE(player.IsVisible("SwapPanel"));
    // Cancel closes the choice and goes no further: nobody is swapped, and the screen is not left.
    EXPECT_THAT(Party(), ElementsAre(kNobunaga, kKatsuie, kHideyoshi));
    EXPECT_EQ(player.Scene(), "Bar");
}

TEST_F(Bar, ThePanelShowsTheFirstMemberForTheFreePlaceAndNobodyForAnOption) {
    // A hidden panel reads as an empty name, so one comparison covers both who is shown and
    // whether anybody is.
    const auto shown = [&] { return player.IsVisible("statusName") ? player.Text("statusName") : ""; };
    Enter("barButton", "Bar").Left();
    ASSERT_EQ(Lit("BarAllyPanel"), "Add Ally");
    EXPECT_EQ(shown(), "Oda Nobunaga");
    player.Submit();
    EXPECT_EQ(shown(), "") << "the cursor is on the option to remove";
    EXPECT_EQ(player.Right(2).Text("statusName"), Lit("AllAllyPanel"));
    player.Cancel();
    EXPECT_EQ(shown(), "Oda Nobunaga");
}

TEST_F(Bar, TheHeroStaysAndOnlyLosesHisSubCommander) {
    Enter("barButton", "Bar");
    // The hero's choice holds Set alone, so Left changes nothing and Submit attaches Musashi.
    PickOfficer("Miyamoto Musashi").Left().Submit();
    EXPECT_EQ(Ally(kNobunaga).subCommanderId, kMusashi);

    // Opens the list and takes the option to remove. On the hero this frees his sub-commander and
    // brings up the message instead of taking him out.
    EXPECT_TRUE(player.Submit(2).IsVisible("HeroRemovePanel"));
    EXPECT_FALSE(player.IsVisible("hint")) << "a press only dismisses the message";
    EXPECT_EQ(Ally(kMusashi).party_flag, AllyJob::None);
    EXPECT_FALSE(player.Submit().IsVisible("HeroRemovePanel"));
    EXPECT_TRUE(player.IsVisible("hint"));
    EXPECT_EQ(Lit("BarAllyPanel"), "Oda Nobunaga");

    // Tried again with no sub-commander left to lose, and the hero still keeps his place.
    player.Submit(2);
    ExpectCancelLeadsToTown();
    EXPECT_THAT(Party(), ElementsAre(kNobunaga, kKatsuie, kHideyoshi));
}

TEST_F(Bar, AStickThatDismissesTheHerosMessageDoesNotAlsoMoveTheCursor) {
    Enter("barButton", "Bar");
    PickOfficer("Miyamoto Musashi").Left().Submit();
    ASSERT_TRUE(player.Submit(2).IsVisible("HeroRemovePanel"));
    EXPECT_FALSE(player.Flick({1, 0}).IsVisible("HeroRemovePanel"));
    EXPECT_EQ(Lit("BarAllyPanel"), "Oda Nobunaga");
    EXPECT_EQ(player.Flick({1, 0}).Scene(), "Bar");
    EXPECT_EQ(Lit("BarAllyPanel"), "Shibata Katsuie") << "the next flick is for the party's row";
}

TEST_F(Bar, OffersOnlyIdleOfficersAndBeginsEachVisitInNameOrder) {
    Ally(kKenshin).party_flag = AllyJob::Policing;
    Ally(kMusashi).party_flag = AllyJob::Fallen;
    // Two presses of E lead from name order through "Name ↓" to "STR ↓", which puts Maeda Keiji
    // first.
    Enter("barButton", "Bar").Left().Submit(2).Press(Key::E, 2).Right(2);
    EXPECT_EQ(Lit("AllAllyPanel"), "Maeda Keiji");

    // Reopening the list starts in name order again, with Izumo before Maeda.
    player.Cancel().Submit().Right(2);
    EXPECT_EQ(Lit("AllAllyPanel"), "Izumo no Okuni");

    // Nor does an edit keep the order that chose the newcomer.
    player.Press(Key::E, 2).Right(2).Submit();
    // Children 0 and 1 are options, so child 2 is the first officer.
    const auto firstOfficer = player.Node("AllAllyPanel")->Child(2)->TryFind<ui::Label>("NameText");
    EXPECT_EQ(ui::StripMarkup(firstOfficer->Text()), "Izumo no Okuni");
}

TEST_F(Bar, APushOffTheTopOfTheRosterKeepsTheCursorAndIsHeard) {
    Enter("barButton", "Bar").Right().Submit().Right(2);
    const std::string officer = Lit("AllAllyPanel");
    player.Heard();
    // Unlike a push past Set in the swap choice, which is silent, this one sounds although nothing
    // moves.
    player.Up();
    EXPECT_EQ(Lit("AllAllyPanel"), officer);
    EXPECT_THAT(player.Heard(), ElementsAre("select"));
}

// Within one frame Cancel outranks the shoulder key, which in turn outranks a push and Submit.
TEST_F(Bar, AShoulderPressedWithAPushOrSubmitOnlySortsAndOneWithCancelDoesNot) {
    Enter("barButton", "Bar").Right().Submit();
    player.Hold(Key::E).Hold(Key::Right).Step().Release(Key::E).Release(Key::Right).Step(2);
    EXPECT_EQ(player.Text("sortModeText"), "Name ↓");
    EXPECT_TRUE(player.Node("AllAllyPanel")->Child(0)->IsLit()) << "the push was not taken";

    // The cursor is still on the option to remove, so a Submit let through would have taken
    // Katsuie out.
    player.Hold(Key::E).Hold(Key::Enter).Step().Release(Key::E).Release(Key::Enter).Step(2);
    EXPECT_EQ(player.Text("sortModeText"), "STR ↓");
    EXPECT_THAT(Party(), ElementsAre(kNobunaga, kKatsuie, kHideyoshi)) << "Submit did not remove the member";

    player.Hold(Key::E).Hold(Key::Escape).Step().Release(Key::E).Release(Key::Escape).Step(2);
    EXPECT_EQ(player.Text("sortModeText"), "STR ↓") << "Cancel comes first";
    EXPECT_EQ(player.Text("hint"), "←→ Choose    Enter / Z Confirm    Esc / X Back");
}

TEST_F(Bar, OnlyTheListThatHasTheCursorTakesClicks) {
    Enter("barButton", "Bar").Click("optionPicture").Click("nextOrder");
    EXPECT_THAT(player.Heard(), IsEmpty());

    // The list now has the cursor, opened for Katsuie in slot 1, so the party row ignores clicks
    // and the option's picture removes him.
    player.Right().Submit().Heard();
    player.Click("BarAllyPanel/NameText");
    EXPECT_THAT(player.Heard(), IsEmpty());
    player.Click("optionPicture");
    EXPECT_THAT(Party(), ElementsAre(kNobunaga, kHideyoshi));
}

TEST_F(Bar, NoRunOfPressesBreaksThePartyOrLosesAnItem) {
    // The letters follow the order of EquipmentSlots(), so find('w') gives index 0, the slot for
    // "w_001". Item and ally are linked from both sides, as owner and as slot.
    constexpr std::string_view kSlots = "wacsr";
    for (AllyStatus& ally : game.roster.allyStatusList) {
        const int invId = game.inventory.AddItemFromParams("w_001", 0, 0);
        game.inventory.Find(invId)->owner = ally.chara_id;
        *ally.EquipmentSlots().at(kSlots.find('w')) = invId;
    }
    const std::size_t items = game.inventory.inventoryList.size();
    Enter("barButton", "Bar");

    // Mostly Submit, which is what edits; Cancel rarely, since on the party row it leaves.
    constexpr Key kKeys[] = {Key::Enter, Key::Enter, Key::Enter, Key::Left,  Key::Right, Key::Right, Key::Up,
                             Key::Down,  Key::Q,     Key::E,     Key::Enter, Key::Left,  Key::Down,  Key::Escape};
    // A fixed seed presses the same keys on each run, so a failure can be repeated.
    Random dice(3);
    int edits = 0;
    bool hadSubCommander = false;
    bool hadFullParty = false;
    // Stops at the first failed check, so that one broken state is not reported thousands of
    // times.
    for (int press = 0; press < 3000 && !HasFailure(); ++press) {
        const auto before = game.roster.allyStatusList;
        player.Press(kKeys[dice.Range(0, Count(kKeys))]);
        // Escape on the party row has led to the town, so the run goes back in and carries on.
        if (player.Scene() != "Bar") player.WaitForScene("Town").Choose("barButton").WaitForScene("Bar");
        ExpectSoundParty(game);
        // Adds 1 when the press changed anything in the roster.
        edits += game.roster.allyStatusList != before;
        hadSubCommander |=
            std::ranges::count(game.roster.allyStatusList, AllyJob::SubCommander, &AllyStatus::party_flag) > 0;
        hadFullParty |= Count(game.roster.GetOrderedPartyAllies()) == AllyStatusManager::kMaxPartySize;
    }
    EXPECT_EQ(game.inventory.inventoryList.size(), items);
    // Guards against an empty success: a run that edited little, or never had a sub-commander and
    // a full party, would prove nothing.
    EXPECT_GT(edits, 50);
    EXPECT_TRUE(hadSubCommander && hadFullParty);
}

TEST_F(Bar, ThePanelShowsACreatedHerosOwnPicture) {
    GiveOwnPicture(kNobunaga, "mine.jpg");
    Enter("barButton", "Bar");
    EXPECT_THAT(player.Node<ui::Image>("BarCharacterImage")->PictureName(), EndsWith("CustomImages/mine.jpg"));
}

}  // namespace
}  // namespace gorvane::testing
