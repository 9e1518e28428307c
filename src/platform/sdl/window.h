#pragma once

#include "platform/host.h"
#include "platform/sdl/painter.h"

namespace gorvane::sdl {

class Window : public Display {
public:
    /// Throws when there is no display.
    Window(const std::string& title, const Path& icon, Fonts& fonts);

    Vec2 Size() const override;
    Vec2 NativeSize() const override;
    WindowMode Mode() const override;
    void EnterFullscreenWindow() override;
    void EnterWindow(Vec2 size) override;
    bool IsWatched() const override;
    bool IsDamaged() const override { return damaged || painter.Unfinished(); }
    void Present(const ui::DrawList& list) override;
    void Expect(const std::vector<const ui::Picture*>& pictures) override { painter.Expect(pictures); }
    bool IsPreparing() const override { return painter.Decoding(); }
    bool CanDecode(const Path& picture) override { return sdl::CanDecode(picture); }

    void Notice(const SDL_Event& event);
    /// More than 1 on a high-density display, where events come in larger units than pixels.
    float PixelsPerPoint() const;

private:
    SDL_Renderer* Open(const std::string& title);

    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Painter painter;
    bool damaged = true;
    /// Painting into the window's own pixels, with no graphics card.
    bool inSoftware = false;
};

}  // namespace gorvane::sdl
