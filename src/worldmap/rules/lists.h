#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/text.h"

namespace gorvane {

/// The addresses of the rows that pass a test, in their order.
template <class Rows, class Test>
auto RowsWhere(Rows& rows, Test test) {
    std::vector<decltype(&*rows.begin())> passed;
    for (auto& row : rows) {
        if (test(row)) passed.push_back(&row);
    }
    return passed;
}

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

inline bool Mentions(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

/// The trimmed pieces between separators, without the empty ones.
inline std::vector<std::string> Entries(std::string_view text, std::string_view separator) {
    std::vector<std::string> entries;
    for (const std::string_view piece : Split(text, separator)) {
        if (!IsBlank(piece)) entries.emplace_back(Trim(piece));
    }
    return entries;
}

}  // namespace gorvane
