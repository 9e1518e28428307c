/*
 * Picks a numbered picture from the stage's time on each draw and leaves the drawing to the image
 * class. Nothing advances between draws: the frame follows from the start time and the rate alone.
 */
#include "platform/ui/flipbook.h"

#include "platform/base/numbers.h"
#include "platform/ui/stage.h"

namespace gorvane::ui {

void Flipbook::Play(std::string_view newFrames) {
    frames = newFrames;
    if (OwnStage()) startTime = OwnStage()->time;
}

bool Flipbook::Apply(const Attribute& a) {
    // clang-format off
    if (a.Is("frames")) Play(Existing(a, "_0"));
    else if (a.Is("count")) count = a.Integer();
    else if (a.Is("rate")) rate = std::max(a.Number(), 0.01f);
    else if (a.Is("loop")) loop = a.Flag();
    else return Image::Apply(a);
    // clang-format on
    return true;
}

void Flipbook::Draw(const Brush& brush) {
    // At rate 24, half a second after the start gives index 12.
    const int index = FloorToInt((OwnStage()->time - startTime) * rate);
    if (frames.empty() || (!loop && index >= count)) return;
    SetPicture(frames + "_" + std::to_string(Wrap(index, count)));
    Image::Draw(brush);
}

}  // namespace gorvane::ui
