#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/sdl/fonts.h"

namespace gorvane::sdl {

/// Glyphs at the size they reach the screen, packed on shelves in one texture that starts over when it is full.
class GlyphAtlas {
public:
    struct Glyph {
        /// Empty for a blank.
        SDL_Rect source;
        SDL_Point offset;
    };

    GlyphAtlas(SDL_Renderer* target, Fonts& faces) : renderer(target), fonts(faces) {}

    /// Valid until the next call.
    const Glyph& Get(ui::Face face, char32_t character, int pixelSize);
    SDL_Texture* Sheet() const { return sheet.get(); }
    void Forget();

private:
    SDL_Rect Store(const SDL_Surface& bitmap);
    void StartOver();

    SDL_Renderer* renderer;
    Fonts& fonts;
    Texture sheet;
    int side = 0;
    SDL_Point pen{};
    int shelfHeight = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
};

}  // namespace gorvane::sdl
