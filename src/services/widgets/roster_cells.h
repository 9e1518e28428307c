#pragma once

#include "core/core.h"
#include "platform/ui/node.h"

namespace gorvane {

// Light handles to a node, made on the spot: `AllAllySub(game, cell).SetData(&ally)`. The highlight of either is the
// node's lit state, which a `GridCursor` keeps.

/// A roster cell: portrait, name and level.
class AllAllySub {
public:
    AllAllySub(const Core& game, ui::Ref<> cell) : core(game), node(std::move(cell)) {}

    /// A cell that was made an option stays as it is when given nobody.
    void SetData(const AllyStatus* ally) const;
    /// Adds what he is doing.
    void SetJob(AllyJob job) const;
    /// Turns the cell into an option: a picture, and the text of a key beside it.
    void SetToRemove(std::string_view picture, std::string_view captionKey) const;

private:
    const Core& core;
    ui::Ref<> node;
};

/// A party slot: portrait, name, level and sub-commander.
class BarAllySub {
public:
    BarAllySub(const Core& game, ui::Ref<> slot) : core(game), node(std::move(slot)) {}

    /// Nobody makes it the slot for adding a member.
    void SetData(const AllyStatus* ally) const;

private:
    const Core& core;
    ui::Ref<> node;
};

/// Makes the children of `cells` one roster cell for each officer, after `options` cells that are left as they are.
/// Cells are used again, so sorting a long list makes no new nodes.
void ShowRoster(const Core& core, const ui::Ref<>& cells, const std::vector<AllyStatus*>& officers, int options = 0);
/// The same with party slots; a null entry is the slot for adding a member.
void ShowParty(const Core& core, const ui::Ref<>& slots, const std::vector<AllyStatus*>& members);

}  // namespace gorvane
