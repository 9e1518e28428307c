#pragma once

#include "platform/ui/node.h"

namespace gorvane::ui {

/// Goes through the nodes of one layer that can be seen, back to front, laying them out on the way.
class TreeWalk {
public:
    static void Draw(Node& root, const Space& space, DrawList& list);
    /// The frontmost node at a point of the screen that takes or blocks the pointer.
    static Node* Hit(Node& root, const Space& space, Vec2 point);

private:
    struct Raised {
        Node* node;
        Space space;
    };

    TreeWalk(DrawList* drawList, Vec2 screenPoint) : list(drawList), point(screenPoint) {}
    void Walk(Node& root, const Space& space);
    void Visit(Node& node, const Space& parents);

    /// Null while looking for a hit.
    DrawList* list;
    Vec2 point;
    Node* hit = nullptr;
    std::vector<Raised> raised;
};

}  // namespace gorvane::ui
