// Rich text: read, set in every style, and made literal.

#include <algorithm>
#include <cstdlib>

#include "fuzz.h"
#include "platform/base/text.h"
#include "platform/ui/text_layout.h"
#include "support/folders.h"

namespace gorvane::testing {

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const Path& table : FilesIn(SourceFolder() / "data/Localization", ".csv")) {
        const std::string text = FileSystem().Read(table);
        // Each row is a seed of its own, which keeps the inputs short. The rows are views into
        // text, which must live through the loop.
        for (const std::string_view row : Split(text, "\n")) seeds.push_back(WithLineBreaks(row));
    }
    return seeds;
}

void Fuzz(std::string_view input) {
    static sdl::Offscreen offscreen;
    using enum ui::Overflow;
    for (const ui::Overflow overflow : {Visible, Ellipsis}) {
        const ui::TextStyle style{.minSize = 28, .overflow = overflow};
        // The width comes from the input's length, 0 to 299, so that narrow and empty boxes occur
        // and a failing input fails again in the same box: 650 bytes give a width of 50.
        const Vec2 box{static_cast<float>(input.size() % 300), 90};
        const ui::TextLayout layout = ui::LayOutText(input, style, box, offscreen.Typefaces());
        for (const ui::PlacedGlyph& glyph : layout.glyphs) {
            // A source end may equal the input's size, as it lies one past the last byte. The
            // pen's length is not finite if either coordinate is NaN or infinite, so one test
            // covers both.
            const bool sound = glyph.styled.sourceEnd <= input.size() && glyph.styled.sprite <= layout.sprites.size() &&
                               std::isfinite(glyph.pen.Length());
            if (!sound) std::abort();
        }
    }

    // In a literal text no tag is obeyed, so none goes missing.
    if (std::ranges::count(ui::StripMarkup(Literal(input)), '<') != std::ranges::count(input, '<')) std::abort();
}

}  // namespace gorvane::testing
