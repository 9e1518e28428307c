#pragma once

#include <memory>
#include <string_view>

namespace gorvane::ui {

class Node;

/// Whether a layout may use this tag without a template.
bool IsNodeKind(std::string_view tag);
std::shared_ptr<Node> MakeNode(std::string_view kind);

}  // namespace gorvane::ui
