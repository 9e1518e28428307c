/*
 * Reads the text of a layout attribute as numbers, a colour, edges or a position in a word list. A
 * value that does not fit ends in Reject, whose exception names the attribute, its text and what
 * was expected.
 */
#include "platform/ui/attribute.h"

#include <fmt/format.h>

#include "platform/base/text.h"

namespace gorvane::ui {

void Attribute::Reject(std::string_view expected) const {
    throw LayoutError(fmt::format("{}=\"{}\": expected {}", name, value, expected));
}

float Attribute::Number() const {
    const auto number = ParseFloat(value);
    // Reject does not return, so the value is present below.
    if (!number) Reject("a number");
    return *number;
}

int Attribute::Integer() const {
    const auto number = ParseInt(value);
    if (!number) Reject("a whole number");
    return *number;
}

Color Attribute::Colour() const {
    const auto color = ParseColor(value);
    if (!color) Reject("a colour");
    return *color;
}

std::vector<float> Attribute::Numbers() const {
    std::vector<float> numbers;
    const std::string spaced = ReplaceAll(value, ",", " ");
    for (const std::string_view word : Split(spaced, " ")) {
        // "1, 2" becomes two blanks in a row, which yield an empty word.
        if (word.empty()) continue;
        const auto number = ParseFloat(word);
        if (!number) Reject("numbers");
        numbers.push_back(*number);
    }
    return numbers;
}

Vec2 Attribute::Pair() const {
    const std::vector<float> n = Numbers();
    if (n.size() != 1 && n.size() != 2) Reject("one or two numbers");
    return {n.front(), n.back()};
}

Insets Attribute::Edges() const {
    const std::vector<float> n = Numbers();
    if (n.size() != 1 && n.size() != 2 && n.size() != 4) Reject("one, two or four numbers");
    // Indices wrap round the count, which the check above keeps from being 0: "4 8" gives left 4,
    // top 8, right 4, bottom 8.
    return {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

int Attribute::OneOf(std::initializer_list<std::string_view> words) const {
    const auto* found = std::ranges::find(words, value);
    if (found == words.end()) Reject(fmt::format("one of {}", fmt::join(words, ", ")));
    return static_cast<int>(found - words.begin());
}

}  // namespace gorvane::ui
