/*
 * Drives the save slot list and the settings panel with keys, clicks and drags, and reads back the
 * chosen slot, the reported events, the volumes and the stored options. Neither widget runs by
 * itself: the rig calls its Update every frame, and the tests open it before pressing anything.
 * SaveSlotText is also called directly, to check how names are written without a panel.
 */
#include "rig.h"
#include "services/widgets/save_slot_list.h"
#include "services/widgets/settings_panel.h"

namespace gorvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

TEST(SaveSlotList, DescribesEachSlotAndGoesRound) {
    Rig rig("Shared/SaveSlots");
    Game& game = BeginCampaign(rig, {.heroLevel = 7, .difficulty = GameDifficulty::Hard}).TheGame();
    ASSERT_TRUE(game.saves.SaveGame(10, true));
    SaveSlotList list(game, rig.Add("SaveSlotPanel"));
    std::vector<CursorEvent> events;
    rig.Drive(list, events);

    list.Open();
    EXPECT_THAT(rig.Text("slots"), StartsWith("Save 1\nEmpty\nSave 2\n"));
    EXPECT_TRUE(rig.Sees("Save 10 : Oda Nobunaga[Hard]★\nLevel: 7  at Kiyosu Castle"));
    // Children count from 0 and slots from 1, so child 9 is slot 10, the one just saved.
    EXPECT_EQ(rig.Node("slots")->Child(1)->State(), "empty");
    EXPECT_EQ(rig.Node("slots")->Child(9)->State(), "");
    EXPECT_FALSE(list.HasSaveData());
    // The list starts on slot 1. Only one of the two presses is reported as a move, and it goes
    // round to slot 10.
    rig.Left().Up();
    EXPECT_EQ(list.Slot(), 10);
    EXPECT_TRUE(list.HasSaveData());
    rig.ClickOn(rig.Node("slots")->Child(8));
    EXPECT_EQ(list.Slot(), 9);
    // The click on slot 9 is reported as Submitted alone, with no Moved for the jump from slot 10.
    EXPECT_THAT(events, ElementsAre(CursorEvent::Moved, CursorEvent::Submitted));
    EXPECT_THAT(rig.VisualFaults(), IsEmpty());
}

TEST(SaveSlotList, EachOpeningPausesLongerAfterItsFirstMove) {
    Rig rig("Shared/SaveSlots");
    SaveSlotList list(rig.TheGame(), rig.Add("SaveSlotPanel"), {.pushes = {.initialDelay = 0.5f, .repeatDelay = 0.1f}});
    std::vector<CursorEvent> events;
    rig.Drive(list, events);
    // The second round must match the first, so Open has to put the cursor back on slot 1 and
    // bring back the long first delay.
    for (int opening = 1; opening <= 2; ++opening) {
        list.Open();
        // The first Down reaches slot 2. The second comes after a wait of 0.2, inside the initial
        // delay of 0.5, and is dropped.
        rig.Down().Wait(0.2f).Down();
        EXPECT_EQ(list.Slot(), 2) << "opening " << opening;
        // Another 0.4 takes the time past 0.5, so Down reaches slot 3. After that only the repeat
        // delay of 0.1 counts, and a wait of 0.2 is enough for slot 4.
        rig.Wait(0.4f).Down().Wait(0.2f).Down();
        EXPECT_EQ(list.Slot(), 4) << "opening " << opening;
        rig.Cancel();
    }
}

TEST(SaveSlotList, AHeroIsNamedInTheCurrentLanguageAndNoSavedNameIsMarkup) {
    Rig rig;
    const auto shown = [&](const std::string& hero) {
        return ui::StripMarkup(SaveSlotText(rig.TheGame(), 1, SaveDataSummary{1, hero, "Sakai", hero}, ""));
    };
    EXPECT_THAT(shown("前田慶次"), StartsWith("Save 1 : Maeda Keiji[Normal]\n"));
    const auto underHouse = [&](const std::string& house) {
        return SaveSlotText(rig.TheGame(), 1, SaveDataSummary{1, "前田慶次", "Sakai", house}, "");
    };
    EXPECT_THAT(underHouse("Oda"), StartsWith("Save 1 : Oda[Normal]\n")) << "the house before its hero";
    // An empty house falls back on the hero's name.
    EXPECT_THAT(underHouse(""), StartsWith("Save 1 : Maeda Keiji[Normal]\n"));
    // Read as a tag, the name would have been stripped whole. The match leaves out its opening
    // bracket, so it asks only that the rest survives.
    EXPECT_THAT(shown("<size=300>"), ::testing::HasSubstr("size=300>"));
    EXPECT_THAT(ui::StripMarkup(SaveSlotText(rig.TheGame(), 1, SaveDataSummary{1, "Oda", "<size=9>", "Oda"}, "")),
                ::testing::HasSubstr("<size=9>"));
}

TEST(SettingsPanel, ChangesEachSettingAtOnce) {
    Rig rig("Shared/Settings");
    GlobalBGMManager& music = rig.TheGame().music;
    music.SetBgmVolume(0.625f);
    music.SetSeVolume(1);
    int changes = 0;
    SettingsPanel panel(rig.TheGame(), rig.Add("SettingsPanel"), {.onChanged = [&] { ++changes; }});
    rig.EveryFrame([&] { panel.Update(); });
    rig.Heard();
    panel.Open();
    EXPECT_THAT(rig.Heard(), ElementsAre("enter"));
    rig.Down().Up();
    EXPECT_THAT(rig.Heard(), IsEmpty()) << "unless asked to, the rows change silently";

    // Right takes the music from 0.625 to 0.75. The effects start at the top, where Right cannot
    // raise them, and holding Left for 2 brings them down only to 0.75.
    rig.Right().Down().Right().Hold(Key::Left).Wait(2).Release(Key::Left).Step();
    // Quarters are exact in binary floating point, so plain equality is enough for the volumes.
    EXPECT_EQ(music.BgmVolume(), 0.75f);
    EXPECT_EQ(music.SeVolume(), 0.75f);
    EXPECT_EQ(rig.Node<ui::Slider>("seSlider")->Value(), 0.75f) << "the last slider shows its volume";
    rig.Down().Right().Down().Right();
    EXPECT_EQ(rig.Data().battleSpeedMode, 1);
    EXPECT_FALSE(rig.Data().typewriterEnabled);
    EXPECT_EQ(rig.Node("battleSpeedDoubleButton")->State(), "chosen");
    EXPECT_TRUE(rig.Node("typewriterOffButton")->IsLit());
    EXPECT_EQ(changes, 5);

    rig.Click("battleSpeedNormalButton");
    EXPECT_EQ(rig.Data().battleSpeedMode, 0);
    rig.Click("typewriterOnButton");
    EXPECT_TRUE(rig.Data().typewriterEnabled);
    const Rect slider = rig.Node("bgmSlider")->ScreenRect();
    // Let go at 0.3 of the track, the volume settles on 0.25: a drag lands on a step, not just
    // where the pointer is.
    rig.Drag(slider.Centre(), {slider.x + slider.width * 0.3f, slider.Centre().y});
    EXPECT_EQ(music.BgmVolume(), 0.25f);
    EXPECT_THAT(rig.VisualFaults(), IsEmpty());

    // The drag left the cursor on the music row, so Up goes round from the first row to the last.
    EXPECT_TRUE(rig.Up().Node("TypewriterButton")->IsLit());
    const Rect effects = rig.Node("seSlider")->ScreenRect();
    rig.Drag(effects.Centre(), {effects.x + effects.width * 0.3f, effects.Centre().y});
    EXPECT_EQ(music.SeVolume(), 0.25f);
    // The click on the name brings the cursor to the music row; without it Left would act on
    // another row.
    rig.Click("BGMButton").Hold(Key::Left).Wait(2).Release(Key::Left).Step();
    EXPECT_EQ(music.BgmVolume(), 0) << "the first row's name takes a click, and the music can be silenced";
    rig.Click("BGMButton").Click("TypewriterButton");
    EXPECT_TRUE(rig.Node("TypewriterButton")->IsLit()) << "the last row's name takes a click";
    rig.Heard();
    rig.Cancel();
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_THAT(rig.Heard(), ElementsAre("cancel"));
}

TEST(SettingsPanel, AHandleAtEitherEndIsGrippedOverItsWholeFace) {
    Rig rig("Shared/Settings");
    GlobalBGMManager& music = rig.TheGame().music;
    music.SetBgmVolume(1);
    music.SetSeVolume(0);
    SettingsPanel panel(rig.TheGame(), rig.Add("SettingsPanel"), {});
    rig.EveryFrame([&] { panel.Update(); });
    panel.Open();
    rig.Paint();

    // The outer half of an end handle overhangs its track.
    const Rect full = rig.Node("bgmSlider")->ScreenRect();
    const Rect fullHandle = rig.Node("bgmSlider/handle")->ScreenRect();
    // If the handle did not overhang, gripping it 4 inside its outer edge would show nothing about
    // the part beyond the track.
    ASSERT_GT(fullHandle.x + fullHandle.width, full.x + full.width);
    rig.Drag({fullHandle.x + fullHandle.width - 4, fullHandle.Centre().y},
             {full.x + full.width * 0.3f, full.Centre().y});
    EXPECT_EQ(music.BgmVolume(), 0.25f);

    const Rect empty = rig.Node("seSlider")->ScreenRect();
    const Rect emptyHandle = rig.Node("seSlider/handle")->ScreenRect();
    ASSERT_LT(emptyHandle.x, empty.x);
    rig.Drag({emptyHandle.x + 4, emptyHandle.Centre().y}, {empty.x + empty.width * 0.8f, empty.Centre().y});
    EXPECT_EQ(music.SeVolume(), 0.75f);
}

}  // namespace
}  // namespace gorvane::testing
