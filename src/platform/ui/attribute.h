#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/ui/color.h"

namespace gorvane::ui {

struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const { return Rect::At(rect.Origin() + Vec2{left, top}, rect.Size() - Total()); }
};

/// One attribute of a layout element. Each reading throws `LayoutError` when the value is not of that kind.
struct Attribute {
    std::string name;
    std::string value;
    /// The state or language it holds in, as in `lit.color` or `en.size`; empty for always.
    std::string variant = {};

    bool Is(std::string_view wanted) const { return name == wanted; }

    float Number() const;
    int Integer() const;
    bool Flag() const { return OneOf({"false", "true"}) == 1; }
    Color Colour() const;
    /// Separated by blanks or commas.
    std::vector<float> Numbers() const;
    /// "both" or "x y".
    Vec2 Pair() const;
    /// "all", "horizontal vertical" or "left top right bottom".
    Insets Edges() const;
    /// The position of the value among the words.
    int OneOf(std::initializer_list<std::string_view> words) const;
    /// An enumerator, given the words in the enumeration's order.
    template <class Enum>
    Enum Choice(std::initializer_list<std::string_view> words) const {
        return static_cast<Enum>(OneOf(words));
    }
    /// 0, 0.5 or 1, given the words for the start, the middle and the end.
    float Alignment(std::initializer_list<std::string_view> words) const {
        return 0.5f * static_cast<float>(OneOf(words));
    }

    [[noreturn]] void Reject(std::string_view expected) const;
};

}  // namespace gorvane::ui
