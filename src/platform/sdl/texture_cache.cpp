#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <array>
#include <span>
#include <thread>
#include <utility>

#include <SDL_image.h>

#include "platform/base/log.h"

namespace gorvane::sdl {
namespace {

constexpr std::size_t kBudgetBytes = std::size_t{48} << 20;
/// One backdrop would push out dozens of small pictures, so anything this large goes as soon as it is off the screen.
constexpr std::size_t kLargeBytes = 3'500'000;
/// A backdrop's worth: uploading every expected picture in one frame would make it as slow as the one it spares.
constexpr std::size_t kAheadBytesPerFrame = std::size_t{4} * 1920 * 1080;

/// What it holds now: the picture as uploaded and its stretched copies.
std::size_t BytesOf(const TextureCache::Entry& entry) {
    std::size_t pixels = static_cast<std::size_t>(entry.size.x) * entry.size.y;
    for (const TextureCache::Stretch& stretch : entry.stretched)
        pixels += std::size_t{1} * stretch.size.x * stretch.size.y;
    return 4 * pixels;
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

/// Several times faster than SDL's general conversion, for the one format that every JPEG arrives in.
Surface WidenedFromRgb(const SDL_Surface& rgb) {
    Surface wide(SDL_CreateRGBSurfaceWithFormat(0, rgb.w, rgb.h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; wide && y < rgb.h; ++y) {
        const Uint8* in = static_cast<const Uint8*>(rgb.pixels) + y * rgb.pitch;
        for (Uint32& out : std::span(PixelRow(*wide, y), rgb.w)) {
            out = 0xFF000000 | in[0] << 16 | in[1] << 8 | in[2];
            in += 3;
        }
    }
    return wide;
}

using Pixels = TextureCache::Pixels;

/// Touches nothing shared, so it may run on any thread.
Pixels Decode(const Path& file, int halvings) {
    Surface surface(IMG_Load(file.c_str()));
    const bool opaque = surface && surface->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get());
    if (opaque) {
        surface = WidenedFromRgb(*surface);
    } else if (surface) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    for (; surface && halvings > 0 && std::min(surface->w, surface->h) > 1; --halvings) surface = Halved(*surface);
    std::string failure = surface ? "" : SDL_GetError();
    return {std::move(surface), opaque, std::move(failure)};
}

/// SDL keeps what a thread of ours leaves behind, such as the reason for a failure, until that thread lets it go.
/// When no thread could be had, the decoding runs on the caller's, whose belongings stay. It is handed a copy of the
/// file name: at quit the pictures go before the display, which waits for its decoders.
Pixels DecodeAside(const Path& file, int halvings, std::thread::id caller) {
    Pixels pixels = Decode(file, halvings);
    if (std::this_thread::get_id() != caller) SDL_TLSCleanup();
    return pixels;
}

/// At its own size, as its file gives it, before any halving; nothing when that size is not known.
std::size_t FullSizeBytesOf(const ui::Picture& picture) {
    return picture.size ? 4 * static_cast<std::size_t>(picture.size->x * picture.size->y) : 0;
}

/// Whether its pixels are ready to upload.
bool Decoded(const TextureCache::Entry& entry) {
    return entry.decoding.valid() && entry.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

/// Whether its pixels are still on their way.
bool StillDecoding(const TextureCache::Entry& entry) {
    return entry.decoding.valid() && !Decoded(entry);
}

/// Whether a picture of that many bytes may be uploaded in a frame that has uploaded `uploaded` already: a backdrop's
/// worth a frame, and always the first.
bool FitsThisFrame(std::size_t uploaded, std::size_t bytes) {
    return uploaded == 0 || uploaded + bytes <= kAheadBytesPerFrame;
}

void Upload(SDL_Renderer* renderer, const Pixels& pixels, TextureCache::Entry& entry) {
    const SDL_Surface& surface = *pixels.surface;
    const Uint32 format = pixels.opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
    entry.texture.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h));
    entry.opaque = pixels.opaque;
    entry.size = {surface.w, surface.h};
    SDL_UpdateTexture(entry.texture.get(), nullptr, surface.pixels, surface.pitch);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* target, bool awaitsEveryPicture)
    : renderer(target), awaitsAll(awaitsEveryPicture) {
    // Or the first decoders would race to do it.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
}

void TextureCache::StartDecoding(const Key& key, Entry& entry) {
    entry.decoding = std::async(DecodeAside, key.first->file, key.second, std::this_thread::get_id());
    ++decodings;
}

void TextureCache::Expect(const std::vector<const ui::Picture*>& pictures) {
    for (auto& [key, entry] : entries) entry.expected = false;
    std::size_t bytes = 0;
    for (const ui::Picture* picture : pictures) {
        if (!picture->size) continue;
        // The scene that comes must not push out the whole of the one that is still on the screen.
        bytes += FullSizeBytesOf(*picture);
        if (bytes > kBudgetBytes / 2) break;
        const Key key{picture, 0};
        const auto [place, added] = entries.try_emplace(key);
        if (added) StartDecoding(key, place->second);
        place->second.expected = true;
    }
}

void TextureCache::BeginFrame(const std::vector<Wanted>& wanted) {
    std::vector<std::pair<const Key, Entry>*> awaited;
    for (const auto& [key, late] : wanted) {
        const auto [place, added] = entries.try_emplace(key);
        place->second.lastFrame = frame;
        place->second.expected = false;
        if (added) StartDecoding(key, place->second);
        if (!late || awaitsAll) awaited.push_back(&*place);
    }
    std::size_t uploaded = 0;
    for (auto* const place : awaited) uploaded += Finish(place->first, place->second);
    // Those that may come late, a backdrop's worth a frame like those expected, so that two that arrive together
    // do not make one frame twice as slow. A decoding that found no thread of its own is deferred, and runs now.
    for (auto& [key, entry] : entries) {
        const bool fits = FitsThisFrame(uploaded, FullSizeBytesOf(*key.first));
        if (entry.lastFrame == frame && fits && Decoded(entry)) uploaded += Finish(key, entry);
    }
    // Ahead of need, the backdrops first.
    for (const bool large : {true, false}) {
        for (auto& [key, entry] : entries) {
            const std::size_t bytes = FullSizeBytesOf(*key.first);
            const bool fits = FitsThisFrame(uploaded, bytes);
            if (entry.expected && (bytes >= kLargeBytes) == large && fits && Decoded(entry))
                uploaded += Finish(key, entry);
        }
    }
}

bool TextureCache::Decoding() const {
    return std::ranges::any_of(entries, [](const auto& pair) { return pair.second.decoding.valid(); });
}

std::size_t TextureCache::Finish(const Key& key, Entry& entry) {
    if (!entry.decoding.valid()) return 0;
    const Pixels pixels = entry.decoding.get();
    if (pixels.surface) Upload(renderer, pixels, entry);
    if (entry.texture) return BytesOf(entry);
    log::Error("[Picture] {}: {}", key.first->file.string(), pixels.surface ? SDL_GetError() : pixels.failure);
    return 0;
}

TextureCache::Stretch* TextureCache::Reusable(Entry& entry, const SDL_Rect& source, SDL_Point size) {
    const auto exact = [&](const Stretch& stretch) {
        return SDL_RectEquals(&source, &stretch.from) && stretch.size.x == size.x && stretch.size.y == size.y;
    };
    if (const auto found = std::ranges::find_if(entry.stretched, exact); found != entry.stretched.end()) return &*found;

    // Snapping to whole pixels makes a moving picture now a pixel wider, now narrower: a copy a pixel larger serves
    // it, cut. One still that size a frame later has come to rest, and is stretched to its own size while there is
    // room for another copy.
    const auto larger = [&](const Stretch& stretch) {
        const auto fits = [](int have, int need) { return have == need || have == need + 1; };
        return SDL_RectEquals(&source, &stretch.from) && fits(stretch.size.x, size.x) && fits(stretch.size.y, size.y);
    };
    const auto found = std::ranges::find_if(entry.stretched, larger);
    if (found == entry.stretched.end()) return nullptr;
    const bool roomForMore = entry.stretched.size() < kMostStretches;
    if (roomForMore && found->cutFrame == frame - 1) return nullptr;
    found->cutFrame = frame;
    if (roomForMore) lastCut = frame;
    return &*found;
}

SDL_Texture* TextureCache::Stretched(Entry& entry, const SDL_Rect& source, SDL_Point size) {
    if (Stretch* kept = Reusable(entry, source, size)) {
        kept->lastFrame = frame;
        return kept->texture.get();
    }

    if (entry.stretched.size() >= kMostStretches) {
        // A copy drawn in this frame is already handed out.
        const auto oldest = std::ranges::min_element(entry.stretched, {}, &Stretch::lastFrame);
        if (oldest->lastFrame == frame) return nullptr;
        entry.stretched.erase(oldest);
    }
    const Uint32 format = entry.opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
    Texture texture(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(entry.texture.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(entry.texture.get(), 255);
    SDL_SetRenderTarget(renderer, texture.get());
    SDL_RenderCopy(renderer, entry.texture.get(), &source, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    entry.stretched.push_back({std::move(texture), source, size, frame, std::nullopt});
    return entry.stretched.back().texture.get();
}

void TextureCache::EndFrame() {
    // Dropping a picture still being decoded would wait for its decoder.
    const auto keeps = [&](const Entry& entry) {
        return entry.lastFrame == frame || entry.expected || StillDecoding(entry);
    };
    // Pixels that nothing wants any more are not worth uploading.
    std::erase_if(entries, [&](const auto& pair) {
        return !keeps(pair.second) && (BytesOf(pair.second) >= kLargeBytes || pair.second.decoding.valid());
    });
    for (auto& [key, entry] : entries) {
        std::erase_if(entry.stretched, [&](const Stretch& stretch) { return stretch.lastFrame + 1 < frame; });
    }
    std::size_t bytes = 0;
    for (const auto& [key, entry] : entries) bytes += BytesOf(entry);
    while (bytes > kBudgetBytes) {
        const auto oldest = std::ranges::min_element(
            entries, {}, [&](const auto& pair) { return keeps(pair.second) ? frame : pair.second.lastFrame; });
        if (keeps(oldest->second)) break;
        bytes -= BytesOf(oldest->second);
        entries.erase(oldest);
    }
    ++frame;
}

bool CanDecode(const Path& picture) {
    return Surface(IMG_Load(picture.c_str())) != nullptr;
}

}  // namespace gorvane::sdl
