#pragma once

#include "platform/ui/node.h"

namespace gorvane::ui {

/// An orthographic view of a world whose y points up. Its children live in that world: one with anchor="center"
/// stands at the origin until `Put` moves it, and is sized as if a world unit were `unit` wide.
class Camera : public Node {
public:
    Camera() { ClipChildren(); }

    /// The world point in the middle of the view.
    void LookAt(Vec2 point) { target = point; }
    Vec2 Target() const { return target; }
    /// Half the view's height, in world units. Until it is set, the world is drawn at its own size.
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }

    void Put(const Ref<>& child, Vec2 point) const { child->SetOffset(point * Vec2{unit, -unit}); }

protected:
    bool Apply(const Attribute& attribute) override;
    Space SpaceOfChildren(Space own) override;

private:
    Vec2 target;
    float unit = 1;
    float orthographicSize = 0;
};

}  // namespace gorvane::ui
