/*
 * Runs the game from its logo through the language question and the controls to the film and the
 * title. Two matters run through the tests: when a press counts, as each screen ignores presses
 * that come too early or began before it, and whether a picture was asked for before it is drawn.
 * For the second, the pictures in a draw list are compared with those the display was told to
 * expect.
 */
#include <set>

#include "helpers.h"

namespace gorvane::testing {
namespace {

TEST(Opening, AsksForTheLanguageOnceEvenWhenTheAnswerIsTheCurrentOne) {
    Player player({.language = std::nullopt});
    player.WaitFor("languagePanel").Wait(0.3f);
    EXPECT_THAT(player.Heard(), Contains("logo"));
    EXPECT_FALSE(player.IsVisible("keysHint")) << "no line in one language before the language is chosen";
    // The answer leaves the language as it was, so that it has been given must be remembered by
    // itself. A check for a changed language would ask again after the restart.
    player.Submit().WaitFor("manualPanel/pressPrompt");

    player.Restart().WaitFor("manualPanel/pressPrompt", 3);
    EXPECT_FALSE(player.TheGame().localization.IsEnglish());
}

TEST(Opening, DecodesWhatComesAfterTheLogoWhileTheLogoShows) {
    const struct {
        std::optional<GameLanguage> language;
        bool asked;
    } cases[] = {{std::nullopt, true}, {GameLanguage::English, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        Player player({.language = c.language});
        player.WaitFor("Logo2");
        // A copy, taken while the logo shows. Pictures asked for later must not count, or one
        // requested too late would pass.
        const std::vector<const ui::Picture*> foreseen = player.Device().display.expected;
        // Exactly one request is expected when the question will be asked, and none when it is
        // skipped, as its backdrop would be decoded for nothing.
        EXPECT_EQ(std::ranges::count(player.Foreseen(), "title"), c.asked ? 1 : 0)
            << "the language question's backdrop";
        EXPECT_THAT(player.Foreseen(), ::testing::Not(Contains("controls_touch"))) << "a phone's controls";

        if (c.asked) player.WaitFor("languagePanel").Wait(0.3f).Submit();
        player.WaitFor("manualPanel/pressPrompt");
        ui::DrawList list;
        player.TheGame().engine.stage.Draw(list);
        std::set<std::string> unforeseen;
        int pictures = 0;
        for (const ui::DrawCommand& command : list) {
            if (!command.picture) continue;
            ++pictures;
            // Compared by pointer and not by name, so the very picture that is drawn must have
            // been expected.
            if (std::ranges::find(foreseen, command.picture) == foreseen.end())
                unforeseen.insert(command.picture->file.stem().string());
        }
        EXPECT_THAT(unforeseen, IsEmpty()) << "the controls, drawn as they were decoded";
        // An empty draw list would leave nothing unforeseen and pass, so some pictures must really
        // have been drawn.
        EXPECT_GT(pictures, 5);
    }
}

TEST(Opening, OffersTheSystemsLanguageAndEnglishToEveryOtherSystem) {
    const struct {
        std::string system;
        bool asks;
        // The answer is given without moving the cursor, so this is the language offered first. A
        // system in English is not asked, and one whose language is empty is treated like "fr":
        // asked, with English first.
        bool english;
    } cases[] = {{"ja", true, false}, {"fr", true, true}, {"", true, true}, {"en", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        Player player({.language = std::nullopt, .systemLanguage = c.system});
        if (c.asks) player.WaitFor("languagePanel").Wait(0.3f).Submit();
        player.WaitFor("manualPanel/pressPrompt");
        EXPECT_EQ(player.TheGame().localization.IsEnglish(), c.english);
    }
}

TEST(Opening, GoesOnAtTheReleaseOfAFreshPress) {
    Player player;
    player.WaitUntil([&] { return player.Sees("Controls"); });
    EXPECT_THAT(player.Foreseen(), Contains("pretitle_1")) << "the film's first picture, decoded while this is read";
    // Enter goes down before the controls take a press, so neither holding it for two seconds nor
    // letting it go moves on.
    player.Hold(Key::Enter).Wait(2).Release(Key::Enter).Wait(1);
    // This press is fresh, yet holding it does nothing; the scene changes only after the release,
    // within a quarter of a second.
    player.Hold(Key::OtherPadButton).Wait(1);
    EXPECT_EQ(player.Scene(), "Opening");
    player.Release(Key::OtherPadButton).WaitForScene("PreTitle", 0.25f);
}

TEST(Opening, WaitsItsTimesForTheLanguageTheControlsAndAfterThePress) {
    Player player({.language = std::nullopt});
    EXPECT_FALSE(player.Wait(1.65f).IsVisible("languagePanel")) << "1.7 s after the opening starts";
    // 1.65 and 0.25 seconds make 1.9, so the two checks lie on either side of the 1.7 seconds.
    EXPECT_TRUE(player.Wait(0.25f).IsVisible("languagePanel"));

    player.Wait(0.3f).Submit().WaitUntil([&] { return !player.IsVisible("languagePanel"); });
    // Half a second into the controls is within the first second, so this press is lost and does
    // not count later either.
    player.Wait(0.5f).Submit().Wait(0.3f);
    EXPECT_EQ(player.Scene(), "Opening") << "the controls take no press in their first second";
    player.WaitFor("manualPanel/pressPrompt").Hold(Key::Enter).Step(2).Release(Key::Enter).Wait(0.1f);
    EXPECT_EQ(player.Scene(), "Opening") << "0.15 s after the release";
    // Together with the 0.1 seconds already waited this makes 0.2, just past the 0.15 that follow
    // the release.
    player.WaitForScene("PreTitle", 0.1f);
}

TEST(Opening, ShowsAPhoneItsOwnControls) {
    Player player({.phone = true});
    player.WaitFor("manualIOSPanel/pressPrompt");
    EXPECT_FALSE(player.Sees("Keyboard"));
    player.Tap(player.CentreOf("touchSubmit")).WaitForScene("PreTitle", 1);
}

TEST(Opening, F11SwitchesTheWindowAndLeavesTheControlsAndTheFilmOnScreen) {
    Player player;
    // F11 is a key like others, but it must not count as the press that leaves the controls. The
    // second spent waiting is longer than the delay after a release, so a wrong move would show.
    player.WaitFor("manualPanel/pressPrompt").Press(Key::F11).Wait(1);
    EXPECT_EQ(player.Scene(), "Opening");
    EXPECT_EQ(player.Device().display.mode, WindowMode::Windowed);
    player.Submit().WaitForScene("PreTitle", 1).Wait(1).Press(Key::F11).Wait(1);
    EXPECT_EQ(player.Scene(), "PreTitle");
    EXPECT_EQ(player.Device().display.mode, WindowMode::FullscreenWindow);
}

TEST(PreTitle, IsSkippedOnlyOnceEverythingHasBeenReleased) {
    Player player;
    // The key goes down before the film opens and stays down, so the Submit after it skips
    // nothing. Once all is released, even the middle mouse button will do.
    player.Hold(Key::OtherKey).Open("PreTitle").Submit();
    EXPECT_EQ(player.Scene(), "PreTitle");
    player.Release(Key::OtherKey).Step(4).Press(Key::MouseMiddle);
    EXPECT_EQ(player.Scene(), "Title");
}

TEST(PreTitle, TakesNoPressInItsFirstThreeTenthsOfASecond) {
    Player player;
    // Loaded by hand and stepped once, so that the tenths of a second are counted from the first
    // frames of the film.
    player.TheGame().engine.scenes.Load("PreTitle");
    player.Step().Wait(0.1f).Press(Key::OtherKey);
    EXPECT_EQ(player.Scene(), "PreTitle");
    player.Wait(0.2f).Press(Key::OtherKey);
    EXPECT_EQ(player.Scene(), "Title");
}

TEST(PreTitle, EndsOnTheTitleByItself) {
    Player player;
    player.Open("PreTitle").Wait(20);
    EXPECT_EQ(player.Scene(), "PreTitle");
    EXPECT_THAT(player.Foreseen(), Contains("title")) << "decoded while the film plays";
    player.WaitForScene("Title");
    EXPECT_EQ(player.Music(), "title");
}

TEST(PreTitle, NoFrameOfTheFilmWaitsForAPictureToDecode) {
    // A picture first drawn in a frame holds that frame up while it decodes, unless it was foreseen or may come late.
    // The later prints are larger than the screen, and come in while the film moves.
    Player player;
    player.Open("PreTitle");
    std::set<const ui::Picture*> drawn;
    std::set<std::string> heldUp;
    ui::DrawList list;
    // The loop presses nothing and runs until the film ends by itself. Pictures drawn in the first
    // frame are exempt from the check.
    for (bool first = true; player.Scene() == "PreTitle"; first = false) {
        list.clear();
        player.TheGame().engine.stage.Draw(list);
        const std::vector<const ui::Picture*>& foreseen = player.Device().display.expected;
        for (const ui::DrawCommand& command : list) {
            // The insertion fails for a picture already seen, so each is judged only in the frame
            // that first draws it.
            if (!command.picture || !drawn.insert(command.picture).second) continue;
            if (!first && !command.late && std::ranges::find(foreseen, command.picture) == foreseen.end())
                heldUp.insert(command.picture->file.stem().string());
        }
        player.Step();
    }
    EXPECT_THAT(heldUp, IsEmpty());
    // Guards against a film that draws nothing, for which the check above would pass.
    EXPECT_GE(drawn.size(), 8u) << "the four prints, the mist, the clouds, the shade and the logo";
}

}  // namespace
}  // namespace gorvane::testing
