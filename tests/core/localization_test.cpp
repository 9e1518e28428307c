/*
 * Checks how text tables are merged into one set of texts, how the language is chosen and
 * remembered, and how PickName treats an empty column. The tables are read when the game starts,
 * so a test that writes one calls Restart afterwards. A text that cannot be found comes back as
 * its own key, which keeps the screen readable when a table fails to load.
 */
#include <gmock/gmock.h>

#include "support/fixture_world.h"
#include "support/log_capture.h"

namespace gorvane::testing {
namespace {

using enum GameLanguage;

TEST(Localization, ReadsEveryTableAndLaterFilesWin) {
    FixtureWorld world;
    world.data.Write("Localization/a.csv",
                     "\n  # before the header\nheader,見出し,Header\n,,\n"
                     "quoted,\"一,\"\"二\"\"\", One #1,ignored\nonlyJa,日本語\n#hidden,隠,Hidden\nboth,旧,Old\n"
                     "open,\"開,Open\n");
    world.data.Write("Localization/b.CSV", "key,ja,en\nboth,,New");  // no line break after the last row
    world.data.Write("Localization/c.txt", "key,ja,en\nboth,誤,Wrong\n");
    const LogCapture log;
    world.Restart();
    EXPECT_THAT(log.problems,
                ::testing::ElementsAre("Localization/a.csv: the text open has a double quote that is never closed, so "
                                       "the rest of its line was read as one cell",
                                       "Localization/a.csv: the text quoted has 4 cells where a text table "
                                       "has 3, of which the rest are left out; a text that holds a comma "
                                       "must be in double quotes"));

    // In the last file an empty Japanese cell leaves the earlier 旧 standing while New replaces
    // Old. A # inside a row is plain text, but at its start it hides the row. A missing English
    // cell gives the key, not the Japanese.
    const struct {
        std::string key, ja, en;
    } cases[] = {
        {"quoted", "一,\"二\"", " One #1"}, {"onlyJa", "日本語", "onlyJa"},    {"both", "旧", "New"},
        {"header", "header", "header"},     {"#hidden", "#hidden", "#hidden"},
    };
    for (const auto& [key, ja, en] : cases) {
        world->localization.SetLanguage(Japanese);
        EXPECT_EQ(world->localization.Tr(key), ja);
        world->localization.SetLanguage(English);
        EXPECT_EQ(world->localization.Tr(key), en);
    }
}

TEST(Localization, AnUnreadableTableLeavesKeysButStillChoosesTheLanguage) {
    FixtureWorld world;
    const LogCapture log;
    // One more failure than the retries can absorb, so the table is given up.
    world.files.failingReads = DataFiles::kRetries + 1;
    EXPECT_EQ(world.Restart(English), std::nullopt);
    EXPECT_TRUE(log.Has("Localization CSV load failed: "));
    EXPECT_EQ(world->localization.Tr("Fixture_Greeting"), "Fixture_Greeting");
    EXPECT_EQ(world->localization.Current(), English);
}

TEST(Localization, OnlyAChangeIsStoredAndAnnounced) {
    FixtureWorld world;
    int changes = 0;
    const Subscription counting = world->localization.OnLanguageChanged.Subscribe([&] { ++changes; });
    world->localization.SetLanguage(Japanese);
    // Japanese was already in use, so the call above neither stores nor announces it.
    EXPECT_FALSE(world->settings.HasKey("lang"));
    world->localization.SetLanguage(English);
    EXPECT_EQ(changes, 1);

    world.Restart(Japanese);
    // The stored choice wins over the language passed to Restart.
    EXPECT_EQ(world->localization.Tr("Fixture_Greeting"), "Hello");
    world->localization.SetLanguage(Japanese);
    // The same with the languages exchanged, so that the result cannot come from a fixed default.
    world.Restart(English);
    EXPECT_EQ(world->localization.Current(), Japanese);
}

TEST(Localization, AnEmptyColumnFallsBack) {
    EXPECT_EQ(PickName("城", "Castle", English), "Castle");
    // JapaneseOnly keeps English out of Japanese text, where the ordinary fallback would let it
    // in. Japanese still stands in for a missing English name.
    EXPECT_EQ(PickName("城", "", English, Fallback::JapaneseOnly), "城");
    EXPECT_EQ(PickName("", "Castle", Japanese), "Castle");
    EXPECT_EQ(PickName("", "Castle", Japanese, Fallback::JapaneseOnly), "");
}

}  // namespace
}  // namespace gorvane::testing
