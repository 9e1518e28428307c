#include "platform/sdl/painter.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <span>

#include "platform/base/numbers.h"

namespace gorvane::sdl {
namespace {

constexpr int kMaxHalvings = 4;
constexpr int kMaxGlyphPixels = 900;

SDL_Rect ToPixels(const Rect& rect) {
    return {RoundToInt(rect.x), RoundToInt(rect.y), std::max(RoundToInt(rect.width), 1),
            std::max(RoundToInt(rect.height), 1)};
}

/// The size a glyph is rasterised at: the height its pen reaches on the screen, within the atlas's limit.
int GlyphPixels(const ui::DrawCommand& command) {
    return std::min(ToPixels(command.target).h, kMaxGlyphPixels);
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

template <class T>
void Combine(std::size_t& seed, const T& value) {
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2);
}

/// As SDL blends a translucent fill, to the same values, in a third of the time: over a whole screen, as under
/// every fade, SDL's own takes 7 ms.
void BlendFill(SDL_Surface& canvas, const SDL_Rect& area, ui::Color color) {
    const bool hasAlpha = canvas.format->format == SDL_PIXELFORMAT_ARGB8888;
    const Uint32 alpha = ToByte(color.a);
    const Uint32 keep = 255 - alpha;
    const Uint32 red = ToByte(color.r) * alpha / 255;
    const Uint32 green = ToByte(color.g) * alpha / 255;
    const Uint32 blue = ToByte(color.b) * alpha / 255;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (Uint32& pixel : std::span(PixelRow(canvas, y) + area.x, area.w)) {
            const Uint32 old = pixel;
            pixel = ((old >> 16 & 0xFF) * keep / 255 + red) << 16 | ((old >> 8 & 0xFF) * keep / 255 + green) << 8 |
                    ((old & 0xFF) * keep / 255 + blue);
            if (hasAlpha) pixel |= ((old >> 24) * keep / 255 + alpha) << 24;
        }
    }
}

/// Half the screen: beyond that a pass over the frame for each rectangle costs more than painting it all.
bool IsMostOf(long long area, SDL_Point screen) {
    return 2 * area > static_cast<long long>(screen.x) * screen.y;
}

}  // namespace

Painter::Painter(SDL_Renderer* target, Fonts& fonts, bool awaitsEveryPicture, SDL_Surface* canvas)
    : renderer(target), textures(target, awaitsEveryPicture), atlas(target, fonts), surfaceCanvas(canvas) {
    SDL_RendererInfo info{};
    inSoftware = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (SDL_Window* window = SDL_RenderGetWindow(renderer)) baseFormat = SDL_GetWindowPixelFormat(window);
}

void Painter::Paint(const ui::DrawList& list) {
    Prepare(list);
    DropBase();
    PaintItems(nullptr, 0, items.size());
    Finish();
}

const std::vector<SDL_Rect>& Painter::Repaint(const ui::DrawList& list) {
    Prepare(list);
    // The base holds the bottom of the frame only as long as every frame keeps it.
    std::size_t same = 0;
    const bool sameScreen = known && paintedScreen.x == screen.x && paintedScreen.y == screen.y;
    while (sameScreen && same < std::min(items.size(), painted.size()) && SameItem{}(&items[same], &painted[same])) {
        ++same;
    }
    if (same < baseCount) DropBase();

    dirty.Clear();
    if (FindChanges(dirty)) {
        DropBase();
        for (const SDL_Rect& rect : dirty.Rects()) PaintItems(&rect, 0, items.size());
        changed = dirty.Rects();
        lastWasWhole = false;
    } else {
        PaintOverBase(same);
        changed = {{0, 0, screen.x, screen.y}};
        lastWasWhole = true;
    }
    Finish();
    return changed;
}

void Painter::Finish() {
    textures.EndFrame();
    painted.swap(items);
    paintedScreen = screen;
    known = true;
}

void Painter::PaintOverBase(std::size_t same) {
    SDL_Surface* canvas = Canvas();
    const bool onCanvas = !HasBase() && 2 * same > items.size() && same < items.size() && MakeBase(same, canvas);
    if (onCanvas) {
        // The bottom is on the window already.
    } else if (baseCopied && canvas && canvas->w == baseCopy->w && canvas->h == baseCopy->h) {
        SDL_RenderFlush(renderer);
        CopyRows(*baseCopy, *canvas);
    } else if (base) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetTextureBlendMode(base.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, base.get(), nullptr, nullptr);
    } else {
        DropBase();
        PaintItems(nullptr, 0, items.size());
        return;
    }
    PaintItems(nullptr, baseCount, items.size());
    // Nothing is left on top, as when a fade has ended.
    if (baseCount == items.size()) DropBase();
}

bool Painter::MakeBase(std::size_t same, SDL_Surface* canvas) {
    // Under a fade, only the top of the frame changes, over a screen that is all panels, frame after frame. When the
    // window's own pixels can be copied, keeping what lies beneath the top costs a copy, and the copy's memory is kept
    // from one fade to the next; otherwise a single such frame, as when a picture arrives, is not worth it.
    baseCount = same;
    if (canvas && KeepsCopyOf(*canvas)) {
        // When the last frame was that very bottom, the window holds it already.
        if (same != painted.size()) PaintItems(nullptr, 0, baseCount);
        SDL_RenderFlush(renderer);
        CopyRows(*canvas, *baseCopy);
        baseCopied = true;
        return true;
    }
    if (lastWasWhole) {
        base.reset(SDL_CreateTexture(renderer, baseFormat, SDL_TEXTUREACCESS_TARGET, screen.x, screen.y));
        if (base && SDL_SetRenderTarget(renderer, base.get()) == 0) {
            PaintItems(nullptr, 0, baseCount);
            SDL_SetRenderTarget(renderer, nullptr);
        } else {
            base.reset();
        }
    }
    return false;
}

bool Painter::KeepsCopyOf(const SDL_Surface& canvas) {
    const Uint32 format = canvas.format->format;
    if (format != SDL_PIXELFORMAT_XRGB8888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
    if (!baseCopy || baseCopy->w != canvas.w || baseCopy->h != canvas.h || baseCopy->format->format != format) {
        baseCopy.reset(SDL_CreateRGBSurfaceWithFormat(0, canvas.w, canvas.h, 32, format));
    }
    return baseCopy != nullptr;
}

void Painter::CopyRows(const SDL_Surface& from, SDL_Surface& to) {
    const std::size_t bytes = static_cast<std::size_t>(from.w) * sizeof(Uint32);
    for (int y = 0; y < from.h; ++y) std::memcpy(PixelRow(to, y), PixelRow(from, y), bytes);
}

void Painter::DropBase() {
    base.reset();
    baseCopied = false;
}

void Painter::Prepare(const ui::DrawList& list) {
    std::vector<TextureCache::Wanted> pictures;
    for (const ui::DrawCommand& command : list) {
        if (command.picture) pictures.push_back({{command.picture, HalvingsFor(command)}, command.late});
    }
    textures.BeginFrame(pictures);
    SDL_GetRendererOutputSize(renderer, &screen.x, &screen.y);
    const SDL_Rect whole{0, 0, screen.x, screen.y};

    items.clear();
    for (const ui::DrawCommand& command : list) {
        Item& item = items.emplace_back(Item{.command = command, .clip = ToPixels(command.clip)});
        if (command.character) {
            PrepareGlyph(item);
        } else if (command.picture) {
            PreparePicture(item);
        } else {
            item.target = ToPixels(command.target);
        }
        SDL_Rect seen;
        if (!SDL_IntersectRect(&item.target, &item.clip, &seen) || !SDL_IntersectRect(&seen, &whole, &item.bounds)) {
            item.bounds = {};
        }
    }
}

void Painter::PreparePicture(Item& item) {
    const ui::DrawCommand& command = item.command;
    TextureCache::Entry& entry = textures.Get({command.picture, HalvingsFor(command)});
    SDL_Texture* texture = entry.texture.get();
    if (!texture) return;

    const Vec2 whole = *command.picture->size;
    const Vec2 shrink{static_cast<float>(entry.size.x) / whole.x, static_cast<float>(entry.size.y) / whole.y};
    SDL_Rect source = ToPixels(Rect::At(command.source.Origin() * shrink, command.source.Size() * shrink));
    SDL_Rect target = ToPixels(command.target);
    item.opaque = entry.opaque;

    // Without a graphics card, stretching the ground, the backdrops and the panels anew would take most of every frame.
    const bool stretches = source.w != target.w || source.h != target.h;
    const bool worthKeeping = inSoftware && stretches && command.target.width <= command.clip.width &&
                              command.target.height <= command.clip.height;
    if (SDL_Texture* stretched = worthKeeping ? textures.Stretched(entry, source, {target.w, target.h}) : nullptr) {
        item.texture = stretched;
        item.source = {0, 0, target.w, target.h};
        item.target = target;
    } else if (!inSoftware || !stretches || CropToVisible(source, target, item.clip)) {
        item.texture = texture;
        item.source = source;
        item.target = target;
        item.clippable = !stretches;
    }
}

void Painter::PrepareGlyph(Item& item) {
    const SDL_Rect pen = ToPixels(item.command.target);
    const GlyphAtlas::Glyph& glyph = atlas.Get(item.command.face, item.command.character, GlyphPixels(item.command));
    if (glyph.source.w == 0) return;
    item.target = {pen.x + glyph.offset.x, pen.y + glyph.offset.y, glyph.source.w, glyph.source.h};
}

bool Painter::FindChanges(DirtyRegion& region) {
    if (!known || paintedScreen.x != screen.x || paintedScreen.y != screen.y) return false;
    // What both frames draw, the same and in the same order, is left as it is; the rest is painted anew.
    matches.clear();
    for (const Item& item : painted) ++matches[&item].last;
    kept.assign(items.size(), false);
    std::vector<SDL_Rect> wholes;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (!item.clippable) wholes.push_back(item.bounds);
        const auto found = matches.find(&item);
        if (found != matches.end() && found->second.kept < found->second.last) {
            ++found->second.kept;
            kept[i] = true;
        } else {
            region.Add(item.bounds);
        }
    }
    std::size_t next = 0;
    for (const Item& item : painted) {
        Matches& match = matches.find(&item)->second;
        if (match.taken == match.kept) {
            region.Add(item.bounds);
            continue;
        }
        ++match.taken;
        while (!kept[next]) ++next;
        if (!SameItem{}(&item, &items[next++])) return false;
    }
    region.Swallow(wholes);
    return !IsMostOf(region.Area(), screen);
}

void Painter::PaintItems(const SDL_Rect* area, std::size_t first, std::size_t last) {
    if (first == 0) {
        SDL_RenderSetClipRect(renderer, area);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        if (area) {
            SDL_RenderFillRect(renderer, area);
        } else {
            SDL_RenderClear(renderer);
        }
    }

    SDL_Rect clip{0, 0, -1, -1};
    for (const Item& item : std::span(items).subspan(first, last - first)) {
        SDL_Rect itemClip = item.clip;
        if (SDL_RectEmpty(&item.bounds)) continue;
        if (area && (!SDL_HasIntersection(&item.bounds, area) || !SDL_IntersectRect(&item.clip, area, &itemClip))) {
            continue;
        }
        if (!SDL_RectEquals(&itemClip, &clip)) {
            clip = itemClip;
            SDL_RenderSetClipRect(renderer, &clip);
        }
        if (item.command.character) {
            PaintGlyph(item);
        } else if (item.command.picture) {
            PaintPicture(item);
        } else {
            PaintFill(item.command, clip);
        }
    }
}

void Painter::PaintFill(const ui::DrawCommand& command, const SDL_Rect& clip) {
    const ui::Color color = command.color;
    const SDL_Rect target = ToPixels(command.target);
    SDL_Surface* canvas = color.a > 0 && color.a < 1 ? Canvas() : nullptr;
    const Uint32 format = canvas ? canvas->format->format : 0;
    if (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) {
        const SDL_Rect whole{0, 0, canvas->w, canvas->h};
        SDL_Rect visible;
        SDL_Rect area;
        if (SDL_IntersectRect(&target, &clip, &visible) && SDL_IntersectRect(&visible, &whole, &area)) {
            // What is queued must reach the pixels first.
            SDL_RenderFlush(renderer);
            BlendFill(*canvas, area, color);
        }
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderFillRect(renderer, &target);
}

SDL_Surface* Painter::Canvas() const {
    if (!inSoftware || SDL_GetRenderTarget(renderer) != nullptr) return nullptr;
    if (surfaceCanvas) return surfaceCanvas;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

void Painter::PaintPicture(const Item& item) {
    SDL_SetTextureBlendMode(item.texture,
                            item.opaque && item.command.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    Tint(item.texture, item.command.color);
    SDL_RenderCopy(renderer, item.texture, &item.source, &item.target);
}

void Painter::PaintGlyph(const Item& item) {
    // Looked up again: the atlas starts over when it fills, which a later glyph of the same frame may have made it do.
    const GlyphAtlas::Glyph& glyph = atlas.Get(item.command.face, item.command.character, GlyphPixels(item.command));
    Tint(atlas.Sheet(), item.command.color);
    SDL_RenderCopy(renderer, atlas.Sheet(), &glyph.source, &item.target);
}

void Painter::ForgetTextures() {
    DropBase();
    textures.Forget();
    atlas.Forget();
    known = false;
}

std::size_t Painter::ItemHash::operator()(const Item* item) const {
    const ui::DrawCommand& command = item->command;
    std::size_t seed = std::hash<const void*>{}(item->texture);
    for (const float value : {command.target.x, command.target.y, command.target.width, command.target.height,
                              command.color.r, command.color.g, command.color.b, command.color.a}) {
        Combine(seed, value);
    }
    Combine(seed, command.character);
    return seed;
}

bool Painter::SameItem::operator()(const Item* a, const Item* b) const {
    return a->texture == b->texture && a->command == b->command;
}

}  // namespace gorvane::sdl
