#pragma once

#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/texture_cache.h"
#include "platform/ui/draw_list.h"

namespace gorvane::sdl {

/// Plays draw lists on an SDL renderer.
class Painter {
public:
    /// With `awaitsEveryPicture`, no picture comes late (see `TextureCache`).
    Painter(SDL_Renderer* target, Fonts& fonts, bool awaitsEveryPicture);

    void Paint(const ui::DrawList& list);
    void Expect(const std::vector<const ui::Picture*>& pictures) { textures.Expect(pictures); }
    /// Whether a picture left out of the last frame will soon be ready to draw.
    bool Decoding() const { return textures.Decoding(); }
    bool Preparing() const { return textures.Preparing(); }
    /// For when the graphics device has lost them.
    void ForgetTextures();

private:
    void PaintFill(const ui::DrawCommand& command);
    void PaintPicture(const ui::DrawCommand& command);
    void PaintGlyph(const ui::DrawCommand& command);

    SDL_Renderer* renderer;
    TextureCache textures;
    GlyphAtlas atlas;
    bool inSoftware = false;
};

}  // namespace gorvane::sdl
