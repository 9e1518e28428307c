#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/sdl/sdl_handle.h"
#include "platform/ui/pictures.h"

namespace gorvane::sdl {

/// Decodes pictures when they are first drawn, and drops those drawn longest ago when over its byte budget.
class TextureCache {
public:
    struct Entry {
        /// Null when the file does not decode.
        Texture texture;
        bool opaque = false;
        SDL_Point size{};
        std::uint64_t lastFrame = 0;

        /// The part `stretchedFrom` of the picture, as it was last asked for by `Stretched`.
        Texture stretched;
        SDL_Rect stretchedFrom{};
        SDL_Point stretchedSize{};
    };

    /// A picture, halved in size that many times.
    using Key = std::pair<const ui::Picture*, int>;

    explicit TextureCache(SDL_Renderer* target);

    /// Takes every picture that the frame draws, and decodes the new ones side by side.
    void BeginFrame(const std::vector<Key>& keys);
    /// One of those.
    Entry& Get(const Key& key) { return entries[key]; }
    /// A part of an opaque picture, stretched once to that size or a pixel more; null when that fails.
    SDL_Texture* Stretched(Entry& entry, const SDL_Rect& source, SDL_Point size);
    void EndFrame();
    void Forget() { entries.clear(); }

private:
    SDL_Renderer* renderer;
    std::map<Key, Entry> entries;
    std::uint64_t frame = 0;
};

bool CanDecode(const Path& picture);

}  // namespace gorvane::sdl
