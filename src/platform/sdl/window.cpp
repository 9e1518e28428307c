#include "platform/sdl/window.h"

#include <SDL_image.h>

#include "platform/base/numbers.h"

namespace gorvane::sdl {
namespace {

constexpr Cell kFirstSize{1280, 720};

SDL_Window* OpenWindow(const std::string& title) {
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "No display");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("No display: the game needs a graphical desktop");
    }
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstSize.x, kFirstSize.y,
                         SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    Require(window != nullptr, "Cannot open a window");
    return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    Require(renderer != nullptr, "Cannot draw in the window");
    return renderer;
}

}  // namespace

Window::Window(const std::string& title, const Path& icon, Fonts& fonts)
    : window(OpenWindow(title)), renderer(OpenRenderer(window.get())), painter(renderer.get(), fonts) {
    if (const Surface picture{IMG_Load(icon.c_str())}) SDL_SetWindowIcon(window.get(), picture.get());
}

Vec2 Window::Size() const {
    Cell size;
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size.Centre();
}

Vec2 Window::NativeSize() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(0, &mode);
    return Cell{mode.w, mode.h}.Centre();
}

float Window::PixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(window.get(), &points, nullptr);
    return points > 0 ? Size().x / static_cast<float>(points) : 1;
}

WindowMode Window::Mode() const {
    const Uint32 flags = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (flags == 0) return WindowMode::Windowed;
    return flags == SDL_WINDOW_FULLSCREEN_DESKTOP ? WindowMode::FullscreenWindow : WindowMode::ExclusiveFullscreen;
}

void Window::EnterFullscreenWindow() {
    SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::EnterWindow(Vec2 size) {
    SDL_SetWindowFullscreen(window.get(), 0);
    SDL_RestoreWindow(window.get());
    SDL_SetWindowSize(window.get(), RoundToInt(size.x), RoundToInt(size.y));
    SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool Window::IsWatched() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) == 0;
}

void Window::Present(const ui::DrawList& list) {
    painter.Paint(list);
    SDL_RenderPresent(renderer.get());
    damaged = false;
}

void Window::Notice(const SDL_Event& event) {
    if (event.type == SDL_RENDER_DEVICE_RESET) {
        painter.ForgetTextures();
        damaged = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        const int what = event.window.event;
        damaged = damaged || what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED;
    }
}

}  // namespace gorvane::sdl
