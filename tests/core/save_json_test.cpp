/*
 * Checks the conversion between SaveData and its JSON text without touching any file. One test
 * goes from record to text and back, one reads text full of members that the record does not know,
 * and one gives values of the wrong kind and expects a SaveFormatError that names the member.
 */
#include "core/save/save_json.h"

#include <cmath>

#include <gmock/gmock.h>

#include "core/save/save_records.h"

namespace gorvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;

TEST(SaveJson, NoPositionSurvivesTheText) {
    SaveData save;
    // JSON has no number for infinity, so the unset position needs a form of its own to come back.
    save.resumePosX = save.resumePosY = save.resumePosZ = -INFINITY;
    save.homePosX = 2.5f;
    const SaveData read = FromJson<SaveData>(ToJson(save));
    EXPECT_THAT(std::tie(read.resumePosX, read.resumePosY, read.resumePosZ, read.homePosX),
                FieldsAre(-INFINITY, -INFINITY, -INFINITY, 2.5f));
}

TEST(SaveJson, UnknownValuesOfAnyShapeAreSkipped) {
    // Known names inside an unknown member must not be taken for the real ones: the gold of 9 and
    // the chara_id of 8 are skipped. currentHP after the nested notes shows that reading goes on
    // at the right depth.
    const SaveData read = FromJson<SaveData>(R"({
        "future": {"a": [1, {"gold": 9, "b": [[], {}]}], "allyStatusList": "x"},
        "allyStatusList": [
            {"chara_id": 7, "notes": [{"chara_id": 8}, [3]], "currentHP": 5, "base_body": "ignored"},
            {"chara_id": 9}
        ],
        "odd": [[[null, true, "t", 1.5]]],
        "gold": 1,
        "gold": 2,
        "playerCastleIds": [1, 2],
        "playerCastleIds": [3]
    })");
    ASSERT_EQ(read.allyStatusList.size(), 2);
    EXPECT_THAT(std::tie(read.allyStatusList[0].chara_id, read.allyStatusList[0].currentHP), FieldsAre(7, 5));
    EXPECT_EQ(read.allyStatusList[1].chara_id, 9);
    // A member written twice takes its last value, as a document would.
    EXPECT_EQ(read.gold, 2);
    EXPECT_THAT(read.playerCastleIds, ElementsAre(3));
}

TEST(SaveJson, AMemberOfTheWrongKindIsNamed) {
    // A member inside a list entry is named by itself, and a bad list element by the name of its
    // list.
    for (const auto& [text, message] : std::vector<std::pair<const char*, const char*>>{
             {R"({"allyStatusList": [{"currentHP": "full"}]})", "currentHP is not a number"},
             {R"({"visitedMeishoIds": [1, true]})", "visitedMeishoIds is not a number"},
             {R"({"isCleared": null})", "isCleared is not true or false"},
             {R"({"dungeonClearList": [[]]})", "dungeonClearList is not an object"},
             {R"({"gold": 1} {"gold": 2})", "parse error"},
         }) {
        SCOPED_TRACE(text);
        EXPECT_THAT([&] { FromJson<SaveData>(text); },
                    ::testing::ThrowsMessage<SaveFormatError>(::testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace gorvane::testing
