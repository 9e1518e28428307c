#pragma once

#include "platform/ui/stage.h"

namespace gorvane::testing {

/// The visible nodes that lie, wholly or in part, outside the screen or the box of the nearest ancestor that clips,
/// and those in a list that no scrolling brings into its viewport. A list's rows are not held to its viewport along
/// the way it scrolls, nor the world under a camera, nor a picture larger than all it can be seen in.
std::vector<std::string> NodesOutOfSight(ui::Stage& stage);

}  // namespace gorvane::testing
