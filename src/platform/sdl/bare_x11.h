#pragma once

struct SDL_Window;

namespace gorvane::sdl {

/// On an X display with no window manager nobody carries out the request for a full-screen window, so that the window
/// would keep its first size while the game paints for the whole display. There a full-screen window covers its display
/// itself; anywhere else this does nothing.
void CoverDisplayWithoutWindowManager(SDL_Window* window);

}  // namespace gorvane::sdl
