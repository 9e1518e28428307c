#pragma once

#include <optional>
#include <vector>

#include "core/core.h"
#include "worldmap/rules/event_tables.h"
#include "worldmap/rules/field_grammar.h"

/// The small happenings of the road. Every draw here comes from `Core::fieldEventRandom`, save the quality and the
/// prefix of a merchant's item, which the inventory rolls from `Core::random`.
namespace gorvane {

struct FieldEventOdds {
    /// For each plain step.
    float baseOccurProbability = 0.12f;
    bool preventSameEventConsecutively = true;
};

/// The row that happens on this step, or null.
const FieldEventRow* DrawFieldEvent(Core& core, const std::vector<FieldEventRow>& rows, const FieldEventOdds& odds);

/// Such a row has no action and no text: it starts an ordinary battle.
bool IsBushoEncounter(const FieldEventRow& row);

/// Does what a row says. None, after a warning, when nothing came of it and there is nothing to show.
std::optional<FieldTokens> RunFieldAction(Core& core, const FieldEventRow& row);

}  // namespace gorvane
