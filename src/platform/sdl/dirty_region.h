#pragma once

#include <span>
#include <vector>

#include <SDL.h>

namespace gorvane::sdl {

/// The part of the screen to paint anew, as a few rectangles: near ones are joined, since each costs a pass over the
/// frame and a call to the display.
class DirtyRegion {
public:
    void Add(const SDL_Rect& rect);
    /// Grows the rectangles until each of these that one of them touches lies wholly in it.
    void Swallow(std::span<const SDL_Rect> wholes);
    /// Of all the rectangles; where they overlap it counts twice.
    long long Area() const;
    const std::vector<SDL_Rect>& Rects() const { return rects; }
    void Clear() { rects.clear(); }

private:
    std::vector<SDL_Rect> rects;
};

}  // namespace gorvane::sdl
