#pragma once

#include "battle/battle_manager.h"
#include "support/campaign.h"
#include "support/fixture_world.h"

namespace gorvane::testing {

/// Nobunaga, Katsuie and Hideyoshi of the fixture world, about to fight.
class Fighter : public Player {
public:
    static constexpr MapPosition kHome{1, 2, 0};
    static constexpr MapPosition kHere{3, 2, 0};

    /// While the scenes around a battle are blank, what it leaves for them can be read as it was left.
    enum class Neighbours { Blank, Real };

    explicit Fighter(int level = 1, Neighbours neighbours = Neighbours::Blank) {
        BeginCampaign(*this, {.heroLevel = level, .partyLevel = level});
        if (neighbours == Neighbours::Real) return;
        for (const char* scene : {"MainMap", "Dungeon", "Ending"}) {
            TheGame().engine.scenes.Register(scene, [](const ui::Ref<>&) { return nullptr; });
        }
        Data().homeCastlePos = kHome;
        Data().encounterPosition = kHere;
        Data().currentRegionID = 1;
    }

    /// Opens a battle against an enemy list, at level 2 for a new party; a special one when a type is given.
    Fighter& Meet(std::string enemies, std::string specialType = "") {
        Data().fixedEnemyString = std::move(enemies);
        Data().isDungeonBattle = specialType.empty();
        Data().specialBattleType = std::move(specialType);
        Open("Battle");
        return *this;
    }

    Battlefield& Field() { return TheGame().engine.scenes.Controller<BattleManager>()->Field(); }
    AllyStatus& Ally(int index) { return *Field().battleAllies.at(index); }
    BattleEnemy& Enemy(int index) { return Field().battleEnemies.at(index); }
    std::string LogText() const { return Text("battleLogText"); }

    Player& AwaitOrders() { return WaitFor("commandHint"); }
    /// The last so many allies defend, and the round is played out.
    Player& Defend(int allies) {
        for (int i = 0; i < allies; ++i) Choose("defendButton");
        return WaitUntil([this] { return IsVisible("commandHint") || IsVisible("nextMark"); });
    }
    /// Leaves one side at its last gasp, and the other out of danger.
    Fighter& Doom(Side side) {
        const bool allies = side == Side::Allies;
        for (AllyStatus* ally : Field().battleAllies) ally->currentHP = allies ? 1 : 100000;
        for (BattleEnemy& enemy : Field().battleEnemies) enemy.currentHP = enemy.maxHP = allies ? 100000 : 1;
        return *this;
    }
    Player& FightItOut() { return Press(Key::E).WaitFor("nextMark", 300); }
    /// Acknowledges every message until this battle has gone.
    Player& ReadOn() {
        const ui::Ref<> thisBattle = Node("battleLogText");
        return PressUntil(Key::Enter, [&] { return !thisBattle; }).Step(3);
    }
    Player& Win() {
        Doom(Side::Enemies).FightItOut();
        return ReadOn();
    }
    Player& Lose() {
        Doom(Side::Allies).FightItOut();
        return ReadOn();
    }
};

}  // namespace gorvane::testing
