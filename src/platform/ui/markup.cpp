/*
 * Splits markup into characters that each carry their own size, colour, alignment and end position
 * in the source. The reader consumes the text from the front; tags push or pop values on one stack
 * per tag name, and Append stamps the innermost values on each character. Whatever is not a valid
 * tag remains as ordinary text.
 */
#include "platform/ui/markup.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/base/unicode.h"

namespace gorvane::ui {
namespace {

constexpr char32_t kWordJoiner = U'\u2060';
// Takes the place of a sprite among the characters, so that it is laid out like one.
constexpr char32_t kObjectReplacement = U'\uFFFC';
// In bytes, with both brackets. The limit also keeps the search short for a '<' that is never
// closed.
constexpr std::size_t kMaxTagLength = 96;
constexpr std::size_t kMaxSprites = 1000;

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseAlignment(std::string_view value) {
    if (value == "left") return 0;
    if (value == "center") return 0.5f;
    return value == "right" ? std::optional(1.0f) : std::nullopt;
}

/// "28", "80%", "+4" or "-4".
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool percent = value.ends_with('%');
    auto size = ParseFloat(value.substr(0, value.size() - (percent ? 1 : 0)));
    if (!size) return std::nullopt;
    if (percent) *size = *size * baseSize / 100;
    // A sign makes the size relative, for percentages too. With a base of 20, "80%" gives 16, "+4"
    // gives 24 and "+10%" gives 22.
    if (value.starts_with('+') || value.starts_with('-')) *size += baseSize;
    return std::clamp(*size, 0.0f, kMaxTextSize);
}

/// The values of the open tags of one name, innermost last.
template <class T>
class TagStack {
public:
    // A value that could not be parsed opens nothing, and the false answer leaves the tag in the
    // text as written.
    bool Open(std::optional<T> value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }
    // True even with nothing open, so a stray closing tag disappears instead of being shown.
    bool Close() {
        if (!values.empty()) values.pop_back();
        return true;
    }
    std::optional<T> Top() const { return values.empty() ? std::nullopt : std::optional(values.back()); }

private:
    std::vector<T> values;
};

class MarkupReader {
public:
    MarkupReader(std::string_view markup, float size) : length(markup.size()), rest(markup), baseSize(size) {}

    StyledText Read() && {
        text.characters.reserve(rest.size());
        while (!rest.empty()) {
            // If no tag is taken, `rest` is unchanged and the '<' is read below as a character.
            if (rest.front() == '<' && TakeTag()) continue;
            const char32_t c = unicode::TakeFirst(rest);
            // A tab becomes a space. Other control characters are dropped, except the line break.
            if (c == '\t') Append(' ');
            if (c == '\n' || (c != kWordJoiner && !unicode::IsControl(c))) Append(c);
        }
        return std::move(text);
    }

private:
    bool TakeTag() {
        const std::string_view before = rest;
        const std::size_t close = rest.substr(0, kMaxTagLength).find('>');
        if (close == std::string_view::npos) return false;
        // Moved on before the tag is obeyed, because a sprite's end position is worked out from
        // what remains and must lie behind the '>'. A refused tag puts `rest` back.
        rest.remove_prefix(close + 1);
        if (Obey(before.substr(1, close - 1))) return true;
        rest = before;
        return false;
    }

    bool Obey(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1));
        if (name == "color") return colors.Open(ParseColor(value));
        if (name == "size") return sizes.Open(ParseSize(value, baseSize));
        if (name == "align") return alignments.Open(ParseAlignment(value));
        if (tag == "nobr") return noBreaks.Open(true);
        if (tag == "/color") return colors.Close();
        if (tag == "/size") return sizes.Close();
        if (tag == "/align") return alignments.Close();
        if (tag == "/nobr") return noBreaks.Close();
        // The name becomes part of a resource path, hence no slash or dot. Past the limit the tag
        // stays as text.
        if (name != "sprite name" || value.find_first_of("/.") != value.npos || text.sprites.size() == kMaxSprites) {
            return false;
        }
        text.sprites.emplace_back(value);
        // The size after adding is the sprite's number counted from 1, which leaves 0 for
        // characters without one.
        Append(kObjectReplacement).sprite = static_cast<std::uint16_t>(text.sprites.size());
        return true;
    }

    // The end position counts the source bytes consumed so far, tags included: in "a<size=30>b"
    // the a ends at 1 and the b at 11. The reference holds until the next Append.
    StyledCharacter& Append(char32_t c) {
        return text.characters.emplace_back(
            StyledCharacter{.character = c,
                            .size = sizes.Top().value_or(baseSize),
                            .color = colors.Top(),
                            .align = alignments.Top(),
                            .noBreak = noBreaks.Top().has_value(),
                            .sourceEnd = static_cast<std::uint32_t>(length - rest.size())});
    }

    std::size_t length;
    std::string_view rest;
    float baseSize;
    StyledText text;
    TagStack<Color> colors;
    TagStack<float> sizes;
    TagStack<float> alignments;
    TagStack<bool> noBreaks;
};

}  // namespace

StyledText ParseMarkup(std::string_view markup, float baseSize) {
    return MarkupReader(markup, baseSize).Read();
}

std::string StripMarkup(std::string_view markup) {
    std::u32string plain;
    // The base size does not matter here, as the sizes are thrown away.
    for (const StyledCharacter& c : ParseMarkup(markup, 1).characters) {
        if (c.sprite == 0) plain += c.character;
    }
    return unicode::Encode(plain);
}

}  // namespace gorvane::ui
