/*
 * Works out where the children of a node go and how much room they take. Place and Measure share
 * the same arithmetic through Arrange, whose place flag decides whether frames are written or only
 * the extent is returned. Sizes come from OuterSize, which may ask a child to measure itself.
 * Hidden and free children take no room in the flow; Place gives them their frames afterwards.
 */
#include "platform/ui/arranger.h"

namespace gorvane::ui {
namespace {

Vec2 Compose(Axis axis, float along, float across) {
    return axis == Axis::Horizontal ? Vec2{along, across} : Vec2{across, along};
}

float Across(Axis axis, Vec2 vector) {
    return axis == Axis::Horizontal ? vector.y : vector.x;
}

float Resolve(const Length& length, float room) {
    return length.kind == Length::Kind::Fixed ? length.value : std::max(room, 0.0f) * length.value;
}

/// A child's claim on the room that the others in its row or column leave over.
float ShareOf(Axis axis, const Placement& placement) {
    const Length& length = axis == Axis::Horizontal ? placement.width : placement.height;
    return length.kind == Length::Kind::Share ? length.value : 0;
}

}  // namespace

// An Auto width ignores the room. Otherwise the margins come off first: half of a room of 200 with
// margins of 20 is 90.
float Arranger::Width(Node& child, float room) {
    const Placement& wanted = child.placement;
    if (wanted.width.kind == Length::Kind::Auto) return child.Measured(INFINITY).x;
    return Resolve(wanted.width, room - wanted.margin.Total().x);
}

// The width is settled first because an Auto height is measured at that width.
Vec2 Arranger::OuterSize(Node& child, Vec2 room) {
    const Placement& wanted = child.placement;
    const float width = Width(child, room.x);
    const float height = wanted.height.kind == Length::Kind::Auto
                             ? child.Measured(width).y
                             : Resolve(wanted.height, room.y - wanted.margin.Total().y);
    return Vec2{width, height} + wanted.margin.Total();
}

void Arranger::PlaceIn(Node& child, const Rect& slot, Vec2 outerSize) {
    const Placement& wanted = child.placement;
    // The anchor divides the room left over: an outer width of 40 in a slot of 100, anchored at
    // 0.5, starts 30 in.
    const Vec2 origin = slot.Origin() + (slot.Size() - outerSize) * wanted.anchor + wanted.position;
    const Rect frame = wanted.margin.Inside(Rect::At(origin, outerSize));
    if (frame.Size() != child.frame.Size()) child.childrenPlaced = false;
    child.frame = frame;
}

bool Arranger::Flows(const Node& child) const {
    return child.shown && !child.placement.free;
}

void Arranger::Place() const {
    const Rect whole = node.LocalRect();
    const Rect area = flow.padding.Inside(whole);
    Arrange(area, true);
    for (const auto& child : node.children) {
        // Free children are placed against the whole node, ignoring its padding.
        const Rect slot = child->placement.free ? whole : area;
        if (!Flows(*child)) PlaceIn(*child, slot, OuterSize(*child, slot.Size()));
    }
}

Vec2 Arranger::Measure(float maxWidth) const {
    // With no limit the width counts as 0, so that shares of it come to nothing instead of
    // infinity.
    const float width = std::isfinite(maxWidth) ? maxWidth - flow.padding.Total().x : 0;
    return Arrange({0, 0, width, 0}, false) + flow.padding.Total();
}

Vec2 Arranger::Arrange(const Rect& area, bool place) const {
    switch (flow.kind) {
        case Flow::Kind::Row: return ArrangeLine(Axis::Horizontal, area, place);
        case Flow::Kind::Column: return ArrangeLine(Axis::Vertical, area, place);
        case Flow::Kind::Grid: return ArrangeGrid(area, place);
        default: return ArrangeAnchored(area, place);
    }
}

// Each child is offered the whole area, so children may overlap and the extent is the largest size
// on each axis.
Vec2 Arranger::ArrangeAnchored(const Rect& area, bool place) const {
    Vec2 extent;
    for (const auto& child : node.children) {
        if (!Flows(*child)) continue;
        const Vec2 size = OuterSize(*child, area.Size());
        if (place) PlaceIn(*child, area, size);
        extent = {std::max(extent.x, size.x), std::max(extent.y, size.y)};
    }
    return extent;
}

Vec2 Arranger::ArrangeLine(Axis axis, const Rect& area, bool place) const {
    const float gap = Along(axis, flow.gap);
    const float breadth = Across(axis, area.Size());

    // Starting one gap short makes n children count n - 1 gaps. With no children it stays
    // negative, hence the clamp on return.
    float taken = -gap;
    float shares = 0;
    for (const auto& child : node.children) {
        if (!Flows(*child)) continue;
        // With no room along the axis, a share adds only its margins here.
        taken += gap + (axis == Axis::Horizontal ? Width(*child, 0) + child->placement.margin.Total().x
                                                 : OuterSize(*child, {breadth, 0}).y);
        shares += ShareOf(axis, child->placement);
    }
    const float spare = Along(axis, area.Size()) - taken;
    // Shares below 1 in total leave room unfilled: with 100 to spare, a lone share of 0.5 gets 50
    // and justify places the rest. Shares of 1 and 3 split 200 into 50 and 150.
    const float roomPerShare = std::max(spare, 0.0f) / std::max(shares, 1.0f);

    float pen = (spare - roomPerShare * shares) * flow.justify;
    float widest = 0;
    for (const auto& child : node.children) {
        if (!Flows(*child)) continue;
        // OuterSize takes the margins off again, so they are added to keep the share whole.
        const float room = roomPerShare + Along(axis, child->placement.margin.Total());
        const Vec2 size = OuterSize(*child, Compose(axis, room, breadth));
        const float start = flow.reversed ? Along(axis, area.Size() - size) - pen : pen;
        // The slot fits the child exactly along the axis, so its anchor acts only across the line.
        const Rect slot = Rect::At(area.Origin() + Compose(axis, start, 0), Compose(axis, Along(axis, size), breadth));
        if (place) PlaceIn(*child, slot, size);
        pen += Along(axis, size) + gap;
        widest = std::max(widest, Across(axis, size));
    }
    return Compose(axis, std::max(taken, 0.0f), widest);
}

/// The columns share the width; the first child's height is that of every row.
Vec2 Arranger::ArrangeGrid(const Rect& area, bool place) const {
    const auto columns = static_cast<float>(flow.columns);
    Vec2 cell{(area.width - flow.gap.x * (columns - 1)) / columns, 0};
    Vec2 extent;
    int index = 0;
    for (const auto& child : node.children) {
        if (!Flows(*child)) continue;
        const Vec2 size = OuterSize(*child, cell);
        // The first child sets the row height and may widen the columns, even past the area.
        if (index == 0) cell = {std::max(cell.x, size.x), size.y};
        const Vec2 origin = Cell{index % flow.columns, index / flow.columns}.Centre() * (cell + flow.gap);
        if (place) PlaceIn(*child, Rect::At(area.Origin() + origin, cell), size);
        // The last row may be short, so x keeps its maximum, while y only grows.
        extent = {std::max(extent.x, origin.x + cell.x), origin.y + cell.y};
        ++index;
    }
    return extent;
}

}  // namespace gorvane::ui
