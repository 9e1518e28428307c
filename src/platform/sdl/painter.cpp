#include "platform/sdl/painter.h"

#include <cmath>

#include "platform/base/numbers.h"

namespace gorvane::sdl {
namespace {

constexpr int kMaxHalvings = 4;
constexpr int kMaxGlyphPixels = 900;

SDL_Rect ToPixels(const Rect& rect) {
    return {RoundToInt(rect.x), RoundToInt(rect.y), std::max(RoundToInt(rect.width), 1),
            std::max(RoundToInt(rect.height), 1)};
}

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(RoundToInt(Clamp01(channel) * 255));
}

void Tint(SDL_Texture* texture, ui::Color color) {
    SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(texture, ToByte(color.a));
}

/// Linear filtering skips pixels once a picture is shrunk to less than half, so it is halved beforehand.
int HalvingsFor(const ui::DrawCommand& command) {
    float scale = std::max(command.target.width / command.source.width, command.target.height / command.source.height);
    const bool isSlice =
        command.source.width < command.picture->size->x && command.source.height < command.picture->size->y;
    int halvings = 0;
    for (; !isSlice && scale <= 0.5f && halvings < kMaxHalvings; scale *= 2) ++halvings;
    return halvings;
}

/// The part of a stretched copy that can be seen, to the nearest pixel of the picture. Given a target that reaches
/// beyond the screen, SDL's software renderer would first stretch the whole of it into a scratch picture.
bool CropToVisible(SDL_Rect& source, SDL_Rect& target, const SDL_Rect& visible) {
    SDL_Rect seen;
    if (!SDL_IntersectRect(&target, &visible, &seen)) return false;
    if (SDL_RectEquals(&seen, &target)) return true;
    const double perPixelX = static_cast<double>(source.w) / target.w;
    const double perPixelY = static_cast<double>(source.h) / target.h;
    const auto at = [](int from, int offset, double perPixel) {
        return from + static_cast<int>(std::lround(offset * perPixel));
    };
    const int left = at(source.x, seen.x - target.x, perPixelX);
    const int top = at(source.y, seen.y - target.y, perPixelY);
    const int right = at(source.x, seen.x + seen.w - target.x, perPixelX);
    const int bottom = at(source.y, seen.y + seen.h - target.y, perPixelY);
    source = {left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
    target = seen;
    return true;
}

}  // namespace

Painter::Painter(SDL_Renderer* target, Fonts& fonts, bool awaitsEveryPicture)
    : renderer(target), textures(target, awaitsEveryPicture), atlas(target, fonts) {
    SDL_RendererInfo info{};
    inSoftware = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Painter::Paint(const ui::DrawList& list) {
    std::vector<TextureCache::Wanted> pictures;
    for (const ui::DrawCommand& command : list) {
        if (command.picture) pictures.push_back({{command.picture, HalvingsFor(command)}, command.late});
    }
    textures.BeginFrame(pictures);

    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    Rect clip;
    for (const ui::DrawCommand& command : list) {
        if (command.clip != clip) {
            const SDL_Rect pixels = ToPixels(clip = command.clip);
            SDL_RenderSetClipRect(renderer, &pixels);
        }
        if (command.character) {
            PaintGlyph(command);
        } else if (command.picture) {
            PaintPicture(command);
        } else {
            PaintFill(command);
        }
    }
    textures.EndFrame();
}

void Painter::PaintFill(const ui::DrawCommand& command) {
    const ui::Color color = command.color;
    const SDL_Rect target = ToPixels(command.target);
    SDL_SetRenderDrawBlendMode(renderer, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderFillRect(renderer, &target);
}

void Painter::PaintPicture(const ui::DrawCommand& command) {
    TextureCache::Entry& entry = textures.Get({command.picture, HalvingsFor(command)});
    SDL_Texture* texture = entry.texture.get();
    if (!texture) return;

    const Vec2 whole = *command.picture->size;
    const Vec2 shrink{static_cast<float>(entry.size.x) / whole.x, static_cast<float>(entry.size.y) / whole.y};
    SDL_Rect source = ToPixels(Rect::At(command.source.Origin() * shrink, command.source.Size() * shrink));
    SDL_Rect target = ToPixels(command.target);

    // Without a graphics card, stretching the ground, the backdrops and the panels anew would take most of every frame.
    const bool stretches = source.w != target.w || source.h != target.h;
    const bool worthKeeping = inSoftware && stretches && command.target.width <= command.clip.width &&
                              command.target.height <= command.clip.height;
    SDL_Texture* stretched = worthKeeping ? textures.Stretched(entry, source, {target.w, target.h}) : nullptr;
    SDL_Texture* drawn = stretched ? stretched : texture;
    SDL_SetTextureBlendMode(drawn, entry.opaque && command.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    Tint(drawn, command.color);
    if (stretched) {
        const SDL_Rect unscaled{0, 0, target.w, target.h};
        SDL_RenderCopy(renderer, stretched, &unscaled, &target);
    } else if (!inSoftware || !stretches || CropToVisible(source, target, ToPixels(command.clip))) {
        SDL_RenderCopy(renderer, texture, &source, &target);
    }
}

void Painter::PaintGlyph(const ui::DrawCommand& command) {
    const SDL_Rect pen = ToPixels(command.target);
    const GlyphAtlas::Glyph& glyph = atlas.Get(command.face, command.character, std::min(pen.h, kMaxGlyphPixels));
    if (glyph.source.w == 0) return;
    const SDL_Rect target{pen.x + glyph.offset.x, pen.y + glyph.offset.y, glyph.source.w, glyph.source.h};
    Tint(atlas.Sheet(), command.color);
    SDL_RenderCopy(renderer, atlas.Sheet(), &glyph.source, &target);
}

void Painter::ForgetTextures() {
    textures.Forget();
    atlas.Forget();
}

}  // namespace gorvane::sdl
