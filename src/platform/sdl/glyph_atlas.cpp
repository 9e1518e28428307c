/*
 * Finds a glyph's place in one shared texture, filling it on first use. Get answers from its map
 * or has the fonts rasterise the glyph, which Store copies to the shelf at the pen. A full sheet
 * starts over empty, which voids earlier places.
 */
#include "platform/sdl/glyph_atlas.h"

#include <algorithm>

namespace gorvane::sdl {

const GlyphAtlas::Glyph& GlyphAtlas::Get(ui::Face face, char32_t character, int pixelSize) {
    // The face takes bit 32, between the character's 32 bits and the size: size 20 in face 1 gives
    // 41 << 32 | character.
    const auto key = static_cast<std::uint64_t>(pixelSize) << 33 | static_cast<std::uint64_t>(face) << 32 | character;
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

    const Fonts::Bitmap bitmap = fonts.Rasterise(face, character, pixelSize);
    const SDL_Rect source = bitmap.surface ? Store(*bitmap.surface) : SDL_Rect{};
    // Entered only after Store, which may clear the map.
    return glyphs[key] = {source, bitmap.offset};
}

SDL_Rect GlyphAtlas::Store(const SDL_Surface& bitmap) {
    if (pen.x + bitmap.w > side) {
        pen = {0, pen.y + shelfHeight};
        shelfHeight = 0;
    }
    if (!sheet || pen.y + bitmap.h > side) StartOver();
    // A bitmap too big even for an empty sheet gets an empty place, like a blank.
    if (!sheet || bitmap.w > side || bitmap.h > side) return {};

    const SDL_Rect place{pen.x, pen.y, bitmap.w, bitmap.h};
    SDL_UpdateTexture(sheet.get(), &place, bitmap.pixels, bitmap.pitch);
    pen.x += bitmap.w;
    shelfHeight = std::max(shelfHeight, bitmap.h);
    return place;
}

/// SDL draws what is queued from a texture before destroying it, so this is safe in the middle of a frame.
void GlyphAtlas::StartOver() {
    Forget();
    int screenHeight = 0;
    SDL_GetRendererOutputSize(renderer, nullptr, &screenHeight);
    side = screenHeight > 1200 ? 2048 : 1024;
    sheet.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side));
    SDL_SetTextureBlendMode(sheet.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sheet.get(), SDL_ScaleModeNearest);
}

void GlyphAtlas::Forget() {
    sheet.reset();
    glyphs.clear();
    pen = {};
    shelfHeight = 0;
}

}  // namespace gorvane::sdl
