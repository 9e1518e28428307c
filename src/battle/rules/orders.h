#pragma once

#include <vector>

#include "battle/rules/battlefield.h"

namespace gorvane {

/// In the order of the command menu.
enum class CommandType { Attack, Skill, Defend, Run, Auto, FullPowerAuto };

struct AllyCommand {
    static constexpr int kAllTargets = -1;

    CommandType command = CommandType::Attack;
    int targetIndex = 0;
    int skillId = 0;

    bool operator==(const AllyCommand&) const = default;
};

/// What the player has told the party to do.
struct Orders {
    /// One for each battle ally.
    std::vector<AllyCommand> allyCommands;
    bool autoBattleEnabled = false;
    bool autoFullPowerMode = false;
    /// Honoured when the round is over.
    bool autoCancelRequestedThisTurn = false;

    /// Everyone attacks the first enemy.
    void ResetDecision();
    void SelectRunForAll();
    void EnableAuto(bool fullPower);
    void DisableAuto();
};

/// Marks the living allies who were told to defend, so that they are protected before their turn comes.
void ApplyDefendStartOfTurn(Battlefield& field, const Orders& orders);
void ClearDefendAtTurnEnd(Battlefield& field);

/// The living, fastest first. Ties go to allies, among them to the lower id, among enemies to the first.
Units BuildActionOrder(const Battlefield& field);

}  // namespace gorvane
