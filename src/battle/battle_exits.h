#pragma once

#include "battle/battle_presenter.h"

namespace gorvane {

/// The ways out of a battle. Each ends by asking for the next scene.
class BattleExits : public BattlePresenter {
public:
    using BattlePresenter::BattlePresenter;

    Sequence<> Lose();
    Sequence<> HandleRunCommand(Unit runner);
    /// As the rewards begin, so that what a victory uncovers is ready when they have been read.
    void ForeseeVictory() const;
    /// Once the rewards have been paid.
    Sequence<> LeaveAfterVictory();

private:
    Sequence<> BeginNextPhase();
    Sequence<> BeginSecondWave();
    Sequence<> EndCampaign();
    /// One of the phases of the campaign's final battle, after which come the next phase or the ending.
    bool IsFinalBattle() const;
    /// The first wave of an encirclement, which a second wave follows.
    bool HasSecondWave() const;
    /// A castle floor's battle won, after which the climb goes on.
    bool WinsAFloor() const;
    void ReturnToDungeon();
    void ReturnToMap();
    /// To the scene beneath, or to the map when there is none.
    void LeaveField();
    std::string_view DefeatKey() const;
};

/// "Battle_Sekigahara_Phase1" to 3; empty in any other battle.
std::string FinalPhaseKey(const GameData& data, int phasesAhead = 0);

}  // namespace gorvane
