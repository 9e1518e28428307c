#pragma once

#include "platform/ui/node.h"

namespace gorvane::ui {

/// A still picture of the screen. It keeps the frame's draw list, not its pixels, so text stays sharp when enlarged.
class Snapshot : public Node {
public:
    /// Shows the part `area` of a frame, stretched over this node.
    void Set(DrawList frameList, const Rect& area) {
        list = std::move(frameList);
        source = area;
    }

protected:
    void Draw(const Brush& brush) override {
        brush.Fill(LocalRect(), {0, 0, 0, 1});
        brush.Replay(list, source, LocalRect());
    }

private:
    DrawList list;
    Rect source;
};

}  // namespace gorvane::ui
