/*
 * Drives the battle command screen with simulated keys, clicks and waits, then checks which nodes
 * are lit or visible, what the log and the hint say, and which sounds are heard. Each test builds
 * its own Fighter, opens a battle with Meet and reads the outcome back through IsLit, IsVisible,
 * Text and LogText. The cases share no state, but inside one the order matters: cursors and
 * targets carry over from step to step and into the next Meet. Heard empties what it returns, so
 * it is called once before an input whose sounds are to be compared.
 */
#include <gmock/gmock.h>

#include "fighter.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::HasSubstr;
using ::testing::Not;

// The node is dereferenced without a check, so pass only names that exist on the screen.
bool IsLit(Player& player, std::string_view node) {
    return player.Node(node)->IsLit();
}

TEST(CommandInput, SkipsTheFallenGoesBackAndRemembersEachCursorIntoTheNextBattle) {
    Fighter player;
    // With Katsuie down, the turn should go from ally0 straight to ally2.
    player.TheGame().roster.Find(kKatsuie)->currentHP = 0;
    // Up from the first command wraps to the last. The three downs that follow wrap again, over
    // attackButton and skillButton, and end on defendButton.
    player.Meet("1").Up();
    EXPECT_TRUE(IsLit(player, "fullPowerAutoButton"));
    EXPECT_EQ(player.Text("commandHint/label"), "Q Auto    E Full Auto") << "no one to go back to";
    // This Heard throws away the sounds of the cursor moves, so the next read holds only what
    // Enter made.
    player.Down(3).Heard();
    player.Hold(Key::Enter).Step(4);
    EXPECT_THAT(player.Heard(), ::testing::ElementsAre("enter"));
    EXPECT_TRUE(IsLit(player, "ally0")) << "a tenth of a second passes before the next member's turn";
    // Enter stays held for four more steps, yet one press may give only one order: ally2 is found
    // waiting on its first command.
    player.Step(4).Release(Key::Enter).Step(9);
    EXPECT_TRUE(IsLit(player, "ally2") && IsLit(player, "attackButton"));
    EXPECT_THAT(player.Text("commandHint/label"), HasSubstr("Esc / X Back"));
    player.Cancel(2);
    EXPECT_TRUE(IsLit(player, "ally0") && IsLit(player, "defendButton"));
    EXPECT_THAT(player.Text("commandHint/label"), Not(HasSubstr("Back")));

    player.Meet("1");
    EXPECT_TRUE(IsLit(player, "defendButton"));
}

TEST(CommandInput, AClickOnAnAutoButtonIsNoCommandToRemember) {
    for (const char* button : {"autoButton", "fullPowerAutoButton"}) {
        SCOPED_TRACE(button);
        Fighter player;
        // Down(2) parks the cursor on defendButton. The click on an auto button must not move it,
        // so the next battle opens there.
        player.Meet("1").Down(2).Heard();
        player.Click(button);
        EXPECT_THAT(player.Heard(), ::testing::ElementsAre("confirm")) << "the click alone is heard";
        EXPECT_TRUE(player.IsVisible("autoNotice"));

        player.Meet("1");
        EXPECT_TRUE(IsLit(player, "defendButton"));
    }
}

TEST(CommandInput, TheTargetCursorOpensForMoreThanOneFoeAndPassesOverTheFallen) {
    Fighter player;
    player.Meet("1").Submit();
    EXPECT_TRUE(IsLit(player, "ally1")) << "a lone foe is attacked without being chosen";

    // Left from enemy0 wraps round to enemy2. Backing out keeps that place, so the next Submit
    // opens on enemy2 again.
    player.Meet("1_1_1").Submit().Left();
    EXPECT_TRUE(IsLit(player, "enemy2"));
    player.Cancel().Submit();
    EXPECT_TRUE(IsLit(player, "enemy2"));

    // The remembered enemy2 falls along with enemy0, which leaves enemy1 as the one target. The
    // cursor opens there, and Right comes round to it again.
    player.Enemy(0).currentHP = player.Enemy(2).currentHP = 0;
    player.Cancel().Submit();
    EXPECT_TRUE(IsLit(player, "enemy1"));
    player.Right();
    EXPECT_TRUE(IsLit(player, "enemy1"));
    player.Click("enemy0").Wait(0.2f);
    EXPECT_TRUE(IsLit(player, "enemy1") && !IsLit(player, "ally1")) << "a fallen foe is no target";

    // One HP is enough to make enemy0 a target: the click that was ignored a moment ago now gives
    // the order and passes the turn to ally1.
    player.Enemy(0).currentHP = 1;
    player.Heard();
    player.Click("enemy0").Wait(0.2f);
    EXPECT_THAT(player.Heard(), ::testing::ElementsAre("enter"));
    EXPECT_TRUE(IsLit(player, "ally1"));
    player.Meet("1_1_1").Submit();
    EXPECT_TRUE(IsLit(player, "enemy0")) << "the foe clicked is remembered";
    // Both keys go down in the same step, so the order in which they are read decides. Here Cancel
    // wins and ally0 is back at the commands; the target of a skill settles the same clash the
    // other way.
    player.Hold(Key::Right).Hold(Key::Escape).Step().Release(Key::Right).Release(Key::Escape).Step(2);
    EXPECT_TRUE(IsLit(player, "ally0") && !IsLit(player, "enemy1")) << "an attack's target hears Cancel before a push";
}

TEST(CommandInput, TheSkillListShowsLentSkillsAndRefusesWhatCannotBePaid) {
    Fighter player(5);
    AllyStatus& hero = *player.TheGame().roster.Hero();
    player.TheGame().roster.Add(*player.TheGame().masterData.FindAlly(kShingen));
    // Shingen joins the roster and is named sub-commander, which lends the hero his Charge. The
    // list puts it last and marks it with a plus.
    hero.subCommanderId = kShingen;
    // Six MP splits the list: Heavy Blow at 4 can be paid and Rally at 7 cannot, while Charge at 6
    // shows that a cost may equal all that is left.
    hero.currentMP = 6;
    player.Meet("1_1").Choose("skillButton");
    EXPECT_EQ(player.Text("skillContent"), "Heavy Blow(4)\nRally(7)\n+Charge(6)");
    EXPECT_EQ(player.LogText(), "Heavy Blow\nStrikes one foe hard.");

    player.Down();
    EXPECT_EQ(player.LogText(), "Rally\nStrengthens every ally.");
    player.Submit();
    EXPECT_THAT(player.LogText(), HasSubstr("Not enough MP"));
    player.Heard();
    // This cancel only dismisses the refusal. The list stays open with its cursor on Rally, so a
    // single Down reaches Charge.
    player.Cancel();
    EXPECT_EQ(player.LogText(), "\n");
    EXPECT_THAT(player.Heard(), ::testing::IsEmpty()) << "a cancel reads on in silence";
    player.Down().Heard();
    player.Submit();
    EXPECT_THAT(player.Heard(), ::testing::ElementsAre("enter"));
    EXPECT_TRUE(IsLit(player, "enemy0"));
    // Each cancel undoes one layer: first from the target to the list, still on its third row,
    // then from the list to the commands, still on skillButton and with the log emptied.
    player.Cancel();
    EXPECT_TRUE(player.IsVisible("skillContent") && player.Node("skillContent")->Child(2)->IsLit());
    player.Cancel();
    EXPECT_TRUE(player.IsVisible("commandHint") && IsLit(player, "ally0") && IsLit(player, "skillButton"));
    EXPECT_EQ(player.LogText(), "");
}

TEST(CommandInput, ASkillOnAWholeSideMarksTheSideItActsOn) {
    // Taunt rouses the foes, though it is no attack; Rally strengthens the party.
    for (const auto& [downs, onFoes] : {std::pair{0, true}, {1, false}}) {
        SCOPED_TRACE(onFoes ? "Taunt" : "Rally");
        Fighter player(5);
        player.TheGame().roster.Hero()->skill_a = "挑発";
        player.Meet("1_1_1").Enemy(2).currentHP = 0;
        player.Ally(2).currentHP = 0;
        // The number of downs picks the row: 0 stays on Taunt, which skill_a puts first, and 1
        // moves to Rally below it.
        player.Choose("skillButton").Down(downs).Submit();
        // Foes are marked by being lit and members by their SkillSelectFrame, so exactly one of
        // these two marks is expected in each case.
        EXPECT_EQ(IsLit(player, "enemy0") && IsLit(player, "enemy1"), onFoes);
        EXPECT_EQ(player.IsVisible("ally0/SkillSelectFrame"), !onFoes);
        EXPECT_FALSE(IsLit(player, "enemy2") || player.IsVisible("ally2/SkillSelectFrame"))
            << "the fallen are left out";
        player.Submit();
        EXPECT_TRUE(IsLit(player, "ally1"));
        EXPECT_FALSE(player.IsVisible("ally0/SkillSelectFrame") || IsLit(player, "enemy0"));
    }
}

TEST(CommandInput, ASkillOnOneAllyAndASkillOnOneFoeEachRememberTheirOwnTarget) {
    Fighter player(5);
    player.TheGame().roster.Hero()->skill_g = "手当";
    // The rows are Heavy Blow, Rally and First Aid, so Down(2) and Up(2) go back and forth between
    // a skill on a foe and one on an ally. First Aid opening on ally0, after the foe cursor was
    // left on enemy1, shows that the two do not share one index.
    player.Meet("1_1").Choose("skillButton").Submit().Right();
    ASSERT_TRUE(IsLit(player, "enemy1"));
    player.Cancel().Down(2).Submit();
    EXPECT_TRUE(player.IsVisible("ally0/SkillSelectFrame")) << "First Aid begins on the party";
    player.Right().Cancel().Up(2).Submit();
    EXPECT_TRUE(IsLit(player, "enemy1"));
    player.Cancel().Down(2).Submit();
    EXPECT_TRUE(player.IsVisible("ally1/SkillSelectFrame"));
    player.Submit();
    EXPECT_TRUE(IsLit(player, "ally1"));
    EXPECT_FALSE(player.IsVisible("ally1/SkillSelectFrame")) << "the mark goes with the choice";

    player.Meet("1_1").Choose("attackButton");
    EXPECT_TRUE(IsLit(player, "enemy0")) << "an attack keeps a target of its own";
}

TEST(CommandInput, TheSkillTargetHearsAPushAndSubmitBeforeCancel) {
    Fighter player(5);
    player.Meet("1_1").Choose("skillButton").Submit();
    ASSERT_TRUE(IsLit(player, "enemy0"));
    // Pressed in one step, the push is read first and uses up the input: the cursor goes to enemy1
    // and the list stays closed.
    player.Hold(Key::Right).Hold(Key::Escape).Step().Release(Key::Right).Release(Key::Escape).Step(2);
    EXPECT_TRUE(IsLit(player, "enemy1")) << "the push moved and Cancel was not heard";
    EXPECT_FALSE(player.IsVisible("skillContent"));

    player.Hold(Key::Enter).Hold(Key::Escape).Step().Release(Key::Enter).Release(Key::Escape).Wait(0.5f);
    EXPECT_FALSE(player.IsVisible("skillContent")) << "Submit chose the target";
    EXPECT_TRUE(IsLit(player, "ally1"));
}

TEST(CommandInput, AKeyDuringAutoBattleHandsTheCommandsBackAfterTheRound) {
    for (const auto& [fullPower, byShoulder] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(::testing::Message() << (fullPower ? "full power" : "auto") << (byShoulder ? ", shoulder" : ""));
        Fighter player(5);
        // The huge HP keeps the foe alive through the long wait. A battle already won would not
        // return to the commands, and the checks after the round would fail.
        player.Meet("1").Enemy(0).currentHP = 100000;
        player.Choose("defendButton");
        if (byShoulder) {
            player.Press(fullPower ? Key::E : Key::Q);
        } else {
            player.Choose(fullPower ? "fullPowerAutoButton" : "autoButton");
        }
        player.Wait(20);
        EXPECT_FALSE(player.IsVisible("commandHint"));
        // Rally tells the two modes apart: auto battle uses it, full power does not. Later tests
        // read the mode from the log in the same way.
        EXPECT_EQ(player.log.Has("uses Rally"), !fullPower);
        player.Cancel();
        // The cancel falls in the middle of a round, which is still played out, so the orders must
        // be awaited before looking at the screen.
        player.AwaitOrders();
        EXPECT_TRUE(IsLit(player, "ally0"));
        EXPECT_FALSE(player.IsVisible("autoNotice"));
    }
}

TEST(CommandInput, TheMouseAloneFightsABattle) {
    Fighter player;
    // One foe is weak enough to fall to the clicked attacks, while the other has to outlast the
    // round so that a second one follows.
    player.Meet("1_2").Enemy(1).currentHP = 1;
    player.Enemy(0).currentHP = 100000;
    // A click away from the list closes it, as a cancel would.
    player.Click("skillButton").Wait(0.3f).ClickAt({20, 300}).Wait(0.2f);
    EXPECT_FALSE(player.IsVisible("skillCommandArea"));
    for (int ally = 0; ally < 3; ++ally) player.Click("attackButton").Wait(0.2f).Click("enemy1").Wait(0.2f);
    player.AwaitOrders();
    EXPECT_EQ(player.Enemy(1).currentHP, 0);

    player.Enemy(0).currentHP = 1;
    // Auto battle finishes the foe left with 1 HP. Once nextMark shows, a click on a member must
    // read on, so two steps later the log no longer says Victory.
    player.Click("autoButton").WaitFor("nextMark").Click("ally0").Step(2);
    EXPECT_THAT(player.LogText(), ::testing::Not(HasSubstr("Victory")));
}

TEST(CommandInput, AMemberWhoKnowsNoSkillStaysWithTheCommands) {
    Fighter player;
    AllyStatus& hero = player.Meet("1").Ally(0);
    // All seven slots get a name that matches no skill, which leaves nothing to list, so
    // skillButton must not open an empty area.
    for (std::string* skill :
         {&hero.skill_a, &hero.skill_b, &hero.skill_c, &hero.skill_d, &hero.skill_e, &hero.skill_f, &hero.skill_g})
        *skill = "unknown";
    player.Choose("skillButton").Wait(0.3f);
    EXPECT_FALSE(player.IsVisible("skillCommandArea"));
    EXPECT_TRUE(IsLit(player, "ally0") && IsLit(player, "skillButton"));
}

TEST(CommandInput, ASkillForTheWholePartyIsConfirmedByAClickOnAMemberNotOnAFoe) {
    Fighter player(5);
    player.Meet("1_1");
    player.Enemy(0).currentHP = player.Enemy(1).currentHP = 100000;
    player.Choose("skillButton").Down().Submit().Wait(0.3f).Click("enemy1").Wait(0.3f);
    EXPECT_FALSE(IsLit(player, "ally1")) << "Rally still waits for its confirmation";
    player.Click("ally2").Wait(0.3f);
    EXPECT_TRUE(IsLit(player, "ally1"));
    EXPECT_EQ(player.LogText(), "") << "the skill's note goes with the choice";
    // The other two members defend so that the round runs. Rally in the log proves that the click
    // on ally2 stored the hero's order.
    player.Defend(2);
    EXPECT_TRUE(player.log.Has("Oda Nobunaga uses Rally"));
}

TEST(CommandInput, DuringARoundUnderOrdersOnlyTheAutoButtonsAnswerAClick) {
    const struct {
        const char* button;
        bool turnsAuto, rallies;
    } cases[] = {{"autoButton", true, true}, {"fullPowerAutoButton", true, false}, {"attackButton", false, false}};
    for (const auto& [button, turnsAuto, rallies] : cases) {
        SCOPED_TRACE(button);
        Fighter player(5);
        player.Meet("1").Enemy(0).currentHP = 100000;
        // The third defend completes the orders and starts the round, so the click lands while it
        // is being played.
        player.Choose("defendButton").Choose("defendButton").Choose("defendButton").Wait(0.3f);
        player.Click(button).Wait(20);
        EXPECT_EQ(player.IsVisible("autoNotice"), turnsAuto);
        EXPECT_EQ(player.IsVisible("commandHint"), !turnsAuto);
        EXPECT_EQ(player.log.Has("uses Rally"), rallies);
    }
}

TEST(CommandInput, AnAutoButtonClickedWhileChoosingATargetOrASkillHandsThePartyToAutoBattle) {
    const struct {
        const char* step;
        // A plain function pointer is enough because the lambdas below capture nothing. A step
        // that needs a capture would not convert to it.
        void (*reach)(Fighter&);
    } steps[] = {
        {"attack target", [](Fighter& player) { player.Choose("attackButton"); }},
        {"skill list", [](Fighter& player) { player.Choose("skillButton"); }},
        {"skill target", [](Fighter& player) { player.Choose("skillButton").Submit(); }},
        {"whole side", [](Fighter& player) { player.Choose("skillButton").Down().Submit(); }},
    };
    for (const auto& [step, reach] : steps) {
        for (const bool fullPower : {false, true}) {
            SCOPED_TRACE(::testing::Message() << step << (fullPower ? ", full power" : ""));
            Fighter player(5);
            player.Meet("1_1");
            player.Enemy(0).currentHP = player.Enemy(1).currentHP = 100000;
            // Leaves the screen halfway through an order. The auto button must close whatever is
            // open there, not only work from the command list.
            reach(player);
            player.Wait(0.3f).Click(fullPower ? "fullPowerAutoButton" : "autoButton").Wait(20);
            EXPECT_TRUE(player.IsVisible("autoNotice"));
            EXPECT_FALSE(player.IsVisible("commandHint") || player.IsVisible("skillCommandArea"));
            EXPECT_EQ(player.log.Has("uses Rally"), !fullPower);
        }
    }
}

TEST(CommandInput, DuringAutoBattleTheAutoButtonsSwitchItsModeAndAClickElsewhereTakesCommand) {
    const struct {
        const char* clicked;
        bool staysAuto, rallies;
    } cases[] = {{"autoButton", true, true},
                 {"fullPowerAutoButton", true, false},
                 {"attackButton", false, false},
                 {"enemy0", false, false}};
    for (const auto& [clicked, staysAuto, rallies] : cases) {
        SCOPED_TRACE(clicked);
        Fighter player(5);
        player.Meet("1").Enemy(0).currentHP = 100000;
        // Starting in full power makes the log conclusive: Rally can appear only if the click on
        // autoButton really switched the mode.
        player.Choose("fullPowerAutoButton").Wait(0.3f);
        player.Click(clicked).Wait(20);
        EXPECT_EQ(player.log.Has("uses Rally"), rallies);
        EXPECT_EQ(player.IsVisible("autoNotice"), staysAuto);
        EXPECT_EQ(player.IsVisible("commandHint"), !staysAuto);
    }
}

TEST(CommandInput, TheCommandsAreCaptionedAtOneSizeInEitherLanguage) {
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::Japanese}) {
        Fighter player;
        player.TheGame().localization.SetLanguage(language);
        player.Meet("1");
        // Equal sizes collapse into one entry, so a single caption shrunk to fit its button would
        // add a second and fail the check.
        std::set<float> sizes;
        for (const ui::Ref<>& command : player.Node("commandArea")->Children()) {
            sizes.insert(command->TryFind<ui::Label>("label")->FittedSize());
        }
        EXPECT_EQ(sizes.size(), 1U) << player.Text("commandArea");
    }
}

}  // namespace
}  // namespace gorvane::testing
