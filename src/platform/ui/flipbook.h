#pragma once

#include "platform/ui/image.h"

namespace gorvane::ui {

/// A frame animation of the pictures "<frames>_0", "<frames>_1" and so on, on game time. It starts when it is made,
/// and shows nothing once it has ended unless it loops.
class Flipbook : public Image {
public:
    void Play(std::string_view newFrames);
    float Duration() const { return static_cast<float>(count) / rate; }

protected:
    bool Apply(const Attribute& attribute) override;
    void Draw(const Brush& brush) override;

private:
    std::string frames;
    int count = 1;
    float rate = 24;
    bool loop = false;
    double startTime = 0;
};

}  // namespace gorvane::ui
