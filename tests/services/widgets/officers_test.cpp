/*
 * Covers the widgets that present officers: their order, their translated and shortened names,
 * their skill rows, cards and panels. The sorting and translation tests need only a FixtureWorld,
 * while the others build widgets from layout templates in a Rig and compare the text shown. The
 * last test runs on the shipped data instead of the fixture's and looks for text that does not
 * fit.
 */
#include "rig.h"
#include "services/widgets/member_skills.h"
#include "services/widgets/names.h"
#include "services/widgets/officer_panels.h"
#include "services/widgets/officer_sort.h"
#include "services/widgets/roster_cells.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(OfficerSort, OrdersByItsKeyAndThenById) {
    FixtureWorld world;
    std::vector<AllyStatus*> officers;
    // The pointers are kept while further officers are recruited, so Recruit must not move those
    // already taken in.
    for (const int id : {kMusashi, kKatsuie, kOkuni, kHideyoshi}) officers.push_back(&world.Recruit(id));
    // Musashi alone leaves the starting level and then takes Katsuie's name key. That makes the
    // other three tie by level and these two tie by name.
    officers[0]->current_level = 3;
    officers[0]->chara_name_kana = officers[1]->chara_name_kana;
    officers[2]->sessionBonusPower = 70;

    using enum SortMode;
    const std::pair<SortMode, std::vector<int>> cases[] = {
        {NameAsc, {kOkuni, kKatsuie, kMusashi, kHideyoshi}},   {NameDesc, {kHideyoshi, kMusashi, kKatsuie, kOkuni}},
        {PowerDesc, {kMusashi, kOkuni, kKatsuie, kHideyoshi}}, {PowerAsc, {kHideyoshi, kKatsuie, kOkuni, kMusashi}},
        {MagDesc, {kHideyoshi, kOkuni, kMusashi, kKatsuie}},   {MagAsc, {kKatsuie, kMusashi, kOkuni, kHideyoshi}},
        {AgiDesc, {kOkuni, kMusashi, kHideyoshi, kKatsuie}},   {AgiAsc, {kKatsuie, kHideyoshi, kMusashi, kOkuni}},
        {LevelDesc, {kMusashi, kKatsuie, kHideyoshi, kOkuni}}, {LevelAsc, {kKatsuie, kHideyoshi, kOkuni, kMusashi}},
    };
    // The same vector is sorted again each time, so a result must not depend on the order left by
    // the case before. Ties differ by key: by level Katsuie, Hideyoshi and Okuni keep that order
    // both ways, while by name Katsuie and Musashi change places.
    for (const auto& [mode, expected] : cases) {
        SortOfficers(officers, mode);
        std::vector<int> ids;
        std::ranges::transform(officers, std::back_inserter(ids), &AllyStatus::chara_id);
        EXPECT_EQ(ids, expected) << static_cast<int>(mode);
    }
}

TEST(SortBar, GoesRoundItsOwnOrders) {
    Rig rig("Shared/Roster");
    SortBar bar(rig.TheGame(), rig.Add("SortBar"), CandidateOrders());
    rig.EveryFrame([&] { bar.Update(); });
    // Q goes one back from the order the bar starts with, then E and the button each go one
    // forward, which ends one past the start. The text below is Japanese although nothing was
    // pressed after the language changed.
    EXPECT_EQ(rig.Press(Key::Q).Text("sortModeText"), "AGI ↑");
    rig.Press(Key::E).Click("nextOrder").TheGame().localization.SetLanguage(GameLanguage::Japanese);
    EXPECT_EQ(rig.Text("sortModeText"), "名前逆順");
    EXPECT_THAT(rig.Heard(), ElementsAre("select", "select", "select"));
}

TEST(Names, AreNeverAPieceOfAQuotedDescription) {
    FixtureWorld world;
    // The first row's note has commas and a line break inside quotes, so one record spans two
    // lines and must still be read as one. The second row has no English name, so the lookup gives
    // back the Japanese one.
    world.data.Write("skill_master.csv",
                     "skill_id,skill_name,skill_type,base_stat,skill_att,skill_target,skill_rate,skill_effect,skill_mp,"
                     "note,skill_name_en,note_en\n"
                     "1,強撃,damage,atk,none,single,1.5,none,4,\"打つ,強く\n二度,打つ\",\"Blow, Heavy\",Strikes.\n"
                     "2,斉射,damage,atk,none,single,1.5,none,4,撃つ。,,Shoots.\n");
    ASSERT_FALSE(world.Restart());
    world->localization.SetLanguage(GameLanguage::English);
    EXPECT_EQ(LocalizeSkillName(*world, "強撃"), "Blow, Heavy");
    EXPECT_EQ(LocalizeSkillName(*world, "斉射"), "斉射");
    // For a known officer the id decides and the passed name is ignored. For a custom id the
    // passed name is looked up instead, and comes back as it is when it has no translation.
    EXPECT_EQ(LocalizeCharaName(*world, kKatsuie, "別名"), "Shibata Katsuie");
    EXPECT_EQ(LocalizeCharaName(*world, kFirstCustomCharaId, "武田信玄"), "Takeda Shingen");
    EXPECT_EQ(LocalizeCharaName(*world, kFirstCustomCharaId, "太郎"), "太郎");
}

TEST(Names, AreShortenedToTheLongestBeginningThatFits) {
    Rig rig;
    const auto label = rig.Add<ui::Label>("Text");
    // Makes the label as wide as the text in room plus half a unit, so the expected result just
    // fits.
    const auto inWidthOf = [&](std::string_view room, std::string_view name, Shortening rule) {
        label->SetSize({label->PreferredWidth(room) + 0.5f, 40});
        return TruncateToFitSingleLine(label, name, rule);
    };
    EXPECT_EQ(inWidthOf("Oda Nobunaga", "Oda Nobunaga", kWithDots), "Oda Nobunaga");
    EXPECT_EQ(inWidthOf("Oda Nob...", "Oda Nobunaga", kWithDots), "Oda Nob...");
    // Cut at this width the name would end in a space, which is dropped before the dots.
    EXPECT_EQ(inWidthOf("Oda ...", "Oda Nobunaga", kWithDots), "Oda...");
    // A line break becomes a single space, whether it is CR LF or LF alone.
    EXPECT_EQ(inWidthOf("Oda Nobunaga", "Oda\r\nNobunaga", kWithDots), "Oda Nobunaga");
    EXPECT_EQ(inWidthOf("Oda Nob…", "Oda\nNobunaga", kWithEllipsis), "Oda Nob…");
    EXPECT_EQ(inWidthOf("長宗我…", "長宗我部元親", kWithEllipsis), "長宗我…");
    // With no room even for the mark, the rule with dots gives an empty text and the one with an
    // ellipsis leaves the name uncut.
    EXPECT_EQ(inWidthOf("", "Oda", kWithDots), "");
    EXPECT_EQ(inWidthOf("", "Oda", kWithEllipsis), "Oda");
    const std::string name = "ChosokabeMotochika";
    // The name has 18 letters, so length runs from 1 to 13 and the widest room holds 13 letters
    // and three dots, still short of the whole name. It has no space to trim, and as plain ASCII
    // it can be cut at any byte.
    for (std::size_t length = 1; length + 4 < name.size(); ++length) {
        const std::string shortened = name.substr(0, length) + "...";
        EXPECT_EQ(inWidthOf(shortened, name, kWithDots), shortened) << "the longest beginning, however long";
    }
}

TEST(MemberSkills, AddTheSubCommandersOnceEach) {
    Rig rig("Shared/Skills");
    Game& game = BeginCampaign(rig).TheGame();
    AllyStatus& hero = *game.roster.Hero();
    AllyStatus& sub = *game.roster.Find(kKatsuie);
    // Neither this skill nor the Heavy Blow given to Katsuie adds a row: the first is left out and
    // the second repeats one of the hero's. Katsuie's Thrust remains, with a plus in front.
    hero.skill_c = "忘れた技";
    hero.subCommanderId = kKatsuie;
    sub.skill_b = "Heavy Blow";

    const ui::Ref<> rows = rig.Add("Scrim");
    rows->SetName("rows");
    ShowSkillRows(game, rows, SkillsOf(hero, game.roster, game.masterData), SkillCost::Shown);
    EXPECT_EQ(rig.Text("rows"), "Heavy Blow(4)\n+Thrust(5)");
    hero.subCommanderId = kShingen;
    // The rows node is filled a second time, so the plus row of the previous sub-commander has to
    // go.
    ShowSkillRows(game, rows, SkillsOf(hero, game.roster, game.masterData), SkillCost::Hidden);
    EXPECT_EQ(rig.Text("rows"), "Heavy Blow");
}

TEST(RosterCells, ShowOfficersOptionsAndTheEmptySlot) {
    Rig rig("Shared/Roster");
    Game& game = BeginCampaign(rig, {.heroLevel = 12}).TheGame();
    AllyStatus* hero = game.roster.Hero();
    hero->subCommanderId = kHideyoshi;
    AllyStatus created = *game.roster.Find(kKatsuie);
    created.chara_id = kFirstCustomCharaId;
    created.chara_name = "<nobr>";
    created.chara_img = "lost";
    // An id that matches no officer, so the card must leave out the sub-commander's line.
    created.subCommanderId = 77777;

    const ui::Ref<> party = rig.Add("PartyRow");
    party->SetName("party");
    ShowParty(game, party, {hero, &created, nullptr});
    // The word joiner U+2060 is invisible and is taken out so that the comparison sees what a
    // player reads. The null entry becomes the Add Ally slot.
    EXPECT_EQ(ReplaceAll(rig.Text("party"), "\u2060", ""),
              "Oda Nobunaga\nLv. 12\n(Hashiba Hideyoshi)\n<nobr>\nLv. 1\nAdd Ally");
    EXPECT_FALSE(party->Child(1)->Find("portrait")->IsShown());

    const ui::Ref<> cells = rig.Add("RosterGrid")->Find("AllAllyPanel");
    // The 1 keeps the first cell free, so the hero lands in child 1 and child 0 can become the
    // option.
    ShowRoster(game, cells, {hero}, 1);
    const AllAllySub option(game, cells->Child(0));
    option.SetToRemove("Images/Icons/option_remove", "Common_No");
    // Setting no officer after the option must leave the option's text and picture in place.
    option.SetData(nullptr);
    AllAllySub(game, cells->Child(1)).SetJob(AllyJob::Fallen);
    EXPECT_EQ(rig.Text("AllAllyPanel"), "No\nOda Nobunaga\nLv. 12\nUnknown");
    EXPECT_TRUE(cells->Child(0)->Find("optionPicture")->IsVisible());
}

TEST(OfficerStatusPanel, WritesEachStyle) {
    Rig rig("Shared/OfficerPanels");
    // A copy, so the changed figures stay out of the roster.
    AllyStatus ally = *BeginCampaign(rig).TheGame().roster.Hero();
    ally.skill_c = "斉射";
    ally.currentHP = 60;
    ally.current_maxMP = 40;
    ally.raw_power = 95;
    ally.raw_agi = 65;

    const std::string full = "Lv\n1\nHP\n100\nMP\n40";
    // Candidate shows current HP against the maximum and his own strengths; Bar and Roster show
    // maximum HP and MP and the raw strengths. Power 95 is above his own 90 and is coloured, while
    // agility 65 is below his own 70 and is not. An empty skill slot is a dash, a bare number or,
    // in Roster, no line, and the third slot keeps its number.
    const std::tuple<StatusStyle, std::string, std::string, std::string> cases[] = {
        {StatusStyle::Candidate, "Lv\n1\nHP\n60/100", "90 80 70", "1: Heavy Blow\n2: -\n3: Volley\n4: -\n5: -\n6: -"},
        {StatusStyle::Bar, full, "<color=#5FDFFF>95</color> 80 65", "1: Heavy Blow\n2: \n3: Volley\n4: \n5: \n6: "},
        {StatusStyle::Roster, full, "<color=#5FDFFF>95</color> 80 65", "1. Heavy Blow\n3. Volley"},
    };
    const auto figure = [&](const std::string& row) { return rig.Node<ui::Label>(row + "/figure")->Text(); };
    const ui::Ref<> node = rig.Add("OfficerStatusPanel");
    for (const auto& [style, figures, strengths, skills] : cases) {
        OfficerStatusPanel panel(rig.TheGame(), node, style);
        panel.Show(&ally);
        EXPECT_EQ(rig.Text("statusFigures"), figures);
        EXPECT_EQ(figure("statusPower") + " " + figure("statusMag") + " " + figure("statusAgi"), strengths);
        EXPECT_EQ(rig.Text("statusSkills"), skills);
        // Each style's strengths contain 80, so its absence shows that the figures are cleared
        // along with the name and skills.
        panel.Show(nullptr);
        EXPECT_FALSE(rig.Sees("Nobunaga") || rig.Sees("Volley") || rig.Sees("80"));
    }

    // The bar's raised power of 95 over his own 90.
    OfficerStatusPanel bar(rig.TheGame(), node, StatusStyle::Bar);
    bar.Show(&ally);
    const auto fill = [&](const char* part) { return rig.Node<ui::Image>(std::string("statusPower/") + part)->Fill(); };
    EXPECT_FLOAT_EQ(fill("own"), 90 / 130.0f) << "of the layout's full strength";
    EXPECT_FLOAT_EQ(fill("raised"), 95 / 130.0f);
}

TEST(RetsudenPanel, FollowsTheLanguageAndHidesForAStranger) {
    Rig rig("Shared/OfficerPanels");
    const ui::Ref<> node = rig.Add("RetsudenPanel");
    node->SetName("biography");
    RetsudenPanel panel(rig.TheGame(), node);
    panel.Show(kShingen);
    EXPECT_EQ(rig.Text("biography"), "武田信玄\nTakeda Shingen\nThe Tiger of Kai.");
    // There is no second Show: the panel rewrites itself when the language changes. Its first line
    // is the same in both.
    rig.TheGame().localization.SetLanguage(GameLanguage::Japanese);
    EXPECT_EQ(rig.Text("biography"), "武田信玄\nたけだしんげん\n甲斐の虎。");
    panel.Show(77777);
    EXPECT_FALSE(node->IsShown());
}

TEST(ShippedOfficers, FitTheirCardsAndPanelsInBothLanguages) {
    for (const GameLanguage language : {GameLanguage::Japanese, GameLanguage::English}) {
        Rig rig("Shared/OfficerPanels", {.world = World::Shipped, .language = language});
        Game& game = BeginCampaign(rig, {.everyOfficer = true}).TheGame();
        OfficerStatusPanel status(game, rig.Add("OfficerStatusPanel"), StatusStyle::Bar);
        RetsudenPanel biography(game, rig.Add("RetsudenPanel"));
        // The rig opened only the panels' layout, so the cards' templates come from a layer of
        // their own.
        const ui::Ref<> cards = game.engine.stage.AddLayer("Shared/Roster");
        const ui::Ref<> grid = cards->Add("RosterGrid");
        grid->SetSize({1300, 800});
        const ui::Ref<> party = cards->Add("PartyRow");

        for (AllyStatus& ally : game.roster.allyStatusList) {
            // A two-digit level and a sub-commander, here the officer himself, give the card more
            // text to fit.
            SetLevel(game, ally, 99);
            ally.subCommanderId = ally.chara_id;
            status.Show(&ally);
            biography.Show(ally.chara_id);
            ShowRoster(game, grid->Find("AllAllyPanel"), {&ally});
            ShowParty(game, party, {&ally});
            EXPECT_THAT(rig.VisualFaults(), IsEmpty());
            for (const ui::Ref<>& card : {grid, party}) {
                const auto name = card->Find<ui::Label>("NameText");
                // A shortened name would differ from its full text, so equality means the whole
                // name is shown.
                EXPECT_EQ(name->VisibleText(), name->Text());
            }
        }
    }
}

}  // namespace
}  // namespace gorvane::testing
