/*
 * Gathers painted areas into at most twelve rectangles. `Add` merges a new one with its neighbours
 * until no merge pays, and `Swallow` widens the stored ones around given areas, passing each
 * result back through `Add` so that the limit still holds.
 */
#include "platform/sdl/dirty_region.h"

#include <algorithm>

namespace gorvane::sdl {
namespace {

/// Above this many rectangles, a new one is joined to the one it grows least.
constexpr std::size_t kMostRects = 12;
/// Two rectangles are joined when that paints no more than this many pixels that neither covers.
constexpr long long kJoinSlack = 128 * 128;

long long AreaOf(const SDL_Rect& rect) {
    return static_cast<long long>(rect.w) * rect.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

void DirtyRegion::Add(const SDL_Rect& rect) {
    if (SDL_RectEmpty(&rect)) return;
    SDL_Rect joined = rect;
    for (bool grew = true; grew;) {
        grew = false;
        for (auto other = rects.begin(); other != rects.end(); ++other) {
            // Two 100 by 100 squares 50 apart span 25000 pixels, within 20000 plus 16384, and are
            // joined; 300 apart they span 50000 and stay separate.
            if (AreaOf(Union(*other, joined)) <= AreaOf(*other) + AreaOf(joined) + kJoinSlack) {
                joined = Union(*other, joined);
                rects.erase(other);
                grew = true;
                // Erasing invalidates the iterator, and the larger rectangle may now reach ones
                // already passed over, so the scan starts again.
                break;
            }
        }
        // Joining at the limit frees a place, so the final push never makes more than twelve.
        if (!grew && rects.size() >= kMostRects) {
            const auto growth = [&](const SDL_Rect& other) { return AreaOf(Union(other, joined)) - AreaOf(other); };
            const auto nearest = std::ranges::min_element(rects, {}, growth);
            joined = Union(*nearest, joined);
            rects.erase(nearest);
            grew = true;
        }
    }
    rects.push_back(joined);
}

void DirtyRegion::Swallow(std::span<const SDL_Rect> wholes) {
    for (bool grew = true; grew;) {
        grew = false;
        for (const SDL_Rect& whole : wholes) {
            const auto cut = std::ranges::find_if(rects, [&](const SDL_Rect& rect) {
                return SDL_HasIntersection(&rect, &whole) && !Contains(rect, whole);
            });
            if (cut == rects.end()) continue;
            const SDL_Rect grown = Union(*cut, whole);
            rects.erase(cut);
            Add(grown);
            // The grown rectangle may touch areas checked earlier in this pass, so another pass
            // follows until nothing is cut.
            grew = true;
        }
    }
}

long long DirtyRegion::Area() const {
    long long area = 0;
    for (const SDL_Rect& rect : rects) area += AreaOf(rect);
    return area;
}

}  // namespace gorvane::sdl
