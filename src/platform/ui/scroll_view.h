#pragma once

#include "platform/ui/node.h"

namespace gorvane::ui {

/// A window onto its first child, which is usually "auto" along the axis. The wheel and dragging scroll it too.
class ScrollView : public Node {
public:
    ScrollView() { ClipChildren(); }

    Ref<> Content() const { return Child(0); }
    Axis ScrollAxis() const { return axis; }
    float ViewLength() { return Along(axis, Size()); }

    /// Units scrolled from the start, always within 0..MaxScroll().
    float Scroll() { return std::clamp(scroll, 0.0f, MaxScroll()); }
    void SetScroll(float units);
    float MaxScroll();

protected:
    bool Apply(const Attribute& attribute) override;
    Space SpaceOfChildren(Space own) override;
    void DrawOverChildren(const Brush& brush) override;
    bool TakesPointer() const override { return true; }
    void HandlePointer(const PointerEvent& event) override;

private:
    float ThumbLength();
    float ThumbStart();

    Axis axis = Axis::Vertical;
    float scroll = 0;
    /// The press that is dragging went down on the bar.
    bool barHeld = false;
    /// How far along the thumb the bar was pressed.
    float barGrip = 0;
    Color barColor = kClear;
};

}  // namespace gorvane::ui
