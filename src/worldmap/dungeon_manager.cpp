/*
 * Runs the climb of one castle. The constructor looks the castle up and Start opens the first
 * floor; each floor then plays an introduction, two rolls of fortune and a roll that leads into
 * battle. The floor's sequence ends when the battle is loaded, and control returns through
 * BattleEnd_AdvanceFloor, which adds the next floor or records the conquest and heads for the map.
 * `currentFloor` carries the progress across that gap.
 */
#include "worldmap/dungeon_manager.h"

#include <array>
#include <optional>
#include <span>

#include "worldmap/rules/conquest.h"
#include "worldmap/rules/dungeon_effects.h"
#include "worldmap/rules/dungeon_floors.h"

namespace gorvane {
namespace {

constexpr float kColorSeconds = 0.1f;
// With 0.1 seconds for each colour, a roll lasts about 2 seconds.
constexpr int kColorsInRoll = 20;
constexpr float kPauseSeconds = 0.3f;

// The layout gives a roll a colour for each of these states, and white for any other.
constexpr std::array<std::string_view, 4> kFortunes{"", "good", "bad", "special"};
constexpr std::array<std::string_view, 2> kAlarm{"", "battle"};

Sequence<> RollAnimation(ui::Ref<> roll, std::span<const std::string_view> states) {
    for (int i = 0; i < kColorsInRoll; ++i) {
        // The index wraps round, so four states are shown five times over and two states ten
        // times.
        roll->SetState(states[i % states.size()]);
        co_await Seconds(kColorSeconds);
    }
}

/// The first of the castle's picture's places that holds it.
std::optional<std::string> FindCastlePicture(ui::Pictures& pictures, const DungeonData& castle) {
    for (std::string& candidate : PictureCandidates(CleanPicturePath(castle.dungeon_image))) {
        if (pictures.Exists(candidate)) return std::move(candidate);
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> DungeonManager::CastlePictureOfTheClimb(Game& game) {
    // The same lower bound as in the constructor, so the picture prepared belongs to the castle
    // that will be climbed.
    const DungeonData* castle = game.masterData.FindDungeon(std::max(game.gameData.currentDungeonID, 1));
    const std::optional<std::string> picture =
        castle ? FindCastlePicture(game.engine.stage.pictures, *castle) : std::nullopt;
    // The list is empty when either the castle or its picture cannot be found.
    return picture ? std::vector{*picture} : std::vector<std::string>{};
}

DungeonManager::DungeonManager(Game& owner, ui::Ref<> sceneRoot) : Screen(owner, std::move(sceneRoot)) {
    // Lets the battle reach this climb. The destructor clears the pointer, so it must not be kept
    // beyond the life of this scene.
    game.handOver.dungeon = this;
    // The corrected id is written back because the conquest is later recorded under it.
    data.currentDungeonID = std::max(data.currentDungeonID, 1);
    currentDungeonData = game.masterData.FindDungeon(data.currentDungeonID);
    if (game.masterData.dungeonDataList.empty()) {
        log::Error("[DungeonManager] dungeon_masterが読み込まれていません");
    } else if (!currentDungeonData) {
        log::Error("[DungeonManager] dungeon_id={} のデータが見つかりません", data.currentDungeonID);
    } else {
        ShowCastle(*currentDungeonData);
    }
}

void DungeonManager::Start() {
    currentFloor = 1;
    // Without castle data MaxFloor is 0, so 1 <= 0 fails and the player is turned back. AddFloor
    // must not be reached then, as it dereferences `currentDungeonData`.
    if (currentFloor <= MaxFloor()) return AddFloor();
    message.Show(Tr("Dungeon_MaxFloorExceeded"));
    sequences.Start(TurnBack());
}

void DungeonManager::ShowCastle(const DungeonData& castle) {
    const Localization& texts = game.localization;
    Find<ui::Label>("dungeonNameText")->SetText(texts.Pick(castle.dungeon_name, castle.dungeon_name_en));
    Find<ui::Label>("dungeonTextText")
        ->SetText(WithLineBreaks(texts.Pick(castle.dungeon_text, castle.dungeon_text_en)));

    if (const std::optional<std::string> picture = FindCastlePicture(game.engine.stage.pictures, castle)) {
        return Find<ui::Image>("dungeonImage")->SetPicture(*picture);
    }
    const std::string path = CleanPicturePath(castle.dungeon_image);
    log::Warning("[DungeonManager] 城画像が見つかりません: {} / tried={}", path, Join(PictureCandidates(path), ", "));
}

void DungeonManager::AddFloor() {
    // Finished floors stay in the panel, unlit, and only the newest is bright.
    for (const ui::Ref<>& below : floorPanel->Children()) below->SetLit(false);
    const ui::Ref<> floor = floorPanel->Add("DungeonFloor");
    floor->SetLit(true);
    floor->Find<ui::Label>("FloorNo")->SetText(fmt::format(
        "{}: {}", currentFloor, GetFloorNameByLang(*currentDungeonData, currentFloor, game.localization.Current())));
    sequences.Start(PlayRollSequence(floor));
}

Sequence<> DungeonManager::PlayRollSequence(ui::Ref<> floor) {
    co_await Say("Dungeon_Intro_Message");
    // The press that ended the introduction is carried over, so this passes at once and only plays
    // the sound.
    co_await Acknowledge();
    co_await RollFortune(floor->Find("DungeonRoll1"));
    co_await RollFortune(floor->Find("DungeonRoll2"));
    co_await RollBattle(floor->Find("DungeonRoll3"));
}

Sequence<> DungeonManager::RollFortune(ui::Ref<> roll) {
    co_await RollAnimation(roll, kFortunes);
    co_await ApplyRollResult(roll, RollDungeonEvent(game));
    co_await Seconds(kPauseSeconds);
    // After an event's text the press that closed it is carried over and this does not wait.
    // "Nothing happened" is merely shown, so there it waits for a press of its own.
    co_await Acknowledge();
}

Sequence<> DungeonManager::ApplyRollResult(ui::Ref<> roll, const DungeonEventData* event) {
    roll->SetState(event ? event->dungeon_event_type : "");
    if (!event) {
        message.Show(Tr("Dungeon_NothingHappened"));
        co_return log::Info("[ApplyRollResult] evData is null => No event");
    }
    // The text is composed and read before the effect is applied, so it describes the state the
    // effect has yet to change.
    co_await message.DisplayTypewriterText(DungeonEventText(game, *event));
    log::Info("[ApplyRollResult] event_id={}, type={}, effect={}", event->event_id, event->dungeon_event_type,
              event->dungeon_event_effect);
    ApplyDungeonEffect(game, event->dungeon_event_effect);
}

Sequence<> DungeonManager::RollBattle(ui::Ref<> roll) {
    // The last of the 20 steps has index 19, and 19 % 2 = 1, so the roll comes to rest on "battle"
    // and needs no result set afterwards. An odd number of steps would leave it blank.
    co_await RollAnimation(roll, kAlarm);
    // The enemies and the battle flag are stored in `data` before the load, since the load itself
    // passes only a scene name and a mode.
    data.fixedEnemyString = FloorEnemies(game, *currentDungeonData, currentFloor);

    const bool isLast = currentFloor == MaxFloor();
    co_await Say(isLast ? "Dungeon_FinalFloor_Message" : "Dungeon_Encounter_Message");
    if (isLast) music.SwitchBGM(BGMSceneType::BossBattle);
    log::Info("[DungeonManager] -> {}", isLast ? "Final Floor Battle (Additive)" : "Battleシーン(Additive)");
    data.isDungeonBattle = true;
    // Loading on top keeps this scene and its floor count alive for the report of victory.
    fader.FadeAndLoad("Battle", LoadMode::OnTop);
}

Sequence<> DungeonManager::Acknowledge() {
    co_await message.WaitForAnyKey();
    music.PlayEnterSE();
}

void DungeonManager::BattleEnd_AdvanceFloor() {
    // The floor is counted up before the test: after floor 2 of 3 the climb goes on with 3, and
    // after floor 3 the count of 4 fails and the castle is conquered.
    if (++currentFloor <= MaxFloor()) return AddFloor();
    ConquerCastle(game, data.currentDungeonID);
    sequences.Start(Say("Dungeon_Clear_Message"));
    sequences.Start(ReturnInTriumph());
}

Sequence<> DungeonManager::ReturnInTriumph() {
    co_await Seconds(kPauseSeconds);
    co_await message.WaitForAnyKey();
    // Raised before the load so that it is already set when the map starts.
    data.showCastleClearPanel = true;
    LoadScene("MainMap");
}

/// A castle with no floor to climb must not hold the player for ever.
Sequence<> DungeonManager::TurnBack() {
    co_await message.WaitForAnyKey();
    data.isDungeonBattle = false;
    LoadScene("MainMap");
}

}  // namespace gorvane
