/*
 * Plays the officer list and the training screen through keys and stick, and reads back cards,
 * hints, sounds and game data. Both show the officers in a grid that can be sorted. Submit leads
 * into an officer's skills on the list, and to a question or a refusal on the training screen.
 * Much of the checking is about which input wins when two come together, and about a held key or
 * stick not being taken twice.
 */
#include "in_town.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Many tests count their moves from the hero's card, so they need the order by level, in which he
// comes first.
class Roster : public InTown {
protected:
    /// By level: Nobunaga, Katsuie, Hideyoshi, then the rest.
    Player& EnterByLevel(std::string_view row, std::string_view scene) { return Enter(row, scene).Press(Key::Q, 2); }
};

TEST_F(Roster, ListsCompanionsWithTheirJobsAndKeepsTheCursorsPlaceThroughASort) {
    game.roster.Add(*game.masterData.FindAlly(50001));
    Ally(kOkuni).party_flag = AllyJob::Agriculture;
    Enter("bushoListButton", "BushoList");
    EXPECT_EQ(Lit("AllAllyPanel"), "Izumo no Okuni");
    EXPECT_EQ(Lit("AllAllyPanel", "BushoPlateJob"), "Farming");

    // The cursor keeps its place in the grid here, so after the sorts the status shows whoever has
    // come to stand there. After a training it follows the officer instead.
    player.Right().Press(Key::E, 2);
    EXPECT_EQ(player.Text("statusName"), "Miyamoto Musashi");
    ExpectCancelLeadsToTown();
    EXPECT_EQ(game.handOver.bushoList.ReturnTo, "Menu1");
}

TEST_F(Roster, IsHeardEnteringMovingInAndLeavingSkillsAndLeaving) {
    Enter("bushoListButton", "BushoList");
    // Returns the sounds of this one key, since Heard forgets what it has handed over.
    const auto heard = [&](Key key) {
        player.Press(key);
        return player.Heard();
    };
    EXPECT_THAT(heard(Key::Enter), ElementsAre("enter"));
    EXPECT_THAT(heard(Key::Down), ElementsAre("select"));
    // Cancel goes back one stage at a time, so leaving from the skills takes two presses.
    EXPECT_THAT(heard(Key::Escape), ElementsAre("cancel")) << "out of the skills";
    EXPECT_THAT(heard(Key::Escape), ElementsAre("cancel")) << "out of the list";
}

TEST_F(Roster, EachJobHasItsOwnWordAndIcon) {
    struct Case {
        int charaId;
        AllyJob job;
        std::string_view english, japanese, icon;
    };
    const std::array cases{
        Case{kShingen, AllyJob::SubCommander, "Sub-commander", "副将", "job_sub"},
        Case{kMasakage, AllyJob::Business, "Trade", "商業", "job_business"},
        Case{kKenshin, AllyJob::Policing, "Policing", "治安", "job_policing"},
        Case{kKanetsugu, AllyJob::Training, "Drill", "訓練", "job_training"},
        Case{kKeiji, AllyJob::None, "Idle", "待機", "job_idle"},
    };
    for (const Case& c : cases) Ally(c.charaId).party_flag = c.job;
    // The screen is left and entered again for each language, so its texts are built anew.
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::Japanese}) {
        game.localization.SetLanguage(language);
        Enter("bushoListButton", "BushoList");
        const std::vector<ui::Ref<>> cells = player.Node("AllAllyPanel")->Children();
        for (const Case& c : cases) {
            const AllyData& row = *game.masterData.FindAlly(c.charaId);
            const std::string name = language == GameLanguage::English ? row.chara_name_en : row.chara_name;
            // Cards are found by name, as their order is not what is tested.
            const auto cell = std::ranges::find_if(
                cells, [&](const ui::Ref<>& card) { return card->Find<ui::Label>("NameText")->Text() == name; });
            // Must stop the test here, because the lines below look inside the card.
            ASSERT_NE(cell, cells.end()) << name;
            EXPECT_EQ((*cell)->Find<ui::Label>("BushoPlateJob")->Text(),
                      language == GameLanguage::English ? c.english : c.japanese);
            EXPECT_EQ((*cell)->Find<ui::Image>("jobIcon")->PictureName(), "Images/Icons/" + std::string(c.icon));
        }
        EXPECT_THAT(player.VisualFaults(), IsEmpty());
        ExpectCancelLeadsToTown();
    }
}

TEST_F(Roster, SkillModeDescribesOnlyTheSkillsThatTheTableKnows) {
    // A name that is not in the skill table, between two skills that are.
    Ally(kNobunaga).skill_b = "失伝の技";
    EnterByLevel("bushoListButton", "BushoList").Submit();
    EXPECT_EQ(player.Text("RetsudenText"), "Lord of Owari.");
    EXPECT_EQ(player.Text("SkillDescText"), "Strikes one foe hard.\n(MP cost: 4)");

    // The keys end on the third skill, passing the one without a table row. E must not sort while
    // the skills are open: after Cancel, Right still reaches Katsuie.
    player.Down().Right().Press(Key::E);
    EXPECT_EQ(player.Text("SkillDescText"), "Shoots every foe.\n(MP cost: 8)");
    EXPECT_EQ(Lit("statusSkills", "skill"), "3. Volley");

    player.Cancel();
    EXPECT_FALSE(player.IsVisible("RetsudenPanel"));
    EXPECT_EQ(Lit("AllAllyPanel"), "Oda Nobunaga");

    // Leaves Submit on Katsuie nothing to open, so it is refused without a sound.
    Ally(kKatsuie).skill_a = "";
    player.Right().Heard();
    EXPECT_FALSE(player.Submit().IsVisible("SkillDescPanel"));
    EXPECT_THAT(player.Heard(), IsEmpty());

    // The cost is changed in the shared table, not on the officer. At 0 the whole cost line goes,
    // not just its number.
    for (SkillData& skill : game.masterData.skillDataList) {
        if (skill.skill_name == Ally(kNobunaga).skill_a) skill.skill_mp = 0;
    }
    EXPECT_EQ(player.Left().Submit().Text("SkillDescText"), "Strikes one foe hard.") << "a skill that costs nothing";
}

TEST_F(Roster, APushStillHeldFromTheGridMovesNoSkill) {
    // Going down first gives the held Up a real move to make in the grid.
    EnterByLevel("bushoListButton", "BushoList").Down();
    // Up is still down when the skills open. Were it taken again there, the cursor would go round
    // from the first skill to the third, as the fresh press below does.
    player.Hold(Key::Up).Step().Hold(Key::Enter).Step().Release(Key::Enter).Step(2);
    EXPECT_EQ(Lit("statusSkills", "skill"), "1. Heavy Blow");

    player.Release(Key::Up).Step().Up();
    EXPECT_EQ(Lit("statusSkills", "skill"), "3. Volley");
}

TEST_F(Roster, SubmitPressedWithAPushIsForTheCardUnderTheCursor) {
    EnterByLevel("bushoListButton", "BushoList");
    // Had the push gone first, the next officer's text would be shown instead of Nobunaga's.
    player.Hold(Key::Right).Hold(Key::Enter).Step().Release(Key::Right).Release(Key::Enter).Step(2);
    EXPECT_EQ(player.Text("RetsudenText"), "Lord of Owari.");
}

TEST_F(Roster, AShoulderPressedWithAPushOnlySortsAndOneWithSubmitDoesNot) {
    Enter("bushoListButton", "BushoList");
    // The sort reorders the cards, and the push that came with it is dropped, not kept for the
    // next step.
    player.Hold(Key::E).Hold(Key::Right).Step().Release(Key::E).Release(Key::Right).Step(2);
    EXPECT_EQ(player.Text("sortModeText"), "Name ↓");
    EXPECT_TRUE(player.Node("AllAllyPanel")->Child(0)->IsLit()) << "the push was not taken";

    // Submit comes before the shoulder here, the reverse of the strip on the job board. The sort
    // therefore stays as it was and the skills open.
    player.Hold(Key::E).Hold(Key::Enter).Step().Release(Key::E).Release(Key::Enter).Step(2);
    EXPECT_EQ(player.Text("sortModeText"), "Name ↓");
    EXPECT_TRUE(player.IsVisible("RetsudenPanel"));
}

TEST_F(Roster, AnEmptyOneCanOnlyBeLeft) {
    // Even the hero is gone, so moving, choosing and sorting find no card to work on and must
    // leave the screen standing.
    game.roster.allyStatusList.clear();
    Enter("bushoListButton", "BushoList").Down().Submit().Press(Key::E);
    EXPECT_EQ(player.Scene(), "BushoList");
    ExpectCancelLeadsToTown();
}

using Training = Roster;

TEST_F(Training, ExactGoldBuysOneLevelAndTheCursorFollows) {
    game.roster.gold = 200;
    // Enter is held for a while after the question appears. The press that opened it must not
    // answer it as well, or the gold would be spent before the text is read.
    EnterByLevel("trainingButton", "Training").Right(2).Hold(Key::Enter).Wait(1).Release(Key::Enter).Step();
    EXPECT_EQ(player.Text("trainingText"), "Do you spend 200 gold\nto raise level 4 to 5 ?");

    player.Submit();
    const AllyStatus& hideyoshi = Ally(kHideyoshi);
    EXPECT_EQ(player.Text("goldText"), "0");
    EXPECT_EQ(hideyoshi.current_level, 5);
    EXPECT_EQ(hideyoshi.sum_exp, 200);
    EXPECT_EQ(hideyoshi.current_maxHP, 92);
    EXPECT_EQ(hideyoshi.skill_b, "補給");
    EXPECT_THAT(player.Heard(), Contains("level_up"));
    // At level 5 Hideyoshi passes Katsuie, who is at 4, and moves from the third card to the
    // second. The cursor goes with him.
    EXPECT_TRUE(player.Node("AllAllyPanel")->Child(1)->IsLit());
    EXPECT_EQ(Lit("AllAllyPanel"), "Hashiba Hideyoshi");
    ExpectCancelLeadsToTown();
}

TEST_F(Training, RefusesTheHeroAndWhoeverHasReachedHisLevel) {
    // One level below the hero's 10, so a single training is still allowed.
    SetLevel(game, Ally(kKatsuie), 9);
    EnterByLevel("trainingButton", "Training").Submit();
    EXPECT_EQ(player.Text("trainingPanel"), "The daimyo cannot be trained.");
    EXPECT_FALSE(player.IsVisible("hint")) << "Enter does not train here, nor Q sort";

    // Right on the question moves to the answer that declines, so the gold stays at 1000.
    player.Cancel().Right().Submit().Right().Submit();
    EXPECT_EQ(game.roster.gold, 1000);
    // The first press asks, the second pays 450 for level 10, and the third meets the refusal
    // because Katsuie has now reached the hero's level. The gold stays at 550.
    player.Submit(3);
    EXPECT_EQ(player.Text("trainingPanel"), "You can train only up to the daimyo's level.");
    EXPECT_EQ(game.roster.gold, 550);
}

TEST_F(Training, AStickThatDismissesARefusalDoesNotAlsoMoveTheCursor) {
    EnterByLevel("trainingButton", "Training").Submit().Flick({1, 0});
    EXPECT_FALSE(player.IsVisible("trainingPanel"));
    // The same refusal shows that the cursor is still on the hero; on the next card a question
    // would have come up.
    EXPECT_EQ(player.Submit().Text("trainingPanel"), "The daimyo cannot be trained.");
}

TEST_F(Training, TheHintNamesTheKeysOfTheQuestionWhileItIsAsked) {
    EnterByLevel("trainingButton", "Training").Right(2);
    const std::string list = player.Text("hint");
    player.Submit();
    EXPECT_EQ(player.Text("hint"), "←→ Choose    Enter / Z Confirm    Esc / X Back")
        << "no sorting behind the question";
    player.Cancel();
    EXPECT_EQ(player.Text("hint"), list);
}

TEST_F(Training, CancelOnTheQuestionBuysNothing) {
    const int gold = game.roster.gold;
    EnterByLevel("trainingButton", "Training").Right(2).Submit().Heard();
    // Without the question open, Cancel would leave the screen and the checks below would pass
    // without testing anything.
    ASSERT_TRUE(player.IsVisible("trainingPanel"));
    player.Cancel();
    EXPECT_FALSE(player.IsVisible("trainingPanel"));
    EXPECT_THAT(player.Heard(), ElementsAre("cancel"));
    EXPECT_EQ(Ally(kHideyoshi).current_level, 4);
    EXPECT_EQ(game.roster.gold, gold);
}

TEST_F(Training, AStickLetBackAfterTheHeroWasChosenLeavesHisRefusalOpen) {
    // The stick is already leaning when Submit comes, and Submit is for the card under the cursor,
    // so the hero is chosen.
    EnterByLevel("trainingButton", "Training").Device().input.MoveStick({1, 0});
    player.Submit();
    ASSERT_EQ(player.Text("trainingPanel"), "The daimyo cannot be trained.");
    // A stick comes back through smaller and smaller leans. Two steps at each give the screen time
    // to mistake one for a new push, which would close the refusal.
    for (const float lean : {0.45f, 0.35f, 0.25f}) {
        player.Device().input.MoveStick({lean, 0});
        player.Step(2);
    }
    player.Device().input.MoveStick({});
    EXPECT_TRUE(player.Step(10).IsVisible("trainingPanel")) << "letting go is no press";
}

TEST_F(Training, TheMessageOfTooLittleGoldWaitsForANewPress) {
    // One short of the 200 that level 5 costs.
    game.roster.gold = 199;
    EnterByLevel("trainingButton", "Training").Right().Submit().Heard();
    // Accepts the question and then waits, to show that the message neither closes by itself nor
    // is closed by the press that brought it up.
    player.Submit().Wait(2);
    EXPECT_EQ(player.Text("trainingText"), "Not enough gold.");
    EXPECT_THAT(player.Heard(), ElementsAre("cancel"));
    EXPECT_FALSE(player.IsVisible("hint"));

    EXPECT_FALSE(player.Submit().IsVisible("trainingPanel"));
    EXPECT_TRUE(player.IsVisible("hint"));
    EXPECT_EQ(Ally(kKatsuie).current_level, 4);
    EXPECT_EQ(game.roster.gold, 199);

    // Brings the message up a second time and clears the sound of the refusal, so the one heard
    // below belongs to Cancel.
    player.Submit().Submit().Wait(2).Heard();
    ASSERT_EQ(player.Text("trainingText"), "Not enough gold.");
    EXPECT_FALSE(player.Cancel().IsVisible("trainingPanel"));
    EXPECT_THAT(player.Heard(), ElementsAre("cancel")) << "Cancel is heard as it dismisses the message";
}

}  // namespace
}  // namespace gorvane::testing
