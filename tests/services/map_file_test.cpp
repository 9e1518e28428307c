/*
 * Parses a small map held as text and checks how its file coordinates become game cells, then
 * damages that text with one replacement per case and checks what the thrown error says. Both
 * tests read the same constant map, so every expected number can be worked out from it by hand.
 * The last test goes through the running game, where a broken map file must end in a log entry and
 * a scene that still answers keys.
 */
#include "services/country/map_file.h"

#include <gmock/gmock.h>

#include "core/masterdata/table.h"
#include "platform/base/text.h"
#include "support/player.h"

namespace gorvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// Three cells by two, with (0, 0) in the middle of the upper row.
constexpr std::string_view kMap = R"(<map width="3" height="2" tilewidth="10" tileheight="10" infinite="0">
  <properties><property name="originColumn" value="1"/><property name="originRow" value="0"/></properties>
  <tileset firstgid="5">
    <tile id="0"><properties><property name="region_id" value="7"/></properties></tile>
    <tile id="1"><image width="20" height="20" source="../Images/Map/meadow.jpg"/></tile>
  </tileset>
  <layer name="ground"><data encoding="csv">0,0,0, 6,0,0</data></layer>
  <layer name="notes" visible="0"><data encoding="csv">9,9,9, 9,9,9</data></layer>
  <layer name="obstacle"><data encoding="csv">0,1,0, 0,0,0</data></layer>
  <layer name="enemyField"><data encoding="csv">0,0,5, 0,0,5</data></layer>
  <objectgroup>
    <object id="1" type="TownTile" x="25" y="15"><properties><property name="town_id" value="4"/></properties></object>
    <object id="2" type="CastleTile" x="5" y="5"><properties><property name="shiro_id" value="4"/></properties></object>
  </objectgroup>
</map>)";

TEST(MapFile, CellsAreCountedFromTheOriginWithYPointingUp) {
    const WorldMap map = ParseWorldMap(kMap);
    // The origin is column 1 of row 0, so {x, y} is column 1 + x of row -y, and the obstacle in
    // the middle of the first row is {0, 0}.
    EXPECT_FALSE(map.IsWalkable({0, 0}));
    EXPECT_TRUE(map.IsWalkable({0, -1}));
    EXPECT_TRUE(map.IsWalkable({-1, -1})) << "the west edge";
    EXPECT_FALSE(map.IsWalkable({0, 1}) || map.IsWalkable({2, -1})) << "beyond the edge";
    EXPECT_EQ(map.RegionAt({1, -1}), 7);
    EXPECT_EQ(map.RegionAt({1, 0}), 7) << "the top right, the last of the cells counted";
    EXPECT_EQ(map.RegionAt({0, 0}), 0);
    // Pixels are divided by the tile size of 10: x 5, y 5 is column 0 of row 0, hence {-1, 0}.
    EXPECT_EQ(map.Find(PlaceKind::Castle, 4)->cell, (Cell{-1, 0}));
    EXPECT_EQ(map.PlaceAt({1, -1})->kind, PlaceKind::Town);
    // Fractions run from the top left to the middle of a cell: column 1 of 3 gives 1.5 / 3 = 0.5,
    // row 1 of 2 gives 1.5 / 2 = 0.75.
    EXPECT_EQ(map.PictureFraction({0, -1}), (Vec2{0.5f, 0.75f}));
    EXPECT_EQ(map.PictureFraction({1.5f, 0}), (Vec2{1, 0.25f})) << "the east edge on the right";

    ASSERT_EQ(map.layers.size(), 1u);
    // The bottom row comes first, and a cell holds 0 for nothing or its index in tiles plus one,
    // so tile 6 at the lower left is the leading 1.
    EXPECT_THAT(map.layers[0]->cells, ElementsAre(1, 0, 0, 0, 0, 0));
    EXPECT_EQ(map.layers[0]->tiles[0].picture, "Images/Map/meadow");
    EXPECT_EQ(map.layers[0]->tiles[0].cells, (Vec2{2, 2}));
}

TEST(MapFile, AFaultIsNamed) {
    const struct {
        const char *sound, *damaged, *fault;
    } cases[] = {
        {"</objectgroup>", "", "line 15"},
        {R"(width="3")", R"(width="2000000000")", R"(width "2000000000")"},
        {"originRow", "row", "originRow"},
        {"0,1,0, 0,0,0", "0,1,0", "<layer obstacle> has 3 cells in place of 6"},
        {"0,0,5", "0,0,x", R"(<layer enemyField> has a cell "x")"},
        {"6,0,0", "8,0,0", "tile 8, which has no picture"},
        {"../Images", "../../Images", "outside the data folder"},
        {R"(x="25")", R"(x="35")", "<object 1> is not on the map"},
        {R"(x="5" y="5")", R"(x="25" y="15")", "shares its cell"},
        {"TownTile", "Inn", "unknown type"},
        {R"(firstgid="5")", R"(firstgid="5" source="meadow.tsx")", "<tileset> is not embedded"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { ParseWorldMap(ReplaceAll(kMap, c.sound, c.damaged)); },
                    ThrowsMessage<DataError>(HasSubstr(c.fault)));
    }
}

TEST(MapFile, TheGameSurvivesAMalformedMapAndNamesTheFile) {
    Player player({.dataFiles = {{"Maps/MainMap.tmx", "<map"}}});
    player.Open("MainMap").Up().Cancel();
    EXPECT_TRUE(player.IsVisible("allMapPanel"));
    EXPECT_TRUE(player.log.Has("[Map] Maps/MainMap.tmx: line 1"));
}

}  // namespace
}  // namespace gorvane::testing
