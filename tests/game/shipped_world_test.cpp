/*
 * Checks the shipped tables, map, pictures, sounds, texts and layouts against one another and
 * against what the rules can use. The tests share a fixture that begins a campaign on the shipped
 * data for each test, lends out its tables and map by reference, and at the end fails the test if
 * the log holds a problem. Table rows are walked with EXPECT, so one run can report many bad rows,
 * while ASSERT stands where later lines would dereference or index what is missing. Other tests
 * play events, rewards and endings through the rules, changing the campaign as they go. The last
 * three read files under the source folder as plain text and match names in them by regular
 * expression.
 */
#include <deque>
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "battle/rules/skills.h"
#include "campaign/rules/creator_data.h"
#include "campaign/rules/ending_rules.h"
#include "campaign/rules/ending_script.h"
#include "core/inventory/item_effects.h"
#include "core/localization/localization.h"
#include "core/masterdata/table.h"
#include "core/state/enemy_list.h"
#include "core/state/ids.h"
#include "platform/base/numbers.h"
#include "support/campaign.h"
#include "support/player.h"
#include "worldmap/rules/arrival.h"
#include "worldmap/rules/conquest.h"
#include "worldmap/rules/dungeon_effects.h"
#include "worldmap/rules/event_decision.h"
#include "worldmap/rules/event_effects.h"
#include "worldmap/rules/field_events.h"
#include "worldmap/rules/lists.h"

namespace gorvane::testing {
namespace {

using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Le;
using ::testing::Not;
using ::testing::Optional;
using ::testing::Pair;
using ::testing::SizeIs;

// Houses that begin with a castle of their own. Several table sizes are reckoned from it: two more
// rows of lords than this, and one more castle on the map.
constexpr int kHouses = 91;
// As an upper bound, the greatest int or float stands for no limit; ExpectWithin recognises it and
// words its message to match.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr float kFloatMax = std::numeric_limits<float>::max();
// The four straight neighbours of a cell. Steps are counted without diagonals, both when looking
// for reachable cells and when measuring how far castles lie apart.
constexpr std::array<Cell, 4> kSides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array kLanguages{GameLanguage::Japanese, GameLanguage::English};

/// A text that says something, with no placeholder left in it.
auto IsFinished() {
    // The bracket expression matches an opening square bracket or brace, the two signs that begin
    // a placeholder. A text that shows either sign on purpose would fail as well.
    return AllOf(Not(IsEmpty()), Not(ContainsRegex("[[{]")));
}

/// The first group of every match.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    // The final 1 picks the first capture group, so each pattern passed in needs one. The set
    // drops repeats and sorts the words, and its strings are copies that outlive the text.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

/// The game on the data that ships. No test may make it log a warning.
struct ShippedWorld : ::testing::Test {
    // The members are initialised in the order they are declared, and each builds on those above:
    // the campaign needs the player, and the tables, the map and the events need the game. Moving
    // one up would read a reference before it is bound.
    Player player{{.world = World::Shipped}};
    Game& game = BeginCampaign(player, {.gold = 100000}).TheGame();
    const MasterTables& tables = game.masterData;
    const StrategyTables& strategy = game.strategyData;
    const WorldMap& map = game.Country();
    const EventTables events = LoadEventTables(game.dataFiles);

    // A fatal failure here keeps the test body from running, which is why the tests dereference
    // the hero without asking again.
    void SetUp() override { ASSERT_TRUE(game.roster.Hero()) << "the campaign began without its hero"; }
    // This runs after the body, so a warning logged by anything the test loaded or played fails it
    // even when its own checks passed.
    void TearDown() override { EXPECT_THAT(player.log.problems, IsEmpty()); }

    // The folder lies under Images, and the name is taken as the table writes it. The failure is
    // not fatal, so the remaining rows are still looked at.
    void ExpectPicture(std::string_view folder, std::string_view name) {
        EXPECT_TRUE(game.engine.stage.pictures.Exists(fmt::format("Images/{}/{}", folder, name)))
            << "there is no picture " << folder << "/" << name;
    }

    void ExpectItems(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) EXPECT_TRUE(tables.FindItem(id)) << "no item has the id " << id;
    }

    /// The cells that the hero can step on without passing through a castle or a town.
    std::set<Cell> Reachable() const {
        // A flood fill from the start cell. A castle or a town is itself counted as reached but
        // its neighbours are not looked at, whereas a landmark is walked through like open ground.
        std::set<Cell> reached{kDefaultStart};
        // The front cell stays in the queue while its sides are examined and is dropped in the
        // loop's last clause, which the continue for a castle or a town also passes through.
        for (std::deque<Cell> frontier{kDefaultStart}; !frontier.empty(); frontier.pop_front()) {
            const Place* place = map.PlaceAt(frontier.front());
            if (place && place->kind != PlaceKind::Landmark) continue;
            for (const Cell side : kSides) {
                const Cell next = frontier.front() + side;
                // The insert succeeds once for each cell, so no cell is queued twice and the loop
                // ends even though paths run in circles.
                if (map.IsWalkable(next) && reached.insert(next).second) frontier.push_back(next);
            }
        }
        return reached;
    }
};

// Checks one column for repeats and two text columns for blanks. The columns come as member
// pointers, so the same table can be passed several times with another column as the unique one,
// and the unique column may itself be one of the texts.
template <class Row, class Id>
void ExpectNamedAndUnique(std::string_view file, const std::vector<Row>& rows, Id Row::*id, std::string Row::*ja,
                          std::string Row::*en, int atLeast) {
    // Adds the file name to each failure below, since the messages themselves give just the id.
    SCOPED_TRACE(file);
    EXPECT_GE(Count(rows), atLeast) << "rows read";
    std::set<Id> ids;
    for (const Row& row : rows) {
        // The insert reports false for a value already in the set. The second row of a pair is the
        // one named, and the walk goes on.
        EXPECT_TRUE(ids.insert(row.*id).second) << row.*id << " is there twice";
        EXPECT_FALSE((row.*ja).empty() || (row.*en).empty()) << row.*id << " lacks a language";
    }
}

// Turns the whole map to its finished state: a castle that is held must show the state own, and
// the icon of a visited landmark must be hidden.
TEST_F(ShippedWorld, EveryHeldCastleAndEveryVisitedLandmarkLooksSoOnTheMap) {
    GameData& data = player.Data();
    for (const Place& place : map.places) {
        // The save data is filled before the scene is opened, so that the icons are set up with
        // these castles held and these landmarks visited.
        if (place.kind == PlaceKind::Castle) data.playerCastleIds.push_back(place.id);
        if (place.kind == PlaceKind::Landmark) data.visitedMeishoIds.insert(place.id);
    }
    player.Open("MainMap");
    const ui::Ref<> icons = player.Node("places");
    for (const Place& place : map.places) {
        SCOPED_TRACE(place.id);
        if (place.kind == PlaceKind::Landmark) {
            EXPECT_FALSE(icons->TryFind("Landmark" + std::to_string(place.id))->IsShown());
        } else if (const ui::Ref<> castle = icons->TryFind("Castle" + std::to_string(place.id))) {
            // A place without a castle icon of its number, as a town may be, is passed over. A
            // town that shares its number with a castle finds that castle's icon, which has to be
            // own too.
            EXPECT_EQ(castle->State(), "own");
        }
    }
}

// The row counts are lower bounds, so tables may grow freely but a table that was cut short or
// read only in part is noticed. Where an exact size matters, another test asks for it.
TEST_F(ShippedWorld, EveryTableIsFullEnoughAndSpeaksBothLanguages) {
    ExpectNamedAndUnique("ally_master.csv", tables.allyDataList, &AllyData::chara_id, &AllyData::chara_name,
                         &AllyData::chara_name_en, 318);
    // A second pass over the same rows makes the retsuden the unique column, so that no two
    // officers share one, and checks the kana name and the English retsuden for blanks.
    ExpectNamedAndUnique("ally_master.csv", tables.allyDataList, &AllyData::retsuden, &AllyData::chara_name_kana,
                         &AllyData::retsuden_en, 318);
    ExpectNamedAndUnique("skill_master.csv", tables.skillDataList, &SkillData::skill_id, &SkillData::note,
                         &SkillData::note_en, 90);
    // Names have to be unique as well as ids, because GetSkillByName accepts either, and officers'
    // skill cells may use the name.
    ExpectNamedAndUnique("skill_master.csv", tables.skillDataList, &SkillData::skill_name, &SkillData::skill_name,
                         &SkillData::skill_name_en, 90);
    ExpectNamedAndUnique("item_master.csv", tables.itemDataList, &ItemData::item_id, &ItemData::name,
                         &ItemData::name_en, 120);
    // Two items of one name could not be told apart in the bag or at the forge.
    ExpectNamedAndUnique("item_master.csv", tables.itemDataList, &ItemData::name, &ItemData::name, &ItemData::name_en,
                         120);
    ExpectNamedAndUnique("item_master.csv", tables.itemDataList, &ItemData::name_en, &ItemData::name,
                         &ItemData::name_en, 120);
    ExpectNamedAndUnique("quarity_master.csv", tables.qualityDataList, &QualityData::quality_level,
                         &QualityData::quarity_name, &QualityData::quarity_name_en, 5);
    ExpectNamedAndUnique("prefix_master.csv", tables.prefixDataList, &PrefixData::prefix_id, &PrefixData::prefix_name,
                         &PrefixData::prefix_name_en, 20);
    ExpectNamedAndUnique("enemy_master.csv", tables.enemyDataList, &EnemyData::enemy_id, &EnemyData::name_ja,
                         &EnemyData::name_en, 30);
    ExpectNamedAndUnique("dungeon_master.csv", tables.dungeonDataList, &DungeonData::dungeon_id,
                         &DungeonData::dungeon_text, &DungeonData::dungeon_text_en, kHouses);
    ExpectNamedAndUnique("dungeon_event_master.csv", tables.dungeonEventDataList, &DungeonEventData::event_id,
                         &DungeonEventData::dungeon_event_text, &DungeonEventData::dungeon_event_text_en, 20);
    // The two rows beyond the houses are those of kCustomHeroDaimyoId and
    // kOrdinaryOfficerDaimyoId, which hold no castle.
    ExpectNamedAndUnique("GorvaneDaimyo.csv", strategy.daimyoDataList, &DaimyoData::daimyo_id, &DaimyoData::daimyo_name,
                         &DaimyoData::daimyo_name_en, kHouses + 2);
    // The sum is 91 castles of the houses, the final castle and 24 landmarks, 116 rows. Landmarks
    // have rows here too, found through their shiroRefId.
    ExpectNamedAndUnique("GorvaneShiro.csv", strategy.shiroDataList, &ShiroData::shiro_id, &ShiroData::shiro_name,
                         &ShiroData::shiro_name_en, kHouses + 1 + 24);
    ExpectNamedAndUnique("town_master.csv", strategy.townDataList, &TownData::town_id, &TownData::town_name,
                         &TownData::town_name_en, 9);
    ExpectNamedAndUnique("Shogunate_master.csv", strategy.shogunateDataList, &ShogunateData::shogunate_id,
                         &ShogunateData::shogunate_text, &ShogunateData::shogunate_text_en, 8);
    ExpectNamedAndUnique("event_master.csv", events.eventList, &EventData::id, &EventData::text, &EventData::text_en,
                         19);
    ExpectNamedAndUnique("fieldevent_master.csv", events.fieldEvents, &FieldEventRow::id, &FieldEventRow::text_ja,
                         &FieldEventRow::text_en, 15);
    EXPECT_THAT(game.inventory.inventoryList, Not(IsEmpty()));
    // Sorted allows equal neighbours, and an empty list counts as sorted. The emptiness check
    // after it is fatal because back() on an empty list is undefined.
    EXPECT_TRUE(std::ranges::is_sorted(tables.levelUpDataList, {}, &LevelUpData::sum_exp));
    ASSERT_THAT(tables.levelUpDataList, Not(IsEmpty()));
    EXPECT_EQ(tables.levelUpDataList.back().level, 99);
}

// Reads the text tables line by line and looks at the English alone; the Japanese may use the
// character.
TEST_F(ShippedWorld, NoEnglishTextTrailsOffInTheEllipsisThatTheTextFaceDrawsAtMidHeight) {
    const std::vector<std::string> tables = game.dataFiles.GetDataFolderFiles("Localization", ".csv");
    ASSERT_THAT(tables, Not(IsEmpty()));
    for (const std::string& path : tables) {
        for (const std::string& line : game.dataFiles.SafeReadAllLines(path)) {
            const std::vector<std::string> cells = SplitCsv(line);
            // The cells are the key, the Japanese and the English. A line with fewer than three is
            // skipped here, as the test of the keys demands exactly three.
            if (cells.size() >= 3) EXPECT_THAT(cells[2], Not(HasSubstr("…"))) << path << ": " << cells[0];
        }
    }
}

TEST_F(ShippedWorld, NoRowIsTooShortToBeRead) {
    // The game leaves such a row out of these tables without a word.
    const struct {
        std::string_view file;
        TableFormat format;
        // The least number of cells a row must have. A row with more passes, so a column can be
        // added at the end without touching this list.
        int fewestCells;
    } cases[] = {
        {"skill_master.csv", {.cells = {.trimCells = true}, .cellsSpanLines = true}, 10},
        {"levelup_master.csv", kPlainTable, 2},
        {"quarity_master.csv", kPlainTable, 4},
        {"prefix_master.csv", kPlainTable, 4},
        {"drop_master.csv", kPlainTable, 3},
        {"event_master.csv", {.cells = {.quotes = CsvQuotes::KeepDoubled}}, 6},
        {"fieldevent_master.csv", {.trimLines = true}, 8},
    };
    // Each file is read with its own format, because trimming, doubled quotes and cells that span
    // lines alter how a row is split and so how many cells it has.
    for (const auto& [file, format, fewestCells] : cases) {
        const std::optional<std::vector<TableRow>> rows = ReadTable(game.dataFiles, file, format);
        // A file that cannot be read gives no value, and one without rows gives an empty list.
        // Both stop the test, since the loop below dereferences the result and would prove nothing
        // without rows.
        ASSERT_THAT(rows, Optional(Not(IsEmpty()))) << file << " was not read";
        for (const TableRow& row : *rows) {
            EXPECT_GE(row.CellCount(), fewestCells)
                << file << ", line " << row.Line() << ": a row of fewer cells is left out, as if it were not there";
        }
    }
}

/// Reports a number of a table's row that lies outside what the rules can use.
void ExpectWithin(std::string_view file, const auto& id, std::string_view column, auto value, auto lowest,
                  auto highest) {
    // Decides the wording of the message and not the check. With bounds 1 and kIntMax it says at
    // least 1; with 1 and 4 it says from 1 to 4. The limit is taken from the type of highest, so a
    // float column needs kFloatMax, not kIntMax.
    const bool unbounded = highest == std::numeric_limits<decltype(highest)>::max();
    EXPECT_THAT(value, AllOf(Ge(lowest), Le(highest)))
        << file << ", id " << id << ": " << column << " must be "
        << (unbounded ? fmt::format("at least {}", lowest) : fmt::format("from {} to {}", lowest, highest));
}

// Bounds follow from how a number is used: a base value that must not vanish starts at 1, a growth
// or a reward at 0, and a resistance may be negative.
TEST_F(ShippedWorld, EveryNumberIsWithinWhatTheRulesCanUse) {
    constexpr int kResistance = 100;  // In percent, either way.
    for (const AllyData& row : tables.allyDataList) {
        // Fixes the file and the row's id, leaving the column, value and bounds to each call. It
        // takes whole numbers; the float columns further down call ExpectWithin directly so that
        // nothing is cut off.
        const auto within = [&](std::string_view column, int value, int lowest, int highest) {
            ExpectWithin("ally_master.csv", row.chara_id, column, value, lowest, highest);
        };
        within("maxHP", row.maxHP, 1, kIntMax);
        // The first entry spells out std::pair so that the type of the list can be deduced; the
        // braces after it take that type. Keep a full pair in front when reordering.
        for (const auto& [column, value] :
             {std::pair{"HP_perlevel", row.HP_perlevel}, {"maxMP", row.maxMP}, {"MP_perlevel", row.MP_perlevel}})
            within(column, value, 0, kIntMax);
        // An officer needs at least 1 in each of these, where the same columns of an enemy may be
        // 0.
        for (const auto& [column, value] : {std::pair{"power", row.power}, {"mag", row.mag}, {"agi", row.agi}})
            within(column, value, 1, kIntMax);
        for (const auto& [column, value] : {std::pair{"resist_fire", row.resist_fire},
                                            {"resist_ice", row.resist_ice},
                                            {"resist_light", row.resist_light},
                                            {"resist_holy", row.resist_holy}})
            within(column, value, -kResistance, kResistance);
    }
    for (const EnemyData& row : tables.enemyDataList) {
        const auto within = [&](std::string_view column, int value, int lowest, int highest) {
            ExpectWithin("enemy_master.csv", row.enemy_id, column, value, lowest, highest);
        };
        within("maxHP", row.maxHP, 1, kIntMax);
        for (const auto& [column, value] : {std::pair{"HP_perlevel", row.HP_perlevel},
                                            {"maxMP", row.maxMP},
                                            {"MP_perlevel", row.MP_perlevel},
                                            {"power", row.power},
                                            {"power_perlevel", row.power_perlevel},
                                            {"mag", row.mag},
                                            {"mag_perlevel", row.mag_perlevel},
                                            {"body", row.body},
                                            {"body_perlevel", row.body_perlevel},
                                            {"agi", row.agi},
                                            {"agi_perlevel", row.agi_perlevel},
                                            {"exp", row.exp},
                                            {"gold", row.gold}})
            within(column, value, 0, kIntMax);
        for (const auto& [column, value] : {std::pair{"resist_fire", row.resist_fire},
                                            {"resist_ice", row.resist_ice},
                                            {"resist_light", row.resist_light},
                                            {"resist_holy", row.resist_holy}})
            within(column, value, -kResistance, kResistance);
        // There are four weapon types. The officers' types are checked elsewhere, by counting how
        // many of them use each.
        within("weapon_type", row.weapon_type, 1, 4);
    }
    for (const SkillData& row : tables.skillDataList) {
        // The bounds are written as floats to match the rate, while the cost in the next check is
        // a whole number.
        ExpectWithin("skill_master.csv", row.skill_id, "skill_rate", row.skill_rate, 0.0f, kFloatMax);
        ExpectWithin("skill_master.csv", row.skill_id, "skill_mp", row.skill_mp, 0, kIntMax);
    }
    for (const ItemData& row : tables.itemDataList) {
        ExpectWithin("item_master.csv", row.item_id, "item_rarity", row.item_rarity, 1, kIntMax);
        EXPECT_NE(ItemTypeName(GetItemType(row.item_id)), std::string_view("Unknown"))
            << "item_master.csv, " << row.item_id << ": the first letter of an id, w, a, s, r or c, is the kind of "
            << "item, and an item of no kind fits no slot";
    }
    // A drop rate is a fraction of one and not a percentage: 0.25 passes and 25 fails. The
    // prefixes are held to the same range.
    for (const QualityData& row : tables.qualityDataList)
        ExpectWithin("quarity_master.csv", row.quality_level, "drop_rate", row.drop_rate, 0.0f, 1.0f);
    for (const PrefixData& row : tables.prefixDataList)
        ExpectWithin("prefix_master.csv", row.prefix_id, "drop_rate", row.drop_rate, 0.0f, 1.0f);
    for (const DaimyoData& row : strategy.daimyoDataList)
        ExpectWithin("GorvaneDaimyo.csv", row.daimyo_id, "difficulty_level", row.difficulty_level, 1, 5);  // Stars.
    // A weight of 0 is allowed; a negative one is not.
    for (const FieldEventRow& row : events.fieldEvents)
        ExpectWithin("fieldevent_master.csv", row.id, "weight", row.weight, 0, kIntMax);
}

TEST_F(ShippedWorld, EveryIdOfTheRegionsAndTheStartingItemsIsANumber) {
    // The game passes over such a cell without a word, or leaves its row out.
    const struct {
        std::string_view file;
        // Cells are counted from 0. The two region files have ids from the third cell to the end
        // of the row, however long it is.
        int firstIdCell;
        // The one cell that may hold words, or -1 for none. In the starting items it is cell 1, so
        // cell 0 and everything from cell 2 on must be numbers.
        int textCell;
    } cases[] = {{"enemy_field_master.csv", 2, -1}, {"busho_field_master.csv", 2, -1}, {"Inventory_master.csv", 0, 1}};
    for (const auto& [file, firstIdCell, textCell] : cases) {
        const std::optional<std::vector<TableRow>> rows = ReadTable(game.dataFiles, file, kPlainTable);
        ASSERT_THAT(rows, Optional(Not(IsEmpty()))) << file << " was not read";
        for (const TableRow& row : *rows) {
            // A row with no cell at firstIdCell has nothing to check and passes. The message adds
            // 1 to the cell, so cell 2 is reported as column 3.
            for (int cell = firstIdCell; cell < row.CellCount(); ++cell) {
                if (cell != textCell)
                    EXPECT_TRUE(ParseInt(row.At(cell)))
                        << file << ", line " << row.Line() << ", column " << cell + 1 << ": \"" << row.At(cell)
                        << "\" is not a number, and is passed over";
            }
        }
    }
}

// Follows each house from its row to its officers, its lord, its castle and its dungeon, then
// checks the floors of every dungeon, including those that belong to no house.
TEST_F(ShippedWorld, NinetyOneHousesEachHoldACastleThatCanBeClimbed) {
    int houses = 0;
    for (const DaimyoData& daimyo : strategy.daimyoDataList) {
        SCOPED_TRACE(fmt::format("GorvaneDaimyo.csv, {}", daimyo.daimyo_name_en));
        ExpectPicture("Ally", daimyo.daimyo_image);
        // The portrait is checked before this line, so these two rows need one as well; they have
        // no retainers or castle to check.
        if (daimyo.daimyo_id == kCustomHeroDaimyoId || daimyo.daimyo_id == kOrdinaryOfficerDaimyoId) continue;
        ++houses;
        // Officers who join by an event carry 999 as their shikanID, so a house of that id would
        // take them for its retainers.
        EXPECT_FALSE(daimyo.daimyo_id == kOwnBannerShikanId || daimyo.daimyo_id == 999);

        const auto retainers =
            RowsWhere(tables.allyDataList, [&](const AllyData& row) { return row.shikanID == daimyo.daimyo_id; });
        // Fatal when empty, because the minimum of an empty range is undefined. More than four
        // officers fails too.
        ASSERT_THAT(retainers, SizeIs(AllOf(Ge(1), Le(4)))) << "the officers whose shikanID names the house";
        // RowsWhere gives pointers, and the projection compares them by chara_id. With retainers
        // 12, 13 and 40, officer 12 would have to be the lord.
        const AllyData* lord = std::ranges::min(retainers, {}, &AllyData::chara_id);
        EXPECT_EQ(std::pair(lord->chara_id, lord->chara_name), std::pair(daimyo.chara_id, daimyo.daimyo_name))
            << "the lord is the house's officer of the lowest id, and chara_id and daimyo_name name him";

        const ShiroData* castle = strategy.FindShiro(daimyo.daimyo_shiro_id);
        const DungeonData* dungeon = tables.FindDungeon(daimyo.daimyo_shiro_id);
        // One id serves three lookups: the castle's row, its dungeon and its place on the map. The
        // order of the conditions matters, since castle is dereferenced only after it is known to
        // exist.
        ASSERT_TRUE(castle && dungeon && map.Find(PlaceKind::Castle, castle->shiro_id))
            << "daimyo_shiro_id " << daimyo.daimyo_shiro_id
            << " needs a row in GorvaneShiro.csv and dungeon_master.csv "
            << "and a castle on the map";
        // Its lord may be another house, which then begins with one castle more, or none.
        EXPECT_TRUE(castle->shiro_daimyo == 0 || strategy.FindDaimyo(castle->shiro_daimyo))
            << "GorvaneShiro.csv: the shiro_daimyo of " << castle->shiro_name_en << " names no house";
    }
    // Every castle, a house's or one that nobody holds.
    for (const DungeonData& dungeon : tables.dungeonDataList) {
        SCOPED_TRACE(fmt::format("dungeon_master.csv, {}", dungeon.dungeon_name_en));
        ExpectPicture("EventMap", dungeon.dungeon_image);
        EXPECT_THAT(dungeon.max_floor, AllOf(Ge(2), Le(8)));
        // The three lists run in parallel, one entry for each floor: a dungeon with a max_floor of
        // 5 needs five names, five English names and five groups of enemies.
        for (const auto* perFloor : {&dungeon.floorNames, &dungeon.floorNames_en, &dungeon.floorEnemies}) {
            EXPECT_EQ(Count(*perFloor), dungeon.max_floor);
        }
        // A floor fields enemies by id and officers as "busho" and his id; the battle passes over an empty piece.
        for (const std::string& floor : dungeon.floorEnemies) {
            EXPECT_FALSE(IsBlank(floor)) << "a floor without enemies";
            for (const std::string_view piece : Split(floor, kPieceSeparator)) {
                if (piece.empty()) continue;
                if (piece.starts_with(kOfficerPiece)) {
                    // The id is what follows the officer prefix. If that is not a number it
                    // becomes 0, and the lookup of 0 decides.
                    EXPECT_TRUE(tables.FindAlly(ParseInt(piece.substr(kOfficerPiece.size())).value_or(0)))
                        << "no officer has the id of " << piece;
                } else {
                    EXPECT_TRUE(tables.FindEnemy(ParseInt(piece).value_or(0))) << "no enemy has the id " << piece;
                }
            }
        }
    }
    // The count leaves out the two special rows and the next check includes them, so together they
    // ask for 91 houses and exactly two others, 93 rows.
    EXPECT_EQ(houses, kHouses);
    EXPECT_THAT(strategy.daimyoDataList, SizeIs(kHouses + 2));
}

TEST_F(ShippedWorld, EveryOfficerIsWholeAndCanBeMet) {
    // Used as a checklist. The regions' officers go in, each table row strikes out its own id, and
    // what is left at the end is listed in a region without being in the table. An officer of
    // several regions is entered once.
    std::set<int> metSomewhere;
    for (const auto& [region, officers] : tables.bushoFieldDict) metSomewhere.insert(officers.begin(), officers.end());
    std::map<int, int> byWeapon;
    for (const AllyData& row : tables.allyDataList) {
        SCOPED_TRACE(fmt::format("ally_master.csv, {} ({})", row.chara_name_en, row.chara_id));
        // Custom ids are ruled out by the next check, so the rest fall into two groups: ordinary
        // officers below that range and event officers above it. The groups have opposite rules
        // for shikanID and for regions.
        const bool eventOnly = row.chara_id > kLastCustomCharaId;
        EXPECT_FALSE(IsCustomCharaId(row.chara_id))
            << "the ids from " << kFirstCustomCharaId << " to " << kLastCustomCharaId
            << " are the created heroes', whose campaign leaves out any other row of them";
        // Event officers are not counted, with the single exception of KONOE_ALLY_ID.
        if (!eventOnly || row.chara_id == KONOE_ALLY_ID) ++byWeapon[row.weapon_type];
        EXPECT_TRUE(eventOnly ? row.shikanID == 999 : row.shikanID == 0 || strategy.FindDaimyo(row.shikanID))
            << (eventOnly ? "an officer who joins by an event serves 999" : "his shikanID names no house");
        // Erasing from a set returns 1 if the id was there and 0 if not, so this both tests the
        // row and ticks it off.
        EXPECT_EQ(metSomewhere.erase(row.chara_id), eventOnly ? 0u : 1u)
            << (eventOnly ? "an officer who joins by an event is met in no region" : "no region lists him");
        ExpectPicture("Ally", row.chara_img);
        ExpectItems({row.crystal});
        // A skill may be named by its id or by its name, and a level may teach none.
        for (const std::string& skill :
             {row.skill_01, row.skill_05, row.skill_10, row.skill_15, row.skill_20, row.skill_30}) {
            EXPECT_TRUE(IsBlank(skill) || tables.GetSkillByName(skill)) << "no skill has the id or name " << skill;
        }
    }
    EXPECT_THAT(metSomewhere, IsEmpty()) << "listed in a region, but not in the table";
    // The map is ordered by weapon type and must hold exactly these four entries, so a counted
    // officer with a type outside 1 to 4 fails here. The numbers add up to 315 officers.
    EXPECT_THAT(byWeapon, ElementsAre(Pair(1, 96), Pair(2, 67), Pair(3, 46), Pair(4, 106)))
        << "the collection bonuses are reckoned for 96, 67, 46 and 106 officers who can join, of weapon types 1 to "
           "4: an officer added, taken away or given another weapon type changes how far they reach";
    EXPECT_THAT(UnboundOfficers(tables), SizeIs(Ge(30)));
    // These ids are fixed in the code, so removing or renumbering such an officer in the table has
    // to show up here.
    for (const int id : kLikelyRebels) EXPECT_TRUE(tables.FindAlly(id)) << id;
    for (const int id : kFallenHeads) EXPECT_TRUE(tables.FindAlly(id)) << id;
}

TEST_F(ShippedWorld, TheOfficerTableRunsPastEachStartTown) {
    // Entry n belongs to town n + 1 and is a position in the officer list, counted from 0, not an
    // id. Inserting or removing rows shifts the positions, and the values may then have to move
    // with them.
    constexpr std::array kRowsNearTowns{1, 76, 64, 125, 170, 208, 238, 273};
    constexpr float kNear = 15;  // In cells, of about 7 km.
    for (int town = 1; town <= Count(kRowsNearTowns); ++town) {
        SCOPED_TRACE(town);
        // Keeps the iterator below within the list: begin() plus a number greater than the size
        // would be undefined.
        ASSERT_GT(Count(tables.allyDataList), kRowsNearTowns[town - 1]);
        // Searches forward from the given row for the first officer with a shikanID other than 0.
        // That need not be the row itself, so free officers may stand in between.
        const auto served =
            std::find_if(tables.allyDataList.begin() + kRowsNearTowns[town - 1], tables.allyDataList.end(),
                         [](const AllyData& row) { return row.shikanID != 0; });
        ASSERT_NE(served, tables.allyDataList.end()) << "no officer serves a house past this row";
        const DaimyoData* lord = strategy.FindDaimyo(served->shikanID);
        // If the shikanID names no house, as 999 does not, the castle stays null and the assertion
        // below stops the test before anything is dereferenced.
        const Place* castle = lord ? map.Find(PlaceKind::Castle, lord->daimyo_shiro_id) : nullptr;
        const Place* place = map.Find(PlaceKind::Town, town);
        ASSERT_TRUE(castle && place) << served->chara_name_en;
        // The straight distance between the two cell centres, which must be below 15; exactly 15
        // fails.
        EXPECT_LT((castle->cell.Centre() - place->cell.Centre()).Length(), kNear);
    }
}

TEST_F(ShippedWorld, SkillsCoverEveryKindAndEveryPrefixActsAndIsDescribed) {
    // Collects the words of three columns in one set. The comparison below asks for exactly those
    // fourteen, so an unknown word fails and so does a kind that no skill has any more. A word
    // used in several columns counts once.
    std::set<std::string> words;
    for (const SkillData& skill : tables.skillDataList) {
        words.insert({skill.skill_type, skill.skill_att, skill.skill_target});
        // A change the battle cannot read, such as atk-1S%, is left out of the fight without a word. An empty cell
        // and none, in any case, change nothing, as the battle reads them.
        std::vector<std::string> changes = EffectTokens(skill);
        std::erase_if(changes,
                      [](const std::string& token) { return IsBlank(token) || EqualsIgnoringCase(token, "none"); });
        // Accepts a stat, a sign, a number with optional decimals and a percent sign: atk+20% and
        // spd-12.5% pass, atk20% and luck+5% do not.
        EXPECT_THAT(changes, ::testing::Each(ContainsRegex("^(atk|def|spell|spd)[-+][0-9]+(\\.[0-9]+)?%$")))
            << "skill_master.csv: the skill_effect of skill " << skill.skill_id;
    }
    EXPECT_THAT(words,
                ::testing::UnorderedElementsAre("damage", "heal", "buff", "debuff", "dispel", "reflesh", "enemy_aura",
                                                "none", "fire", "ice", "light", "holy", "single", "all"));

    ASSERT_TRUE(tables.FindItem("a_013")) << "the prefixes are tried on item a_013";
    // A reference, so the hero seen here changes each time an item is put on him.
    AllyStatus& hero = *game.roster.Hero();
    SetLevel(game, hero, 50);
    // Puts the same armour on the hero with another prefix and returns the item's description. The
    // bag is emptied first, so no earlier prefix can add to the result.
    const auto wear = [&](int prefixId) {
        game.inventory.inventoryList.clear();
        game.inventory.AddItemFromParams("a_013", 0, prefixId);
        InventoryRecord& item = game.inventory.inventoryList.back();
        // The hero and the record are tied by this number: his armour slot and the item's inv_id
        // must be equal. The owner is set as well, and all of it comes before Refresh so that his
        // stats are worked out with the item on.
        hero.Equip_Armor = item.inv_id = 1;
        item.owner = hero.chara_id;
        game.roster.Refresh(hero);
        return BuildItemStatusText(tables, item, GameLanguage::English);
    };
    const std::string plainText = wear(0);
    // A copy, taken while the item has prefix 0. A reference would follow the hero and compare
    // equal to him each time.
    const AllyStatus plainHero = hero;
    for (const PrefixData& prefix : tables.prefixDataList) {
        // Calling wear also changes the hero, so this has to come before the comparison with
        // plainHero. A prefix must alter both the text and the stats.
        EXPECT_NE(wear(prefix.prefix_id), plainText) << prefix.prefix_bonus;
        EXPECT_FALSE(hero == plainHero) << prefix.prefix_bonus;
        // The wearer gains a ratio of atk, def, spell and spd and an amount of maxHP and maxMP, and nothing else: a
        // resistance or a base stat is shown on the item but never gained, and an amount without its sign, or a ratio
        // in percent, is gained but never shown.
        for (const std::string& piece : Entries(prefix.prefix_bonus, ","))
            EXPECT_THAT(piece, ContainsRegex("^((atk|def|spell|spd):-?[0-9]+(\\.[0-9]+)?|(maxHP|maxMP):\\+[0-9]+)$"))
                << "prefix_master.csv: the prefix_bonus of prefix " << prefix.prefix_id;
    }
}

TEST_F(ShippedWorld, NoPrefixSaysAgainTheWordItsItemBeginsWith) {
    for (const PrefixData& prefix : tables.prefixDataList) {
        for (const ItemData& item : tables.itemDataList) {
            // The Japanese asks whether the item begins with the prefix; the English asks the
            // reverse, whether the prefix begins with the item's first word. In a name without a
            // space the search finds nothing and the whole name is compared.
            EXPECT_FALSE(item.name.starts_with(prefix.prefix_name)) << item.item_id << " " << item.name;
            // Nor its stem, as Demonic would before Demon.
            EXPECT_FALSE(prefix.prefix_name_en.starts_with(item.name_en.substr(0, item.name_en.find(' '))))
                << item.item_id << " " << item.name_en;
        }
    }
}

TEST_F(ShippedWorld, AutoBattleCastsTheOfficersBuffsAndDebuffsThatReachAWholeSide) {
    std::set<std::string> kinds;
    for (const AllyData& row : tables.allyDataList) {
        for (const std::string& id :
             {row.skill_01, row.skill_05, row.skill_10, row.skill_15, row.skill_20, row.skill_30}) {
            // The cell may hold an id or a name. A cell that finds no skill is skipped here, since
            // the test of the officers reports it.
            const SkillData* skill = tables.GetSkillByName(id);
            if (!skill || (skill->skill_type != "buff" && skill->skill_type != "debuff")) continue;
            kinds.insert(skill->skill_type);
            // Holds in both directions: a buff or debuff on a whole side must count as special,
            // and one on a single target must not.
            EXPECT_EQ(IsSpecialSkill(*skill), skill->skill_target == "all") << id;
            // Narrower than the pattern for skills in general: a buff only raises, a debuff only
            // lowers, and the percentages are whole numbers. A skill that mixes both signs fails.
            EXPECT_THAT(EffectTokens(*skill),
                        ::testing::Each(ContainsRegex(skill->skill_type == "buff" ? "^(atk|def|spell|spd)[+][0-9]+%$"
                                                                                  : "^(atk|def|spell|spd)-[0-9]+%$")));
        }
    }
    // Makes sure that the checks above were reached for buffs as well as debuffs; if no officer
    // had one, the loop would pass without testing it.
    EXPECT_THAT(kinds, SizeIs(2));
}

TEST_F(ShippedWorld, EnemiesDropsAndTheCreatorNameOnlyWhatExists) {
    // Enemy ids that must exist whether or not a region lists them.
    for (const int id : {1, 2, 3, 4, 5, 101}) EXPECT_TRUE(tables.FindEnemy(id)) << id;
    for (const auto& [region, enemies] : tables.enemyFieldDict) {
        SCOPED_TRACE(fmt::format("enemy_field_master.csv, region {}", region));
        for (const int id : enemies) EXPECT_TRUE(tables.FindEnemy(id)) << "no enemy has the id " << id;
    }
    // Gathers skill ids to look up together: one fixed id and the candidates of each weapon
    // school.
    std::vector<int> skills{50000};
    for (const EnemyData& enemy : tables.enemyDataList) {
        SCOPED_TRACE(fmt::format("enemy_master.csv, {} ({})", enemy.name_en, enemy.enemy_id));
        ExpectPicture("Enemy", enemy.image);
        ExpectItems(Entries(enemy.drop_normal + "," + enemy.drop_rare, ","));
        // An entry of 0 stands for no skill and is not looked up.
        for (const int id : enemy.skillByLevel)
            EXPECT_TRUE(id == 0 || tables.GetSkillById(id)) << "no skill has the id " << id;
    }
    // The loop's range is a member of a temporary, and binding it keeps the whole temporary alive
    // until the loop ends.
    for (const WeaponSchool& school : LoadWeaponSchools(game.dataFiles).schools) {
        EXPECT_FALSE(school.description.empty() || school.description_en.empty() || school.skill6Candidates.empty());
        skills.insert(skills.end(), school.skill6Candidates.begin(), school.skill6Candidates.end());
        for (const std::string& skill : school.skills) EXPECT_TRUE(tables.GetSkillByName(skill)) << skill;
    }
    for (const int id : skills) EXPECT_TRUE(tables.GetSkillById(id)) << id;

    const std::vector<OriginalImageRow> portraits = LoadOriginalImageList(game.dataFiles);
    EXPECT_THAT(portraits, SizeIs(12));
    for (const OriginalImageRow& row : portraits) ExpectPicture("Ally", row.file);

    // The highest level covered by the bands so far. At 0 it forces the first band to begin at
    // level 1.
    int covered = 0;
    for (const NormalDropData& band : tables.normalDropDataList) {
        SCOPED_TRACE(fmt::format("drop_master.csv, levels {} to {}", band.min_level, band.max_level));
        // The exchange stores the new upper end and hands back the old one. With bands 1 to 10 and
        // 11 to 20 it compares 1 with 0 + 1, then 11 with 10 + 1. A gap or an overlap fails at the
        // band that causes it, and the rows must be in order of level.
        EXPECT_EQ(band.min_level, std::exchange(covered, band.max_level) + 1)
            << "each band begins a level after the last ends";
        ExpectItems(band.item_ids);
    }
    EXPECT_GE(covered, 99) << "drop_master.csv: the bands reach level 99";
    ExpectItems({"w_001", "s_50003"});
    // The pairs hold pointers, so the two lists are read in place and not copied.
    for (const auto& [file, ids] : {std::pair{"forge_normal_list.csv", &tables.forgeNormalItemIds},
                                    {"forge_rare_list.csv", &tables.forgeRareItemIds}}) {
        SCOPED_TRACE(file);
        ExpectItems(*ids);
    }
}

// Joins the map to the tables: ground, regions, places, their pictures and the picture of each
// tile.
TEST_F(ShippedWorld, EveryPlaceCanBeWalkedToAndEveryCellHasItsFoes) {
    const std::set<Cell> reachable = Reachable();
    EXPECT_FALSE(map.IsWalkable({0, 0}));
    EXPECT_TRUE(map.IsWalkable(kDefaultStart));
    // Every cell that is not blocked must be reached. Because the search does not pass through
    // castles or towns, this also shows that none of them closes off a part of the map.
    EXPECT_EQ(std::ssize(reachable), std::ranges::count(map.ground, false, &WorldMap::Ground::blocked));

    std::set<int> regions;
    for (const Cell cell : reachable) regions.insert(map.RegionAt(cell));
    EXPECT_THAT(regions, SizeIs(12));
    // The officers' regions must be just those on the reachable map, since the sizes agree and
    // each region is found below. The enemy table may have further regions.
    EXPECT_EQ(tables.bushoFieldDict.size(), regions.size());
    for (const int region : regions) {
        EXPECT_TRUE(tables.enemyFieldDict.contains(region) && tables.bushoFieldDict.contains(region)) << region;
    }

    std::map<PlaceKind, int> counts;
    for (const Place& place : map.places) {
        SCOPED_TRACE(place.id);
        ++counts[place.kind];
        EXPECT_TRUE(reachable.contains(place.cell));
        // Compares addresses. If two places share a kind and an id, Find can return only one of
        // them, and the other fails.
        EXPECT_EQ(map.Find(place.kind, place.id), &place) << "it is there twice";
        if (place.kind == PlaceKind::Town) EXPECT_TRUE(strategy.FindTown(place.id));
        if (place.kind != PlaceKind::Landmark) continue;
        // Fatal, as the next line dereferences the same lookup. Towns and castles have already
        // left the loop's body.
        ASSERT_TRUE(strategy.FindShiro(place.shiroRefId));
        ExpectPicture("EventMap", strategy.FindShiro(place.shiroRefId)->shiro_image);
    }
    // The pairs follow the order of the PlaceKind values, which is how the map sorts its keys.
    // Castles and towns are counted exactly, 92 of the former; landmarks have only a lower bound.
    EXPECT_THAT(counts,
                ElementsAre(Pair(PlaceKind::Castle, kHouses + 1), Pair(PlaceKind::Town, Count(strategy.townDataList)),
                            Pair(PlaceKind::Landmark, Ge(24))));
    EXPECT_TRUE(map.Find(PlaceKind::Castle, kFinalCastleId) && strategy.FindShiro(kFinalCastleId));
    // The towns numbered 1 to 8 are the ones for which the officer table is checked near each
    // start, so they must be on the map.
    for (int town = 1; town <= 8; ++town) EXPECT_TRUE(map.Find(PlaceKind::Town, town)) << town;
    for (const auto& layer : map.layers) {
        for (const auto& tile : layer->tiles)
            EXPECT_TRUE(game.engine.stage.pictures.Exists(tile.picture)) << tile.picture;
    }
}

// Requires at least four steps between any two castles, counted over walkable cells.
TEST_F(ShippedWorld, AnEventHasTimeToFireBetweenAnyTwoCastles) {
    const auto castles = RowsWhere(map.places, [](const Place& place) { return place.kind == PlaceKind::Castle; });
    for (const Place* from : castles) {
        // Grows outward by one step in each of three rounds, and so ends as all cells within three
        // steps of the castle.
        std::set<Cell> near{from->cell};
        for (int step = 0; step < 3; ++step) {
            // Walks over a copy of the set. Cells added in this round would otherwise be visited
            // in the same round, and the area could spread further than one step.
            for (const Cell cell : std::set(near)) {
                for (const Cell side : kSides) {
                    if (map.IsWalkable(cell + side)) near.insert(cell + side);
                }
            }
        }
        for (const Place* to : castles)
            EXPECT_TRUE(to == from || !near.contains(to->cell)) << from->id << " " << to->id;
    }
}

TEST_F(ShippedWorld, EveryCampaignEventCanBeDecidedAndPlaysOut) {
    // Ids that count as decided without having been drawn. The draws are added to them, each table
    // row then strikes out its own id, and anything left has no row.
    std::set<int> decided{13, kFinalRevealEventId};
    // The choice is random, so each turn from 2 to 35 is tried a hundred times, 3400 draws in all,
    // to give the less likely events a chance to appear.
    for (int round = 0; round < 100; ++round) {
        for (int turn = 2; turn <= 35; ++turn)
            decided.insert(DecideEventForThisReturn(turn, events.eventList, {}, true, game.random));
    }
    // The answer for a turn without an event, which has no row and would be left over at the end.
    decided.erase(kNoEvent);
    for (const char* kind : {"仕官", "茶人", "南蛮船", "国人一揆", "お家再興"}) {
        EXPECT_THAT(RowsWhere(events.eventList, [&](const EventData& row) { return Mentions(row.name, kind); }),
                    SizeIs(Ge(2)))
            << kind;
    }
    for (const EventData& event : events.eventList) {
        SCOPED_TRACE(event.id);
        // Fails for an event that no draw produced, and also for the second of two rows with one
        // id, since the first has already erased it.
        EXPECT_EQ(decided.erase(event.id), 1u)
            << "never drawn: an event that no turn calls for must name one of the kinds above in its name";
        ExpectPicture("Others", event.image);
        EXPECT_THAT(event.eventType, AnyOf("text", "gold", "ally", "konoe", "item", "battle"))
            << "an event of another type shows its text and does nothing";
        if (event.eventType == "item") ExpectItems(GiftPool(event.effectExpr));
        // Any word but castles gives nothing, and the sum ends at its first letter.
        if (event.eventType == "gold")
            EXPECT_THAT(event.effectExpr, ContainsRegex("^gold:[+-]\\[castles\\]\\*[0-9]+$"));
        for (const GameLanguage language : kLanguages) {
            // Begins a new campaign for each event and language, so that gold, officers or items
            // changed by one event cannot alter the next.
            BeginCampaign(player).TheGame().localization.SetLanguage(language);
            // Fatal because back() needs at least one officer, whose party_flag is then cleared.
            ASSERT_THAT(game.roster.allyStatusList, Not(IsEmpty()));
            game.roster.allyStatusList.back().party_flag = AllyJob::None;  // Someone must be at home to rebel.
            const std::optional<PreparedEvent> prepared = PrepareEvent(game, event);
            // An event that cannot be prepared has no text to check and nothing to apply. Applying
            // comes last and runs on the same prepared event whose text was checked.
            ASSERT_TRUE(prepared);
            EXPECT_THAT(prepared->text, IsFinished());
            ApplyEventEffect(game, *prepared);
        }
    }
    EXPECT_THAT(decided, IsEmpty()) << "decided, but not in the table";
}

TEST_F(ShippedWorld, EveryFieldEventPlaysOutAndIsGuarded) {
    // Set before the loop, so that the field actions run with a region chosen.
    game.gameData.currentRegionID = 1;
    std::set<std::string> types;
    for (const FieldEventRow& row : events.fieldEvents) {
        SCOPED_TRACE(fmt::format("fieldevent_master.csv, the event {}", row.id));
        types.insert(row.type);
        // The type is noted before this line, so an encounter with an officer counts towards the
        // six types although the checks below do not apply to it.
        if (IsBushoEncounter(row)) continue;
        ExpectPicture("EventMap", row.image);
        const FieldArguments args(row.arg);
        // A row without a pool has no ids to check.
        ExpectItems(args.GetList("pool"));
        // The grammar passes over what it cannot read: a condition of another word always holds, and a letter in an
        // amount is dropped. It reads the words of a condition and the names of the arguments in any case.
        for (const std::string& condition : Entries(row.condition, ";")) {
            EXPECT_THAT(ToLower(condition),
                        ContainsRegex("^(gold|party_size|ally_size|has_unjoined) *(>=|<=|!=|==|>|<)? *-?[0-9]+$"))
                << condition;
        }
        for (const std::string& pair : Entries(row.arg, ","))
            EXPECT_THAT(ToLower(pair), ContainsRegex("^(amount|cost|pool|stat) *="))
                << pair << ": the events read no other word";
        // Numbers or the level token, joined by plus or times: 50, {LVL}*10 and 20+{LVL}*5 pass; a
        // minus sign or any other word fails. A row that names no amount is tried as 0.
        EXPECT_THAT(args.GetStr("amount", "0"), ContainsRegex("^([0-9]+|\\{LVL\\})( *[*+] *([0-9]+|\\{LVL\\}))*$"));
        EXPECT_TRUE(Holds(std::array{"power", "mag", "agi"}, args.GetStr("stat", "power"))) << "no other growth lasts";

        // Really carries out the event on the shared campaign, so later rows start from what
        // earlier ones left behind. No value means that the event could not happen, and there
        // would be nothing to fill the texts with.
        const std::optional<FieldTokens> tokens = RunFieldAction(game, row);
        ASSERT_TRUE(tokens) << "it cannot happen: its type or its argument is wrong";
        // One run supplies the values for both languages, so each placeholder in either text must
        // be among them.
        for (const std::string& text : {row.text_ja, row.text_en}) {
            EXPECT_THAT(FieldEventPages(text, *tokens), ::testing::Each(IsFinished()));
        }
        for (int allies = 1; allies < 30; ++allies) {
            const int cost = args.GetInt("cost", 0);
            // With a cost of 500, a player with 499 gold must be refused, whatever the number of
            // allies from 1 to 29. An event without a cost skips this.
            if (cost > 0) EXPECT_FALSE(CheckConditionAll(row.condition, {cost - 1, 1, allies, true}));
            // The last value says whether anyone is left to recruit; without such a person the
            // event must not be offered.
            if (row.type == "RECRUIT_WANDERER") EXPECT_FALSE(CheckConditionAll(row.condition, {0, 1, allies, false}));
        }
    }
    // Exactly six types must occur, so losing the last row of one type fails as surely as a
    // misspelt one.
    EXPECT_THAT(types, SizeIs(6));
}

TEST_F(ShippedWorld, DungeonEventsRewardsAndEndingsPlayOut) {
    const EndingScript script = LoadEndingScript(game.dataFiles, "Images/Ending/endings.csv");
    // Matched against the whole effect, not a part of it: get_gold_100, recover_hp_20 and
    // inc_exp_5 fit, and an effect with nothing after its last underscore does not.
    const std::regex lasting("(get_gold|(recover|damage)_(hp|mp)|(inc|dec)_exp)_.+");
    for (const GameLanguage language : kLanguages) {
        game.localization.SetLanguage(language);
        for (const DungeonEventData& event : tables.dungeonEventDataList) {
            EXPECT_THAT(DungeonEventText(game, event), IsFinished());
            EXPECT_THAT(event.dungeon_event_type, ::testing::AnyOf("good", "bad", "special"));
            for (const std::string& effect : Entries(event.dungeon_event_effect, "&"))
                EXPECT_TRUE(std::regex_match(effect, lasting)) << effect;
            // The effects pile up on one campaign through both languages; each is applied after
            // its text was checked.
            ApplyDungeonEffect(game, event.dungeon_event_effect);
        }
        for (const ShogunateData& reward : strategy.shogunateDataList) {
            EXPECT_THAT(ShogunateText(game, reward), IsFinished());
            ExpectPicture("EventMap", reward.shogunate_image);
            for (const int id : reward.castleIdList) EXPECT_TRUE(tables.FindDungeon(id)) << id;
            // A copy of the hero, taken just before the reward, since the reward changes him in
            // place. A reward that leaves him equal to the copy did nothing to him.
            const AllyStatus before = *game.roster.Hero();
            GrantShogunateReward(game, reward);
            EXPECT_FALSE(*game.roster.Hero() == before) << reward.shogunate_effect;
        }
        for (const char* id : {"End_1", "End_2", "End_3", "End_4", "End_99", "HonnoujiBad"}) {
            // Fatal, since the lines below look the ending up again and dereference it.
            ASSERT_TRUE(script.Find(id)) << id;
            // An ending needs at least four slides, which also keeps the loop below from passing
            // over an empty one.
            EXPECT_THAT(script.Find(id)->slides, SizeIs(Ge(4)));
            for (const Slide& slide : script.Find(id)->slides) {
                EXPECT_FALSE(slide.text.empty() || slide.textEn.empty());
                EXPECT_THAT(SlideText(game, slide), IsFinished());
                ExpectPicture("Ending", slide.imagePath);
            }
        }
    }
}

/// The quoted words and paths of the code and the layouts.
std::set<std::string> QuotedInSources() {
    // Takes a whole quoted string that begins with a capital, has an underscore or a slash in it
    // and otherwise holds word characters and slashes. Save_Failed is taken; a path with braces to
    // be filled in is not.
    const std::regex quoted(R"re("([A-Z]\w*[_/][\w/]*)")re");
    std::set<std::string> words;
    for (const char* folder : {"src", "data/Scenes"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() / folder)) {
            // The fields of a save file look like keys.
            if (!file.is_regular_file() || file.path().filename() == "save_layout.h") continue;
            const std::string text = FileSystem().Read(file.path());
            for (const std::string_view line : Split(text, "\n")) {
                // The search for a quotation mark spares the slower pattern on lines that have
                // none, and lines that are comments are left out. The results are copies, so the
                // temporary string may go after the call.
                if (Mentions(line, "\"") && !Trim(line).starts_with("//"))
                    words.merge(Matches(std::string(line), quoted));
            }
        }
    }
    return words;
}

// First reads the text tables into a set of keys and a set of their areas, then judges each quoted
// word of the sources by its beginning: a sound, a picture or a text key.
TEST_F(ShippedWorld, EveryKeyPictureAndSoundThatTheScreensNameExists) {
    const std::regex placeholder(R"((\{\d\}))");
    std::set<std::string> keys;
    std::set<std::string> areas;
    // The part of a key before its first underscore: Save_Failed gives Save. A key without an
    // underscore is its own area.
    const auto areaOf = [](const std::string& key) { return key.substr(0, key.find('_')); };
    for (const std::string& path : game.dataFiles.GetDataFolderFiles("Localization", ".csv")) {
        const std::string file = game.dataFiles.NormalizePackagedRelativePath(path);
        for (const std::vector<std::string>& cells : ReadTextTableRows(game.dataFiles, path)) {
            const std::string& key = cells[0];
            SCOPED_TRACE(fmt::format("{}, the text {}", file, key));
            EXPECT_TRUE(keys.insert(key).second) << "it is defined twice";
            EXPECT_EQ(cells.size(), 3u) << "its cells are its key, its Japanese and its English";
            EXPECT_FALSE(cells.size() < 2 || cells[1].empty()) << "it has no Japanese";
            EXPECT_FALSE(cells.size() < 3 || cells[2].empty()) << "it has no English";
            if (cells.size() == 3) {
                // The English may leave out a placeholder of the Japanese but may not add one.
                // Order and repetition do not matter, as both sides are sets.
                EXPECT_THAT(Matches(cells[1], placeholder), IsSupersetOf(Matches(cells[2], placeholder)))
                    << "its English has a placeholder that its Japanese lacks";
            }
            areas.insert(areaOf(key));
        }
    }
    EXPECT_THAT(keys, IsSupersetOf({"Save_Failed", "Tutorial_Text_16"}));

    const Path data = SourceFolder() / "data";
    for (const std::string& word : QuotedInSources()) {
        // What ends so is only the beginning of a name.
        if (word.ends_with('_') || word.ends_with('/') || std::filesystem::is_directory(data / word)) continue;
        SCOPED_TRACE(fmt::format("{}, named by the code or a layout", word));
        if (word.starts_with("Audio/")) {
            // The word in the source has no extension. Music is looked for as ogg and any other
            // sound as wav.
            const char* kind = word.starts_with("Audio/Music/") ? ".ogg" : ".wav";
            EXPECT_TRUE(std::filesystem::exists(data / (word + kind))) << "there is no such sound";
        } else if (word.starts_with("Images/")) {
            ui::Pictures& pictures = game.engine.stage.pictures;
            // A name also counts if a picture with _0 added exists.
            EXPECT_TRUE(pictures.Exists(word) || pictures.Exists(word + "_0")) << "there is no such picture";
        } else if (areas.contains(areaOf(word))) {
            EXPECT_TRUE(keys.contains(word)) << "no text table defines it";
        }
    }
}

// Looks for an apostrophe with a letter or digit after it that stands at the start of a line or
// after a space, comma, quotation mark, opening parenthesis, square bracket or written \n. The one
// in don't follows a letter and is left alone.
TEST_F(ShippedWorld, NoEnglishTextOpensAQuotationWithAnApostrophe) {
    // The text face draws the apostrophe as a closing quote, so a quotation opened with one reads ’Like this.’
    const std::regex opening(R"re((?:^|[\s,"(\[\]]|\\n)('\w+))re");
    // Goes through each csv file under data, in all its columns. Files are read as raw lines, so
    // the number reported is the line in the file.
    for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() / "data")) {
        if (!file.is_regular_file() || file.path().extension() != ".csv") continue;
        std::istringstream lines(FileSystem().Read(file.path()));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            // A word that occurs twice on one line is reported once.
            for (const std::string& word : Matches(line, opening)) {
                ADD_FAILURE() << file.path().filename() << ", line " << number << ": " << word;
            }
        }
    }
}

TEST_F(ShippedWorld, EveryTuningValueOfTheLayoutsIsOneTheCodeReads) {
    // A name the code does not ask for is a value that changes nothing, most often a name misspelt.
    // A value may hold a '>', as a text's markup does.
    const std::regex tuning(R"re(<Tuning\b((?:[^>"]|"[^"]*")*)>)re");
    // Finds the names inside a Tuning tag, whose whole attribute list was captured by the pattern
    // above. A name may contain dots.
    const std::regex attribute(R"re(([\w.]+)\s*=\s*")re");
    const std::regex quoted(R"re("(\w+)")re");
    std::set<std::string> named;
    // Any single quoted word under src counts as a name the code asks for, whatever it is used for
    // there.
    for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() / "src")) {
        if (file.is_regular_file()) named.merge(Matches(FileSystem().Read(file.path()), quoted));
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() / "data/Scenes")) {
        if (!file.is_regular_file()) continue;
        const std::string text = FileSystem().Read(file.path());
        for (const std::string& values : Matches(text, tuning)) {
            for (const std::string& written : Matches(values, attribute)) {
                // Drops what stands before the first dot: Panel.speed becomes speed. Without a dot
                // the search returns npos, which wraps to 0 when 1 is added, and the name is kept
                // whole.
                const std::string name = written.substr(written.find('.') + 1);
                EXPECT_TRUE(named.contains(name)) << file.path().filename() << ": no code reads the tuning " << name;
            }
        }
    }
}

}  // namespace
}  // namespace gorvane::testing
