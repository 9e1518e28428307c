/*
 * Checks the input facade, the music and effects, and the button feedback, inside a running game
 * whose keys, stick, mouse and sound device are simulated. Keys are held or released first and
 * take effect in the frames that Step or Wait then run, so several changes before one Step fall
 * into the same frame. What sounded is read back through Heard, which also empties its list, so
 * each check covers the time since the one before.
 */
#include <gmock/gmock.h>

#include "platform/base/media_header.h"
#include "services/widgets/button_feedback.h"
#include "support/folders.h"
#include "support/player.h"

namespace gorvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The tutorial waits for a key for ever, which makes it a quiet place to try the services in.
struct Services : ::testing::Test {
    Services() {
        player.Data().typewriterEnabled = false;
        player.Open("Tutorial");
    }
    ui::Ref<ui::Button> AddButton(std::string_view kind, float y) {
        const auto button = game.engine.scenes.TopRoot()->Add<ui::Button>(kind);
        button->SetPosition({0, y});
        return button;
    }
    // Raises the signal for a loaded scene without loading it: listeners react to the name while
    // the tutorial stays open.
    void PretendLoaded(const std::string& scene) { game.engine.scenes.loaded.Raise(scene); }

    Player player;
    Game& game = player.TheGame();
    SimulatedInput& keys = player.Device().input;
};

TEST_F(Services, APressShorterThanAFrameIsSeenOnceUnlessTheMouseWentDownWithIt) {
    player.Hold(Key::Z).Release(Key::Z).Step();
    EXPECT_TRUE(game.input.SubmitPressedThisFrame() && game.input.SubmitIsPressed());
    player.Step();
    EXPECT_FALSE(game.input.SubmitPressedThisFrame() || game.input.SubmitIsPressed());

    // With the mouse button going down in the same frame, submit counts as held but not as newly
    // pressed. Cancel, pressed in that frame too, is still reported.
    player.Hold(Key::PadSouth).Hold(Key::MouseLeft).Hold(Key::X).Step();
    EXPECT_FALSE(game.input.SubmitPressedThisFrame());
    EXPECT_TRUE(game.input.SubmitIsPressed());
    EXPECT_TRUE(game.input.CancelPressedThisFrame());
}

TEST_F(Services, AKeyGoingDownWhileAnotherKeyOfItsActionIsHeldPressesNothing) {
    using Read = bool (PlayerInputFacade::*)() const;
    const std::tuple<Key, Key, Read> cases[] = {
        {Key::Enter, Key::Space, &PlayerInputFacade::SubmitPressedThisFrame},
        {Key::PadSouth, Key::Z, &PlayerInputFacade::SubmitPressedThisFrame},
        {Key::Escape, Key::X, &PlayerInputFacade::CancelPressedThisFrame},
        {Key::Q, Key::PadLeftShoulder, &PlayerInputFacade::LeftShoulderPressedThisFrame},
        {Key::PadRightShoulder, Key::E, &PlayerInputFacade::RightShoulderPressedThisFrame},
    };
    for (const auto& [first, second, pressed] : cases) {
        player.Hold(first).Step().Hold(second).Step();
        EXPECT_FALSE((game.input.*pressed)()) << static_cast<int>(second) << " joined a held action";
        // Both keys have to be up for a frame before the second goes down again; otherwise it
        // would join a held action once more.
        player.Release(first).Step().Release(second).Step().Hold(second).Step();
        EXPECT_TRUE((game.input.*pressed)()) << static_cast<int>(second) << " alone";
        player.Release(second).Step();
    }
}

TEST_F(Services, InvertingTheMoveAxisFlipsOnlyTheStickAndIsRemembered) {
    game.input.SetInvertMoveY(true);
    // Fetched anew from the restarted game, so the inverted axis can come only from what was
    // saved. The stick is still pushed up when W goes down below, and the key wins, uninverted.
    PlayerInputFacade& input = player.Restart().TheGame().input;
    player.Device().input.MoveStick({0, 1});
    player.Step();
    EXPECT_EQ(input.ReadMove(), (Vec2{0, -1}));
    EXPECT_EQ(input.ReadNavigate(), (Vec2{0, 1}));
    player.Hold(Key::W).Step();
    EXPECT_EQ(input.ReadMove(), (Vec2{0, 1}));
}

TEST_F(Services, TheWalkFollowsTheSticksLeanPastItsSlackAndIsNoFasterAlongADiagonal) {
    // A lean of 0.1 is still slack. If the ramp from there is straight, reaching half at 0.525
    // means reaching full speed by 0.95 at the latest, so the stick need not be pushed quite to
    // its end and a full lean is capped at 1.
    for (const auto& [lean, walk] : {std::pair{0.1f, 0.0f}, {0.525f, 0.5f}, {1.0f, 1.0f}}) {
        player.Device().input.MoveStick({lean, 0});
        EXPECT_NEAR(player.Step().TheGame().input.ReadMove().x, walk, 1e-5f) << lean;
    }
    player.Device().input.MoveStick({});
    // Added up, the two keys would give a length of about 1.41; the walk has to be brought back to
    // 1.
    player.Hold(Key::Right).Hold(Key::Up).Step();
    EXPECT_FLOAT_EQ(player.TheGame().input.ReadMove().Length(), 1) << "two keys walk no faster than one";
}

TEST_F(Services, MusicFollowsTheScenesName) {
    const std::pair<const char*, const char*> journey[] = {
        {"Town", "town"}, {"BushoList", "town"},  {"Menu2", "town"},       {"TownSelect", "town"}, {"Training", "town"},
        {"Menu1", "map"}, {"Dungeon", "dungeon"}, {"Battle", "battle"},    {"Ending", "ending"},   {"PreTitle", ""},
        {"Title", ""},    {"NewBusho", ""},       {"DaimyoSelect2", "map"}};
    for (const auto& [scene, music] : journey) {
        PretendLoaded(scene);
        EXPECT_EQ(player.Music(), music) << scene;
    }
    // The boss's music is started before its scene loads. The load must neither replace it with
    // the common battle music nor start it over, hence the check that it is still 2 seconds in.
    game.music.SwitchBGM(BGMSceneType::BossBattle);
    player.Wait(2);
    PretendLoaded("Battle");
    EXPECT_EQ(player.Music(), "boss");
    EXPECT_NEAR(game.music.BgmTime(), 2, 0.01);
}

TEST_F(Services, AJingleInterruptsTheMusicWhereItWasAlsoWhenASecondFollowsIt) {
    game.music.SwitchBGM(BGMSceneType::Map);
    player.Wait(3);
    Sequences sequences(game.engine.scheduler);
    sequences.Start(game.music.PlayQuestClearSequence());
    // The second jingle starts a second into the first, while the map's music is already
    // interrupted. It must not record a new place to return to: the music comes back at 3 seconds,
    // where the first jingle cut in.
    sequences.Start(player.Wait(1).TheGame().music.PlayQuestClearSequence());
    EXPECT_EQ(player.Wait(1).Music(), "");
    player.WaitUntil([&] { return player.Music() == "map"; }, 1);
    EXPECT_NEAR(game.music.BgmTime(), 3, 0.05);
    player.Wait(1).TheGame().music.ResumeBGM();
    EXPECT_NEAR(game.music.BgmTime(), 4, 0.05) << "music that plays is not sent back";
}

TEST_F(Services, OnlyUnforcedEffectsAreThinnedAndVolumesAreClampedAndKept) {
    game.music.PlaySelectSE();
    player.Wait(0.1f);
    game.music.PlayCancelSE();
    game.music.OnButtonConfirm();
    player.Wait(0.05f);
    // The cancel sound, 0.1 seconds after the first, is dropped, while the forced confirm is
    // heard. This one comes 0.15 seconds after the first but 0.05 after the confirm, so a forced
    // effect does not restart the spacing.
    game.music.PlayEnterSE();
    EXPECT_THAT(player.Heard(), ElementsAre("select", "confirm", "enter"));

    game.music.SetBgmVolume(0.3f);
    game.music.SetSeVolume(-0.2f);
    EXPECT_EQ(player.Device().audio.musicVolume, 0.3f) << "the music is quieter at once";
    game.music.OnButtonConfirm();
    EXPECT_EQ(player.Device().audio.lastEffectVolume, 0);
    FileSystem files;
    // A second store reads the file while the game still runs. The default of 1 differs from both
    // volumes, so a value that was not written would show.
    const SettingsStore written(files, player.UserFolder() / "settings.json");
    EXPECT_EQ(written.GetFloat("BGMVolume", 1), 0.3f) << "kept before the game quits";
    EXPECT_EQ(written.GetFloat("SEVolume", 1), 0);
    EXPECT_EQ(player.Restart().TheGame().music.SeVolume(), 0);
    EXPECT_EQ(player.Device().audio.musicVolume, 0.3f);
}

TEST_F(Services, TheGameExpectsItsEffectsFromTheFolderThatHoldsThem) {
    game.music.PlaySelectSE();
    game.music.PlayCancelSE();
    const std::string folder = player.Device().audio.expectedEffects;
    ASSERT_FALSE(folder.empty());
    for (const std::string& effect : player.Heard())
        EXPECT_TRUE(FileSystem().FileExists(SourceFolder() / "data" / folder / (effect + ".wav"))) << effect;
}

TEST_F(Services, EveryEffectShipsAsTheSamplesTheDeviceIsOpenedFor) {
    // Anything else is decoded or converted by the mixer as it loads, which holds the sound device meanwhile.
    const Path folder = SourceFolder() / "data/Audio/Effects";
    int effects = 0;
    for (const Path name : FileSystem().List(folder)) {
        SCOPED_TRACE(name.string());
        ++effects;
        // The first 36 bytes of a WAV file laid out this way end just after the sample size, the
        // last field checked here.
        const std::string bytes = FileSystem().ReadStart(folder / name, 36);
        ASSERT_EQ(name.extension(), ".wav");
        ASSERT_EQ(bytes.size(), 36);
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        // PCM, two channels, 44,100 a second, two bytes a sample.
        EXPECT_EQ(bytes.substr(20, 4), std::string("\x01\x00\x02\x00", 4));
        // The length is given because the text contains zero bytes, at the first of which a string
        // made from the literal alone would end.
        EXPECT_EQ(bytes.substr(24, 4), std::string("\x44\xAC\x00\x00", 4));
        EXPECT_EQ(bytes.substr(34, 2), std::string("\x10\x00", 2));
        // The game waits out a jingle for as long as its header says.
        const float seconds = SoundLengthFromHeader(FileSystem().Read(folder / name)).value_or(0);
        EXPECT_GT(seconds, 0.01f);
        EXPECT_LE(seconds, 2.4f);
    }
    // With an empty folder the loop would check nothing and the test would pass.
    EXPECT_GT(effects, 0);
}

TEST_F(Services, TheSelectionSoundsFromItsSecondChangeAndButtonsPresentAtLoadConfirm) {
    const auto early = AddButton("TextButton", 0);
    // The buttons lie on either side of this call on purpose. The early one gets the confirm
    // sound, and its click, the first selection, adds no other. The late one has no confirm, so
    // its click lets the changing selection be heard.
    PretendLoaded("Tutorial");
    const auto late = AddButton("TextButton", 100);
    EXPECT_THAT(player.ClickAt({50, 30}).Heard(), ElementsAre("confirm"));
    EXPECT_THAT(player.ClickAt({50, 130}).Heard(), ElementsAre("enter"));
}

TEST_F(Services, ADrivenSelectionRepeatsWhileHeldAndSubmits) {
    const std::vector buttons{AddButton("TextButton", 0), AddButton("TextButton", 100), AddButton("TextButton", 200),
                              AddButton("ButtonWithSE", 300)};
    for (int i = 0; i < 3; ++i) buttons[i]->Link(ui::Direction::Down, buttons[i + 1]);
    buttons[0]->Select();
    const Subscription sound = ButtonWithSE(buttons[3], game.music);
    const Subscription driving = game.engine.lateUpdate.Subscribe([&] { game.input.DriveSelection(); });
    int clicks = 0;
    buttons[3]->OnClick([&] { ++clicks; });

    // The first move comes at once and no other within 0.45 seconds. The next 0.2 seconds bring
    // two more, from the second button to the fourth. Heard is called there just to discard the
    // sounds of moving, leaving Submit's alone.
    player.Hold(Key::Down).Wait(0.45f);
    EXPECT_TRUE(buttons[1]->IsLit());
    player.Wait(0.2f).Release(Key::Down).Wait(0.2f).Heard();
    EXPECT_TRUE(buttons[3]->IsLit()) << "a pause, then a move every tenth of a second";
    EXPECT_THAT(player.Submit().Heard(), ElementsAre("enter"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Services, TapsMadeWhileAFrameStalledAreEachSeenInTheirOrder) {
    const std::vector buttons{AddButton("TextButton", 0), AddButton("TextButton", 100), AddButton("TextButton", 200)};
    buttons[0]->Link(ui::Direction::Down, buttons[1]);
    buttons[1]->Link(ui::Direction::Down, buttons[2]);
    const Subscription driving = game.engine.lateUpdate.Subscribe([&] { game.input.DriveSelection(); });
    std::vector<int> clicked;
    for (int i = 0; i < 3; ++i) buttons[i]->OnClick([&clicked, i] { clicked.push_back(i); });

    const auto tap = [&](Key key) { player.Hold(key).Release(key); };
    buttons[0]->Select();
    // Six key changes arrive before a single frame runs. Eight frames leave room to play them one
    // by one; merged into one frame, the two pushes would count as one and Enter could click the
    // wrong button.
    tap(Key::Down);
    tap(Key::Down);
    tap(Key::Enter);
    player.Step(8);
    EXPECT_TRUE(buttons[2]->IsLit()) << "both pushes down moved the selection";
    EXPECT_THAT(clicked, ElementsAre(2)) << "Enter came after them";

    buttons[0]->Select();
    tap(Key::Enter);
    tap(Key::Down);
    tap(Key::Enter);
    player.Step(8);
    EXPECT_THAT(clicked, ElementsAre(2, 0, 1));

    buttons[0]->Select();
    // Taken as one long hold, this would move the selection once, since repeating starts only
    // after a pause. Reaching the third button proves that two pushes were seen.
    player.Hold(Key::Down).Step().Release(Key::Down).Hold(Key::Down).Step(3).Release(Key::Down).Step();
    EXPECT_TRUE(buttons[2]->IsLit()) << "a key let go of and pressed again within a frame pushes again";
}

TEST_F(Services, AHighlightFollowsThePointerAndStaysWithTheSelection) {
    const auto button = AddButton("BareButton", 0);
    const Subscription highlight = UISelectHighlight(button, game.music);
    const auto scaleWithMouseAt = [&](float y) {
        keys.MoveMouse({50, y});
        player.Step();
        return button->Scale();
    };
    EXPECT_EQ(button->GetColor().r, 0.3f) << "it starts with the deselected look";
    EXPECT_EQ(scaleWithMouseAt(30), 1.05f);
    EXPECT_EQ(scaleWithMouseAt(500), 1);
    EXPECT_EQ(button->GetColor().r, 0.3f);
    button->Select();
    // The pointer has to enter before it can leave; it is the leaving that must not take the
    // highlight from a selected button.
    scaleWithMouseAt(30);
    EXPECT_EQ(scaleWithMouseAt(500), 1.05f);
    EXPECT_THAT(player.log.problems, IsEmpty());
}

}  // namespace
}  // namespace gorvane::testing
