#pragma once

#include <algorithm>

namespace gorvane {

/// The first of `rows` whose `field` equals `key`, or null: `FindRow(allies, &AllyData::chara_id, id)`.
template <class Rows, class Field, class Key>
auto* FindRow(Rows& rows, Field field, const Key& key) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.*field == key; });
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace gorvane
