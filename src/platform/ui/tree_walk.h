#pragma once

#include "platform/ui/node.h"

namespace gorvane::ui {

/// Goes through the nodes of one layer that can be seen, back to front, laying them out on the way.
class TreeWalk {
public:
    static void Draw(Node& root, const Space& space, DrawList& list);
    /// The frontmost node at a point of the screen that takes or blocks the pointer.
    static Node* Hit(Node& root, const Space& space, Vec2 point);

    /// A node that could be seen, where it lies on the screen and the box that cuts it: the screen's, or that of
    /// the nearest ancestor that clips.
    struct Placed {
        Node* node;
        Rect area;
        Rect clip;
    };
    /// Every node that is shown and not wholly transparent, however far out of sight, in the order drawn.
    static std::vector<Placed> Place(Node& root, const Space& space);

private:
    struct Raised {
        Node* node;
        Space space;
    };

    TreeWalk(DrawList* drawList, Vec2 screenPoint, std::vector<Placed>* placedNodes = nullptr)
        : list(drawList), point(screenPoint), placed(placedNodes) {}
    void Walk(Node& root, const Space& space);
    void Visit(Node& node, const Space& parents);

    /// Null while looking for a hit.
    DrawList* list;
    Vec2 point;
    /// Not null while placing every node, without drawing or looking for a hit.
    std::vector<Placed>* placed;
    Node* hit = nullptr;
    std::vector<Raised> raised;
};

}  // namespace gorvane::ui
