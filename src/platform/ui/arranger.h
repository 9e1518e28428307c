#pragma once

#include "platform/ui/node.h"

namespace gorvane::ui {

/// Lays out the children of one node: by their anchors, or in a row, a column or a grid.
class Arranger {
public:
    explicit Arranger(Node& container) : node(container), flow(container.flow) {}

    /// Gives every child its frame.
    void Place() const;
    /// The size that just holds the shown children.
    Vec2 Measure(float maxWidth) const;

private:
    /// Returns the room that the flowing children take. When only measuring, the area has no height yet.
    Vec2 Arrange(const Rect& area, bool place) const;
    Vec2 ArrangeAnchored(const Rect& area, bool place) const;
    Vec2 ArrangeLine(Axis axis, const Rect& area, bool place) const;
    Vec2 ArrangeGrid(const Rect& area, bool place) const;

    bool Flows(const Node& child) const;
    static float Width(Node& child, float room);
    /// With its margins.
    static Vec2 OuterSize(Node& child, Vec2 room);
    static void PlaceIn(Node& child, const Rect& slot, Vec2 outerSize);

    Node& node;
    const Flow& flow;
};

}  // namespace gorvane::ui
