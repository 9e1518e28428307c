#pragma once

#include <cstdint>

#include "platform/ui/attribute.h"

namespace gorvane::ui {

enum class Axis { Horizontal, Vertical };

constexpr float Along(Axis axis, Vec2 vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

struct Length {
    enum class Kind : std::uint8_t { Share, Fixed, Auto };
    Kind kind = Kind::Share;
    /// Units when fixed; the fraction of the available room when a share.
    float value = 1;
};

/// Where a node asks to lie in its parent.
struct Placement {
    /// The point of the parent, and of the node itself, that are laid on each other: (0, 0) top left, (1, 1) bottom
    /// right.
    Vec2 anchor;
    Vec2 position;
    Length width;
    Length height;
    Insets margin;
    /// Placed by its anchor even in a row, column or grid.
    bool free = false;

    bool FitsContent() const { return width.kind == Length::Kind::Auto || height.kind == Length::Kind::Auto; }
    bool Apply(const Attribute& attribute);
};

/// How a node lays out its children.
struct Flow {
    enum class Kind : std::uint8_t { Anchored, Row, Column, Grid };
    Kind kind = Kind::Anchored;
    Insets padding;
    Vec2 gap;
    int columns = 1;
    /// Where a row or column gathers its children: 0 at the start, 1 at the end.
    float justify = 0;
    /// A row or column that begins at its far end: the first child is rightmost, or lowest.
    bool reversed = false;

    bool Apply(const Attribute& attribute);
};

}  // namespace gorvane::ui
