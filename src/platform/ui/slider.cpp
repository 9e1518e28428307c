/*
 * Sets a value from where a press or drag lies across the width; drawing then places the fill and
 * the handle by it.
 */
#include "platform/ui/slider.h"

#include "platform/base/numbers.h"
#include "platform/ui/image.h"

namespace gorvane::ui {

void Slider::SetValue(float newValue) {
    value = Clamp01(newValue);
}

void Slider::Draw(const Brush& /*brush*/) {
    TryFind<Image>("fill")->SetFill(value);
    TryFind("handle")->SetOffset({LocalRect().width * value, 0});
}

void Slider::HandlePointer(const PointerEvent& event) {
    if (event.kind != PointerEvent::Kind::Down && event.kind != PointerEvent::Kind::Drag) return;
    SetValue(event.position.x / Size().x);
    // A copy is called, so a handler may replace itself.
    if (const auto handler = onDrag) handler(value);
}

}  // namespace gorvane::ui
