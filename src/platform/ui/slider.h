#pragma once

#include "platform/ui/node.h"

namespace gorvane::ui {

/// A value from 0 to 1 that the pointer drags. It fills its image "fill" and moves its child "handle".
class Slider : public Node {
public:
    /// Does not call the handler.
    void SetValue(float newValue);
    float Value() const { return value; }
    void OnDrag(std::function<void(float)> handler) { onDrag = std::move(handler); }

protected:
    void Draw(const Brush& brush) override;
    bool TakesPointer() const override { return true; }
    void HandlePointer(const PointerEvent& event) override;

private:
    float value = 0;
    std::function<void(float)> onDrag;
};

}  // namespace gorvane::ui
