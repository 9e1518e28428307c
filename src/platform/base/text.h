#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace gorvane {

/// Without white space at either end, the ideographic space included.
std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

/// The pieces between separators, empty ones kept. They view `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Replaces each word by its own text in one pass, so that what a replacement brings, such as a name that a player
/// wrote, is never searched for the words itself. Where two words begin at the same place, the first listed wins.
std::string ReplaceEach(std::string_view text, std::span<const std::pair<std::string, std::string>> replacements);
/// Turns the two characters backslash and n, as tables write a line break, into one.
inline std::string WithLineBreaks(std::string_view text) {
    return ReplaceAll(text, "\\n", "\n");
}

/// Makes a text that a player wrote, such as a hero's name, safe to put into markup: it is drawn as it stands.
/// An invisible word joiner after each "<" keeps it from opening a tag.
inline std::string Literal(std::string_view text) {
    return ReplaceAll(text, "<", "<\u2060");
}

/// Case is folded for ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// An optional sign and decimal digits, white space around them allowed.
std::optional<int> ParseInt(std::string_view text);
/// A finite decimal number with "." as its point, whatever the locale.
std::optional<float> ParseFloat(std::string_view text);

/// "Images/Ally/hero.png" gives "hero". Both kinds of slash separate folders.
std::string_view FileStem(std::string_view path);
/// 1234567 gives "1,234,567".
std::string WithThousands(int value);

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

/// Fills "{0}", "{1}"... of a pattern that comes from a table. Values are never read as patterns themselves,
/// and a placeholder without a value stays as it is.
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FillPlaceholders(pattern, {fmt::format("{}", values)...});
}

}  // namespace gorvane
