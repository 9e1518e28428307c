/*
 * Runs one back-to-front walk for three jobs: drawing, finding the node under a point and listing
 * nodes with their places. Which of `list` and `placed` is set decides the job. A child with an
 * order above 0 is put aside in `raised`, along with the space it was met in, and visited once the
 * ordinary nodes are done.
 */
#include "platform/ui/tree_walk.h"

namespace gorvane::ui {
namespace {

/// How far a node may draw outside its frame (a shadow, a name plate) before it risks being culled too soon.
constexpr float kOverhang = 120;

}  // namespace

void TreeWalk::Draw(Node& root, const Space& space, DrawList& list) {
    TreeWalk(&list, {}).Walk(root, space);
}

Node* TreeWalk::Hit(Node& root, const Space& space, Vec2 point) {
    TreeWalk walk(nullptr, point);
    walk.Walk(root, space);
    return walk.hit;
}

std::vector<TreeWalk::Placed> TreeWalk::Place(Node& root, const Space& space) {
    std::vector<Placed> nodes;
    TreeWalk(nullptr, {}, &nodes).Walk(root, space);
    return nodes;
}

void TreeWalk::Walk(Node& root, const Space& space) {
    if (root.shown) Visit(root, space);
    while (!raised.empty()) {
        // Among equal orders the first one found goes first.
        const auto lowest = std::ranges::min_element(raised, {}, [](const Raised& entry) { return entry.node->order; });
        // Copied and erased before the visit, which may itself add to `raised`.
        Raised next = *lowest;
        raised.erase(lowest);
        // A raised node escapes the clipping of its ancestors but keeps the rest of their space.
        next.space.clip = space.clip;
        Visit(*next.node, next.space);
    }
}

void TreeWalk::Visit(Node& node, const Space& parents) {
    const Space space = node.SpaceWithin(parents);
    const Rect area = space.ToScreen(node.LocalRect());
    const bool seen = list || placed;
    // Returning here skips the whole subtree. A hit test ignores transparency.
    if (seen ? space.tint.a <= 0 : !node.pointerEnabled) return;
    if (placed) {
        placed->push_back({&node, area, space.clip});
    } else if (!node.LocalRect().Empty() && !area.Grown(kOverhang * space.scale).Overlaps(space.clip)) {
        // The children are culled too, wherever they lie. A node with an empty frame is exempt.
        return;
    } else if (list) {
        node.Draw(Brush(*list, space));
    } else if ((node.blocksPointer || node.TakesPointer()) && area.Contains(point) && space.clip.Contains(point)) {
        // Later nodes lie in front, so the last match stands.
        hit = &node;
    }
    if (node.children.empty()) return;

    node.PlaceChildren();
    Space inner = node.SpaceOfChildren(space);
    if (node.clips) inner.clip = inner.clip.Intersection(Snapped(area));
    for (const auto& child : node.children) {
        if (!child->shown) continue;
        if (child->order > 0) {
            raised.push_back({child.get(), inner});
        } else {
            Visit(*child, inner);
        }
    }
    // Raised descendants are still waiting at this point and end up above this drawing.
    if (list) node.DrawOverChildren(Brush(*list, space));
}

}  // namespace gorvane::ui
