#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <array>

#include <SDL_image.h>

#include "platform/base/log.h"

namespace gorvane::sdl {
namespace {

constexpr std::size_t kBudgetBytes = std::size_t{48} << 20;
/// One backdrop would push out dozens of small pictures, so anything this large goes as soon as it is off the screen.
constexpr std::size_t kLargeBytes = std::size_t{3} << 20;

std::size_t BytesOf(const TextureCache::Entry& entry) {
    return std::size_t{4} * entry.size.x * entry.size.y;
}

/// Colours are weighted by their alpha, so that transparent pixels leave no fringe.
std::uint32_t Average(const std::array<std::uint32_t, 4>& pixels) {
    std::uint32_t alpha = 0;
    for (const std::uint32_t pixel : pixels) alpha += pixel >> 24;
    std::uint32_t result = alpha / 4 << 24;
    for (int shift = 0; shift < 24 && alpha > 0; shift += 8) {
        std::uint32_t sum = 0;
        for (const std::uint32_t pixel : pixels) sum += (pixel >> shift & 0xFF) * (pixel >> 24);
        result |= sum / alpha << shift;
    }
    return result;
}

Surface Halved(const SDL_Surface& full) {
    Surface half(SDL_CreateRGBSurfaceWithFormat(0, full.w / 2, full.h / 2, 32, full.format->format));
    for (int y = 0; half && y < half->h; ++y) {
        const std::uint32_t* upper = PixelRow(full, 2 * y);
        const std::uint32_t* lower = PixelRow(full, 2 * y + 1);
        std::uint32_t* out = PixelRow(*half, y);
        for (int x = 0; x < half->w; ++x, upper += 2, lower += 2)
            out[x] = Average({upper[0], upper[1], lower[0], lower[1]});
    }
    return half;
}

}  // namespace

const TextureCache::Entry& TextureCache::Get(const ui::Picture& picture, int halvings) {
    const auto [found, added] = entries.try_emplace({&picture, halvings});
    if (added) found->second = Decode(picture, halvings);
    found->second.lastFrame = frame;
    return found->second;
}

TextureCache::Entry TextureCache::Decode(const ui::Picture& picture, int halvings) const {
    Entry entry;
    Surface surface(IMG_Load(picture.file.c_str()));
    if (surface) {
        entry.opaque = surface->format->BytesPerPixel == 3 && !SDL_HasColorKey(surface.get());
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    for (; surface && halvings > 0 && std::min(surface->w, surface->h) > 1; --halvings) surface = Halved(*surface);
    if (surface) {
        const Uint32 format = entry.opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
        entry.texture.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h));
    }
    if (!entry.texture) {
        log::Error("[Picture] {}: {}", picture.file.string(), SDL_GetError());
        return entry;
    }
    SDL_UpdateTexture(entry.texture.get(), nullptr, surface->pixels, surface->pitch);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    entry.size = {surface->w, surface->h};
    return entry;
}

void TextureCache::EndFrame() {
    std::erase_if(entries, [&](const auto& pair) {
        return pair.second.lastFrame != frame && BytesOf(pair.second) >= kLargeBytes;
    });
    std::size_t bytes = 0;
    for (const auto& [key, entry] : entries) bytes += BytesOf(entry);
    while (bytes > kBudgetBytes) {
        const auto oldest =
            std::ranges::min_element(entries, {}, [](const auto& pair) { return pair.second.lastFrame; });
        if (oldest->second.lastFrame == frame) break;
        bytes -= BytesOf(oldest->second);
        entries.erase(oldest);
    }
    ++frame;
}

bool CanDecode(const Path& picture) {
    return Surface(IMG_Load(picture.c_str())) != nullptr;
}

}  // namespace gorvane::sdl
