#pragma once

#include <string>

namespace gorvane {

/// An item's effect text as markup, in which a line too long for its label wraps between two effects, never inside
/// one.
std::string WithEntriesUnbroken(std::string effects);

}  // namespace gorvane
