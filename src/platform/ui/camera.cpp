#include "platform/ui/camera.h"

namespace gorvane::ui {

bool Camera::Apply(const Attribute& a) {
    // clang-format off
    if (a.Is("unit")) unit = std::max(a.Number(), 0.01f);
    else if (a.Is("orthographicSize")) orthographicSize = a.Number();
    else return Node::Apply(a);
    // clang-format on
    return true;
}

Space Camera::SpaceOfChildren(Space own) {
    const Vec2 middle = LocalRect().Centre();
    const Vec2 middleOnScreen = own.ToScreen(middle);
    if (orthographicSize > 0) own.scale *= middle.y / (orthographicSize * unit);
    const Vec2 origin = middleOnScreen - (middle + target * Vec2{unit, -unit}) * own.scale;
    // On whole pixels the world moves as one, and a gliding camera comes to rest.
    own.origin = {std::round(origin.x), std::round(origin.y)};
    return own;
}

}  // namespace gorvane::ui
