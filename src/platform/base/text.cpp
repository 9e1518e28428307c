/*
 * Trims, splits, joins, replaces, parses and formats text. Letter case is folded for ASCII alone,
 * which leaves the bytes of other UTF-8 characters as they are. `Trim`, `Split` and `FileStem`
 * return views into the caller's text, which must outlive them, while the replacing and joining
 * functions build new strings.
 */
#include "platform/base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/unicode.h"

namespace gorvane {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no plus sign, so one is dropped here; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters fail as an overflow does: "12px" is no number.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    // `text` follows `rest` only once the character taken proves to be white space, so the first
    // other character stays.
    for (std::string_view rest = text; !rest.empty() && unicode::IsWhiteSpace(unicode::TakeFirst(rest));) text = rest;
    for (std::string_view rest = text; !rest.empty() && unicode::IsWhiteSpace(unicode::TakeLast(rest));) text = rest;
    return text;
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b". An empty separator gives the whole text as
// one piece.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) joined += separator;
        joined += piece;
    }
    return joined;
}

// Inserted text is not searched again: replacing "aa" by "b" turns "aaa" into "ba".
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ReplaceEach(std::string_view text, std::span<const std::pair<std::string, std::string>> replacements) {
    std::string result;
    while (!text.empty()) {
        // The first match in list order wins, so a longer key must come before its own prefix:
        // behind "a", "ab" is never reached.
        const auto found = std::ranges::find_if(replacements, [text](const auto& replacement) {
            return !replacement.first.empty() && text.starts_with(replacement.first);
        });
        if (found == replacements.end()) {
            result += text.front();
            text.remove_prefix(1);
        } else {
            result += found->second;
            text.remove_prefix(found->first.size());
        }
    }
    return result;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = Parse<float>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view FileStem(std::string_view path) {
    // With no slash, `npos` + 1 wraps to 0 and nothing is removed.
    path.remove_prefix(path.find_last_of("/\\") + 1);
    return path.substr(0, path.rfind('.'));
}

std::string WithThousands(int value) {
    std::string digits = std::to_string(value);
    const int signLength = value < 0 ? 1 : 0;
    // Stopping at the sign keeps a comma from following it: -123456 gets one at 4, giving
    // "-123,456", and none at 1.
    for (int at = static_cast<int>(digits.size()) - 3; at > signLength; at -= 3) digits.insert(at, ",");
    return digits;
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string result;
    for (std::size_t open; (open = pattern.find('{')) != pattern.npos;) {
        result += pattern.substr(0, open);
        pattern.remove_prefix(open + 1);
        const std::size_t close = pattern.find('}');
        const int index = close == pattern.npos ? -1 : ParseInt(pattern.substr(0, close)).value_or(-1);
        if (index >= 0 && index < std::ssize(values)) {
            result += values.begin()[index];
            pattern.remove_prefix(close + 1);
        } else {
            // Only the brace is copied and the scan resumes right behind it, so "{{0}" still fills
            // its inner placeholder.
            result += '{';
        }
    }
    return result.append(pattern);
}

}  // namespace gorvane
