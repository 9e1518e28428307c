/*
 * Turns drawing in a node's coordinates into commands in screen pixels. Clipped and Shifted return
 * altered copies that write to the same list, while Add and Glyph apply the origin, scale, tint
 * and clip, and drop what would not show. Replay sends an earlier frame through the same steps.
 */
#include "platform/ui/brush.h"

namespace gorvane::ui {
namespace {

float Snap(float value) {
    // Halves go up on both sides of zero: 0.5 gives 1 and -0.5 gives 0.
    return std::floor(value + 0.5f);
}

}  // namespace

Rect Snapped(const Rect& rect) {
    const float x = Snap(rect.x);
    const float y = Snap(rect.y);
    return {x, y, Snap(rect.Right()) - x, Snap(rect.Bottom()) - y};
}

Brush Brush::Clipped(const Rect& area) const {
    Brush clipped = *this;
    clipped.space.clip = space.clip.Intersection(Snapped(space.ToScreen(area)));
    return clipped;
}

Brush Brush::Shifted(Vec2 by) const {
    Brush shifted = *this;
    shifted.space.origin = space.ToScreen(by);
    return shifted;
}

void Brush::Add(const Rect& target, DrawCommand command) const {
    // Each edge is carried to the screen by itself, so that pieces that meet in a layout, as the tiles of a panel do,
    // also meet on the screen, with no pixel left between them.
    const Vec2 from = space.ToScreen(target.Origin());
    const Vec2 to = space.ToScreen(Vec2{target.Right(), target.Bottom()});
    command.target = {Snap(from.x), Snap(from.y), Snap(to.x) - Snap(from.x), Snap(to.y) - Snap(from.y)};
    command.clip = space.clip;
    command.color = command.color * space.tint;
    if (command.color.a > 0 && command.target.Overlaps(space.clip)) list.push_back(command);
}

void Brush::Glyph(Face face, char32_t character, Vec2 pen, float size, Color color) const {
    const Vec2 at = space.ToScreen(pen);
    // The width stays 0, so visibility is judged by a generous square around the pen, reaching
    // 1.25 heights each way.
    const Rect target{Snap(at.x), Snap(at.y), 0, Snap(size * space.scale)};
    color = color * space.tint;
    if (color.a <= 0 || target.height < 1 || !Rect::At(at, {}).Grown(target.height * 1.25f).Overlaps(space.clip))
        return;
    list.push_back({.target = target, .clip = space.clip, .color = color, .character = character, .face = face});
}

void Brush::Replay(const DrawList& frame, const Rect& source, const Rect& target) const {
    if (source.Empty()) return;
    const float zoom = target.width / source.width;
    Brush zoomed = Clipped(target);
    // This origin makes the source's corner land on the target's. The zoom comes from the widths
    // alone: 400 into 200 halves everything.
    zoomed.space.origin = space.ToScreen(target.Origin() - source.Origin() * zoom);
    zoomed.space.scale *= zoom;
    for (const DrawCommand& command : frame) {
        const Brush brush = zoomed.Clipped(command.clip);
        if (command.character) {
            // A character has no target width, so Add's overlap test does not suit it.
            brush.Glyph(command.face, command.character, command.target.Origin(), command.target.height, command.color);
        } else {
            brush.Add(command.target, command);
        }
    }
}

}  // namespace gorvane::ui
