/*
 * Changes the party's orders and turns them into a round's defenders and sequence of action.
 * ApplyDefendStartOfTurn needs an order for every living ally's index and has to run before anyone
 * acts. BuildActionOrder reads speeds as they stand when it is called, so later changes need a new
 * call.
 */
#include "battle/rules/orders.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace gorvane {

void Orders::ResetDecision() {
    std::ranges::fill(allyCommands, AllyCommand{});
}

void Orders::SelectRunForAll() {
    for (AllyCommand& order : allyCommands) order.command = CommandType::Run;
}

void Orders::EnableAuto(bool fullPower) {
    autoBattleEnabled = true;
    autoFullPowerMode = fullPower;
    ResetDecision();
}

void Orders::DisableAuto() {
    autoBattleEnabled = autoFullPowerMode = autoCancelRequestedThisTurn = false;
}

void ApplyDefendStartOfTurn(Battlefield& field, const Orders& orders) {
    // Starting from an empty set keeps last round's defenders from staying protected.
    ClearDefendAtTurnEnd(field);
    for (const Unit ally : field.Living(Side::Allies)) {
        if (orders.allyCommands[ally.index].command == CommandType::Defend) field.defendingAllies.insert(ally.index);
    }
}

void ClearDefendAtTurnEnd(Battlefield& field) {
    field.defendingAllies.clear();
}

Units BuildActionOrder(const Battlefield& field) {
    Units order = field.Living(Side::Allies);
    for (const Unit enemy : field.Living(Side::Enemies)) order.push_back(enemy);
    std::ranges::stable_sort(order, {}, [&](Unit unit) {
        const AllyStatus* ally = unit.IsAlly() ? field.battleAllies[unit.index] : nullptr;
        // 64 bits, so that negating even the lowest int below can't overflow.
        const std::int64_t spd = ally ? ally->spd : field.battleEnemies[unit.index].Spd();
        return std::tuple(-spd, unit.side, ally ? ally->chara_id : unit.index);
    });
    return order;
}

}  // namespace gorvane
