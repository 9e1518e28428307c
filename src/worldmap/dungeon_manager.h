#pragma once

#include "services/screen.h"
#include "worldmap/dungeon_message.h"

namespace gorvane {

/// The scene "Dungeon": a castle climbed floor by floor. Each floor has two turns of fortune and then a battle, which
/// is loaded on top of this scene and reports back when it is won.
class DungeonManager : public Screen, public DungeonClimb {
public:
    DungeonManager(Game& owner, ui::Ref<> sceneRoot);
    ~DungeonManager() override { game.handOver.dungeon = nullptr; }

    /// The castle's picture that the coming climb will show, so that it can be prepared before the scene loads.
    static std::vector<std::string> CastlePictureOfTheClimb(Game& game);

    void Start() override;

    void BattleEnd_AdvanceFloor() override;
    int CurrentFloor() const override { return currentFloor; }
    int MaxFloor() const override { return currentDungeonData ? currentDungeonData->max_floor : 0; }

private:
    void ShowCastle(const DungeonData& castle);
    void AddFloor();
    Sequence<> PlayRollSequence(ui::Ref<> floor);
    Sequence<> RollFortune(ui::Ref<> roll);
    Sequence<> ApplyRollResult(ui::Ref<> roll, const DungeonEventData* event);
    Sequence<> RollBattle(ui::Ref<> roll);
    Sequence<> Say(std::string_view key) { return message.DisplayTypewriterText(WithLineBreaks(Tr(key))); }
    Sequence<> Acknowledge();
    Sequence<> ReturnInTriumph();
    Sequence<> TurnBack();

    const DungeonData* currentDungeonData = nullptr;
    int currentFloor = 0;
    ui::Ref<> floorPanel = Find("floorPanel");
    DungeonMessage message{game, Find("messagePanel")};
};

}  // namespace gorvane
