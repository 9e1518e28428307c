#pragma once

#include <memory>

#include "platform/base/file_system.h"
#include "platform/ui/draw_list.h"

namespace gorvane::sdl {

/// The desktop's fonts and drawing with no window, through SDL's software renderer.
class Offscreen {
public:
    Offscreen();
    ~Offscreen();

    ui::Typefaces& Typefaces();
    void Paint(const ui::DrawList& list, Vec2 size);
    /// Of what was last painted.
    ui::Color PixelAt(Vec2 point) const;
    void SavePng(const Path& file) const;
    /// To be called before the pictures that were drawn are destroyed.
    void ForgetPictures();

    static bool CanDecode(const Path& picture);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace gorvane::sdl
