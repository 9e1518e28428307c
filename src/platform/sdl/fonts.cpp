#include "platform/sdl/fonts.h"

#include <optional>
#include <utility>

#include "platform/base/numbers.h"

namespace gorvane::sdl {
namespace {

/// Advances are measured once, at a size where rounding no longer matters, so layout is the same on every screen.
constexpr int kMeasuringSize = 2048;
constexpr char32_t kMissingCharacter = U'□';
/// The heading face has no bold weight, and its hairlines fade on a dark panel; they get this much of an em more.
constexpr float kHeadingExtraStroke = 0.028f;

struct Metrics {
    int left = 0;
    int right = 0;
    int advance = 0;
};

Metrics MetricsOf(TTF_Font* font, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, character, &metrics.left, &metrics.right, nullptr, nullptr, &metrics.advance);
    return metrics;
}

/// A Japanese face sets the single quotes in a cell as wide as a kana, with the ink to one side, which leaves a wide
/// gap beside each quotation in English. They are set in the apostrophe's cell instead: the closing quote as the
/// apostrophe sits, the opening one as its mirror.
struct QuoteCell {
    int advance = 0;
    /// How far its ink moves.
    int shift = 0;
};

std::optional<QuoteCell> SetAsApostrophe(TTF_Font* font, char32_t character) {
    if (character != U'‘' && character != U'’') return std::nullopt;
    const Metrics apostrophe = MetricsOf(font, U'\'');
    const Metrics quote = MetricsOf(font, character);
    if (quote.advance <= apostrophe.advance) return std::nullopt;
    const int left =
        character == U'’' ? apostrophe.left : apostrophe.advance - apostrophe.left - (quote.right - quote.left);
    return QuoteCell{apostrophe.advance, left - quote.left};
}

/// Smears the coverage to the right and, half as far, downward.
Surface Thickened(const SDL_Surface& thin, float pixels) {
    const int reach = static_cast<int>(std::ceil(pixels));
    Surface thick(SDL_CreateRGBSurfaceWithFormat(0, thin.w + reach, thin.h, 32, SDL_PIXELFORMAT_ARGB8888));
    const auto coverage = [&](int x, int y) {
        return x >= 0 && x < thin.w && y >= 0 ? static_cast<float>(PixelRow(thin, y)[x] >> 24) : 0;
    };
    for (int y = 0; thick && y < thick->h; ++y) {
        for (int x = 0; x < thick->w; ++x) {
            float sum = coverage(x, y);
            for (int step = 0; step < reach; ++step) {
                const auto gone = static_cast<float>(step);
                sum += coverage(x - step - 1, y) * Clamp01(pixels - gone);
                sum += coverage(x, y - step - 1) * Clamp01(pixels / 2 - gone);
            }
            PixelRow(*thick, y)[x] = static_cast<Uint32>(std::min(sum, 255.0f)) << 24 | 0xFFFFFF;
        }
    }
    return thick;
}

}  // namespace

Fonts::Fonts(const Path& folder) {
    const std::array paths{folder / "text.ttf", folder / "heading.ttf"};
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        const std::string failure = "Cannot open the font " + paths[i].string();
        try {
            files[i] = FileSystem().Read(paths[i]);
        } catch (const IoError& error) {
            throw std::runtime_error("Cannot open the font " + std::string(error.what()));
        }
        // SDL would only say that some size is wrong.
        if (files[i].empty()) throw std::runtime_error(failure + ": the file is empty");
        SDL_RWops* stream = SDL_RWFromConstMem(files[i].data(), static_cast<int>(files[i].size()));
        fonts[i].handle.reset(stream ? TTF_OpenFontRW(stream, 1, fonts[i].size = kMeasuringSize) : nullptr);
        Require(fonts[i].handle != nullptr, failure);
        TTF_SetFontHinting(fonts[i].handle.get(), TTF_HINTING_NONE);
    }
}

TTF_Font* Fonts::Choose(ui::Face face, char32_t& character, int size) {
    const auto has = [&](const Font& font) { return TTF_GlyphIsProvided32(font.handle.get(), character) != 0; };
    const auto index = static_cast<std::size_t>(face);
    Font& font = fonts[has(fonts[index]) ? index : 1 - index];
    if (!has(font)) character = kMissingCharacter;
    if (std::exchange(font.size, size) != size) TTF_SetFontSize(font.handle.get(), size);
    return font.handle.get();
}

float Fonts::Advance(ui::Face face, char32_t character) {
    const auto [entry, added] = fonts[static_cast<std::size_t>(face)].advances.try_emplace(character);
    if (added) {
        TTF_Font* font = Choose(face, character, kMeasuringSize);
        const std::optional<QuoteCell> quote = SetAsApostrophe(font, character);
        const int advance = quote ? quote->advance : MetricsOf(font, character).advance;
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

Fonts::Bitmap Fonts::Rasterise(ui::Face face, char32_t character, int pixelSize) {
    TTF_Font* font = Choose(face, character, pixelSize);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    Surface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (surface && face == ui::Face::Heading) {
        surface = Thickened(*surface, kHeadingExtraStroke * static_cast<float>(pixelSize));
    }
    const int shift = SetAsApostrophe(font, character).value_or(QuoteCell{}).shift;
    return {std::move(surface), {std::min(left, 0) + shift, -std::max(top, TTF_FontAscent(font))}};
}

}  // namespace gorvane::sdl
