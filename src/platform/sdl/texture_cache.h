#pragma once

#include <cstdint>
#include <map>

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
    };

    explicit TextureCache(SDL_Renderer* target) : renderer(target) {}

    /// The picture, halved in size that many times. Valid until `EndFrame`.
    const Entry& Get(const ui::Picture& picture, int halvings);
    void EndFrame();
    void Forget() { entries.clear(); }

private:
    Entry Decode(const ui::Picture& picture, int halvings) const;

    SDL_Renderer* renderer;
    std::map<std::pair<const ui::Picture*, int>, Entry> entries;
    std::uint64_t frame = 0;
};

bool CanDecode(const Path& picture);

}  // namespace gorvane::sdl
