#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/text.h"

/// How the map and the dungeon tell a battle whom to field: "3_busho1001" is enemy 3 and officer 1001.
namespace gorvane {

inline constexpr std::string_view kOfficerPiece = "busho";
inline constexpr std::string_view kPieceSeparator = "_";

inline std::string OfficerPiece(int charaId) {
    return fmt::format("{}{}", kOfficerPiece, charaId);
}

/// An id below 1 stands for nobody, and is left out.
inline std::string OfficerList(const std::vector<int>& charaIds) {
    std::vector<std::string> pieces;
    for (const int id : charaIds) {
        if (id > 0) pieces.push_back(OfficerPiece(id));
    }
    return Join(pieces, kPieceSeparator);
}

}  // namespace gorvane
