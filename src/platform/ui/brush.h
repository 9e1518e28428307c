#pragma once

#include "platform/ui/draw_list.h"

namespace gorvane::ui {

/// Where a node lies on the screen, and what its ancestors impose on it.
struct Space {
    Vec2 origin = {};
    float scale = 1;
    Rect clip = {};
    Color tint = {};

    Vec2 ToScreen(Vec2 local) const { return origin + local * scale; }
    Rect ToScreen(const Rect& local) const { return Rect::At(ToScreen(local.Origin()), local.Size() * scale); }
    Vec2 ToLocal(Vec2 screen) const { return (screen - origin) / scale; }
    Rect VisibleArea() const { return Rect::At(ToLocal(clip.Origin()), clip.Size() / scale); }
};

/// Adds to the draw list in a node's own coordinates. What cannot be seen is left out.
class Brush {
public:
    Brush(DrawList& drawList, const Space& nodeSpace) : list(drawList), space(nodeSpace) {}

    Rect VisibleArea() const { return space.VisibleArea(); }
    Brush Clipped(const Rect& area) const;
    /// Draws everything moved by that much, within the same clip.
    Brush Shifted(Vec2 by) const;

    void Fill(const Rect& target, Color color) const { Add(target, {.color = color}); }
    void Draw(const Picture& picture, const Rect& source, const Rect& target, Color color = kWhite,
              bool late = false) const {
        Add(target, {.color = color, .picture = &picture, .source = source, .late = late});
    }
    void Glyph(Face face, char32_t character, Vec2 pen, float size, Color color) const;
    /// Draws the part `source` of an earlier frame into `target`.
    void Replay(const DrawList& frame, const Rect& source, const Rect& target) const;

private:
    void Add(const Rect& target, DrawCommand command) const;

    DrawList& list;
    Space space;
};

/// With its edges on whole pixels, so that neighbours meet without a seam.
Rect Snapped(const Rect& rect);

}  // namespace gorvane::ui
