#include "platform/ui/text_layout.h"

#include <cmath>
#include <optional>
#include <span>

#include "platform/base/unicode.h"

namespace gorvane::ui {
namespace {

/// The part of the em square that lies above the baseline.
constexpr float kAscent = 0.88f;
constexpr float kSpriteAdvance = 1.3f;
constexpr float kTolerance = 0.01f;
constexpr char32_t kEllipsis = U'…';

struct Line {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;
    /// Without a closing mark that hangs past the end of the line.
    float width = 0;
};

bool IsSpace(const PlacedGlyph& glyph) {
    return glyph.styled.character == ' ';
}

/// A Japanese comma, full stop or closing bracket may hang past the end of a line rather than take the character
/// before it down to the next, which would split a word or a name.
bool Hangs(const PlacedGlyph& glyph) {
    return std::u32string_view(U"、。，．」』）】").find(glyph.styled.character) != std::u32string_view::npos;
}

/// Of a Latin script, as English is written; a sprite is none.
bool IsLatin(const PlacedGlyph& glyph) {
    const char32_t c = glyph.styled.character;
    return glyph.styled.sprite == 0 && c > ' ' && c <= U'\u024F';
}

class Typesetter {
public:
    Typesetter(const TextStyle& textStyle, Vec2 textBox, Typefaces& fonts)
        : style(textStyle), box(textBox), typefaces(fonts) {}

    void Break(const StyledText& text, float shrink) {
        shrunkTo = shrink;
        lines.clear();
        cutAWord = false;
        std::vector<PlacedGlyph> paragraph;
        for (StyledCharacter c : text.characters) {
            c.size *= shrink;
            if (c.character == '\n') {
                BreakParagraph(paragraph, c.size);
                paragraph.clear();
            } else if (c.character == kEllipsis && !paragraph.empty() && IsLatin(paragraph.back())) {
                const std::vector<PlacedGlyph> dots = FullStopsFor({.styled = c});
                paragraph.insert(paragraph.end(), dots.begin(), dots.end());
            } else {
                paragraph.push_back({.styled = c, .advance = Advance(c)});
            }
        }
        if (!paragraph.empty()) BreakParagraph(paragraph, 0);
    }

    /// The half-leading above the first line and below the last may stick out: it holds no ink.
    bool Fits() const {
        const Vec2 size = Extent(lines);
        return size.x <= box.x + kTolerance && size.y - Slack() <= box.y + kTolerance;
    }
    bool FitsWithEveryWordWhole() const { return Fits() && !cutAWord; }

    TextLayout Finish() {
        if (style.overflow == Overflow::Ellipsis) CutWithEllipsis();
        TextLayout layout;
        layout.size = Extent(lines);
        layout.overflows = !Fits();
        layout.shrink = shrunkTo;
        Place(layout);
        return layout;
    }

private:
    float Advance(const StyledCharacter& c) const {
        return c.size * (c.sprite ? kSpriteAdvance : typefaces.Advance(style.face, c.character)) + style.letterSpacing;
    }
    float HeightOf(const Line& line) const { return line.fontSize * style.lineSpacing; }
    float Slack() const { return lines.empty() ? 0 : HeightOf(lines.front()) - lines.front().fontSize; }

    Vec2 Extent(std::span<const Line> some) const {
        Vec2 size;
        for (const Line& line : some) size = {std::max(size.x, line.width), size.y + HeightOf(line)};
        return size;
    }

    static float WidthOf(std::span<const PlacedGlyph> glyphs) {
        float width = 0;
        for (const PlacedGlyph& glyph : glyphs) width += glyph.advance;
        return width;
    }

    void AddLine(std::span<const PlacedGlyph> glyphs, float sizeWhenEmpty) {
        Line line{{glyphs.begin(), glyphs.end()}, glyphs.empty() ? sizeWhenEmpty : 0, WidthOf(glyphs)};
        if (style.wrap && line.width > box.x + kTolerance && !glyphs.empty() && Hangs(glyphs.back()) &&
            line.width - glyphs.back().advance <= box.x + kTolerance) {
            line.width -= glyphs.back().advance;
        }
        for (const PlacedGlyph& glyph : glyphs) line.fontSize = std::max(line.fontSize, glyph.styled.size);
        lines.push_back(std::move(line));
    }

    void BreakParagraph(std::span<const PlacedGlyph> glyphs, float sizeWhenEmpty) {
        if (!style.wrap || WidthOf(glyphs) <= box.x + kTolerance) return AddLine(glyphs, sizeWhenEmpty);

        std::u32string characters;
        for (const PlacedGlyph& glyph : glyphs) characters += glyph.styled.character;
        const std::vector<bool> mayBegin = unicode::LineBreakOpportunities(characters);
        std::vector<std::size_t> starts;
        for (std::size_t start = 0; start < glyphs.size();) {
            starts.push_back(start);
            start = NextLineStart(glyphs, mayBegin, start);
            if (start < glyphs.size() && !mayBegin[start]) cutAWord = true;
        }
        if (starts.size() > 1) starts.back() = LastLineStart(glyphs, mayBegin, starts.end()[-2], starts.back());
        starts.push_back(glyphs.size());
        for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
            std::size_t end = starts[i + 1];
            while (end > starts[i] + 1 && IsSpace(glyphs[end - 1])) --end;
            AddLine(glyphs.subspan(starts[i], end - starts[i]), sizeWhenEmpty);
        }
    }

    /// Whether the glyph and the one before it are of one run marked as unbreakable.
    static bool Joined(std::span<const PlacedGlyph> glyphs, std::size_t i) {
        return glyphs[i].styled.noBreak && glyphs[i - 1].styled.noBreak;
    }

    static bool MayBreakBefore(std::span<const PlacedGlyph> glyphs, const std::vector<bool>& mayBegin, std::size_t i) {
        return mayBegin[i] && !Joined(glyphs, i);
    }

    /// A paragraph does not end on a word alone: the last line takes the word before it, as long as the line above
    /// keeps two words and the last line still fits.
    std::size_t LastLineStart(std::span<const PlacedGlyph> glyphs, const std::vector<bool>& mayBegin, std::size_t above,
                              std::size_t last) const {
        std::size_t end = glyphs.size();
        while (end > last + 1 && IsSpace(glyphs[end - 1])) --end;
        for (std::size_t i = last + 1; i < end; ++i) {
            if (MayBreakBefore(glyphs, mayBegin, i)) return last;
        }
        const auto afterSpace = [&](std::size_t i) {
            return IsSpace(glyphs[i - 1]) && MayBreakBefore(glyphs, mayBegin, i);
        };
        std::size_t word = last - 1;
        while (word > above && !afterSpace(word)) --word;
        if (word == above || WidthOf(glyphs.subspan(word, end - word)) > box.x + kTolerance) return last;
        // What is taken must be one word, its parts joined by hyphens at most: Japanese may break between any two
        // characters, and a space in it, as a name in Latin letters brings, does not make what follows a word.
        for (std::size_t i = word + 1; i < last; ++i) {
            if (MayBreakBefore(glyphs, mayBegin, i) && glyphs[i - 1].styled.character != '-') return last;
        }
        for (std::size_t i = word - 1; i > above; --i) {
            if (afterSpace(i)) return word;
        }
        return last;
    }

    /// Where the word that begins at `begin` ends, its parts joined by hyphens.
    static std::size_t EndOfHyphenedWord(std::span<const PlacedGlyph> glyphs, const std::vector<bool>& mayBegin,
                                         std::size_t begin) {
        std::size_t end = begin + 1;
        while (end < glyphs.size() && !IsSpace(glyphs[end]) &&
               !(MayBreakBefore(glyphs, mayBegin, end) && glyphs[end - 1].styled.character != '-')) {
            ++end;
        }
        return end;
    }

    /// The last opportunity that fits, but a word joined by hyphens, as many names are, goes whole to the next line
    /// when a space before it allows and the word fits a line. A word longer than the line is cut, unless it is
    /// marked as unbreakable.
    std::size_t NextLineStart(std::span<const PlacedGlyph> glyphs, const std::vector<bool>& mayBegin,
                              std::size_t start) const {
        float width = glyphs[start].advance;
        std::size_t opportunity = start;
        std::size_t afterSpace = start;
        for (std::size_t i = start + 1; i < glyphs.size(); ++i) {
            if (MayBreakBefore(glyphs, mayBegin, i)) {
                opportunity = i;
                if (IsSpace(glyphs[i - 1])) afterSpace = i;
            }
            width += glyphs[i].advance;
            if (width <= box.x + kTolerance || IsSpace(glyphs[i])) continue;
            const bool restFits = width - glyphs[i].advance <= box.x + kTolerance;
            if (Hangs(glyphs[i]) && restFits && (i + 1 == glyphs.size() || MayBreakBefore(glyphs, mayBegin, i + 1))) {
                return i + 1;
            }
            if (opportunity > start && glyphs[opportunity - 1].styled.character == '-' && afterSpace > start) {
                const std::size_t end = EndOfHyphenedWord(glyphs, mayBegin, afterSpace);
                if (end > opportunity && WidthOf(glyphs.subspan(afterSpace, end - afterSpace)) <= box.x + kTolerance)
                    return afterSpace;
            }
            if (opportunity > start) return opportunity;
            if (!Joined(glyphs, i)) return i;
        }
        return glyphs.size();
    }

    std::size_t LinesThatFit(std::span<const Line> some) const {
        std::size_t count = 1;
        float height = HeightOf(some[0]) - Slack();
        while (count < some.size() && (height += HeightOf(some[count])) <= box.y + kTolerance) ++count;
        return count;
    }

    void CutWithEllipsis() {
        if (lines.empty()) return;
        const std::size_t kept = LinesThatFit(lines);
        for (std::size_t i = 0; i < kept; ++i) {
            const bool continues = i + 1 == kept && kept < lines.size();
            if (continues || lines[i].width > box.x + kTolerance) EndWithEllipsis(lines[i]);
        }
        lines.resize(kept);
    }

    /// The text face sets its ellipsis at mid-height, as Japanese wants it; English trails off in three full stops,
    /// which sit on the line.
    std::vector<PlacedGlyph> FullStopsFor(const PlacedGlyph& before) const {
        PlacedGlyph stop = before;
        stop.styled.character = '.';
        stop.styled.sprite = 0;
        stop.advance = Advance(stop.styled);
        return {stop, stop, stop};
    }

    /// The dots that end a cut line take the script of what they follow.
    std::vector<PlacedGlyph> DotsAfter(const PlacedGlyph& last) const {
        std::vector<PlacedGlyph> dots = FullStopsFor(last);
        if (!IsLatin(last)) {
            dots.resize(1);
            dots.front().styled.character = kEllipsis;
            dots.front().advance = Advance(dots.front().styled);
        }
        return dots;
    }

    void EndWithEllipsis(Line& line) const {
        if (line.glyphs.empty()) return;
        // A mark that hung past the end is counted again, since the dots take its place.
        line.width = WidthOf(line.glyphs);
        std::vector<PlacedGlyph> dots = DotsAfter(line.glyphs.back());
        while (line.glyphs.size() > 1 && line.width + WidthOf(dots) > box.x) {
            line.width -= line.glyphs.back().advance;
            line.glyphs.pop_back();
            dots = DotsAfter(line.glyphs.back());
        }
        if (line.width + WidthOf(dots) > box.x) {
            line.width = 0;
            line.glyphs.clear();
        }
        line.width += WidthOf(dots);
        line.glyphs.insert(line.glyphs.end(), dots.begin(), dots.end());
    }

    void Place(TextLayout& layout) const {
        const auto lead = [](float room, float used, float align) {
            return std::isfinite(room) ? (room - used) * align : 0;
        };
        float top = lead(box.y, Extent(lines).y, style.align.y);
        for (const Line& line : lines) {
            const auto align = line.glyphs.empty() ? std::nullopt : line.glyphs.front().styled.align;
            Vec2 pen{lead(box.x, line.width, align.value_or(style.align.x)),
                     top + (HeightOf(line) - line.fontSize) / 2 + line.fontSize * kAscent};
            for (const PlacedGlyph& glyph : line.glyphs) {
                layout.glyphs.push_back({glyph.styled, pen, glyph.advance});
                pen.x += glyph.advance;
            }
            top += HeightOf(line);
        }
    }

    const TextStyle& style;
    Vec2 box;
    Typefaces& typefaces;
    std::vector<Line> lines;
    bool cutAWord = false;
    float shrunkTo = 1;
};

}  // namespace

TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 box, Typefaces& typefaces) {
    StyledText text = ParseMarkup(markup, style.size);
    Typesetter typesetter(style, box, typefaces);
    // A smaller text reads better than a word cut in two; a word too long even at the smallest size is cut at the
    // largest size that fits.
    typesetter.Break(text, 1);
    float largestThatFits = typesetter.Fits() ? style.size : 0;
    float size = style.size;
    while (style.minSize > 0 && size - 1 >= style.minSize && !typesetter.FitsWithEveryWordWhole()) {
        typesetter.Break(text, --size / style.size);
        if (largestThatFits == 0 && typesetter.Fits()) largestThatFits = size;
    }
    if (!typesetter.FitsWithEveryWordWhole() && largestThatFits > size) {
        typesetter.Break(text, largestThatFits / style.size);
    }
    TextLayout layout = typesetter.Finish();
    layout.sprites = std::move(text.sprites);
    return layout;
}

}  // namespace gorvane::ui
