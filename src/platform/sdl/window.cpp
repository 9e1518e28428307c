#include "platform/sdl/window.h"

#include <algorithm>
#include <cstring>

#include <SDL_image.h>

#include "platform/base/numbers.h"
#include "platform/sdl/bare_x11.h"

namespace gorvane::sdl {
namespace {

constexpr Cell kFirstSize{1280, 720};
/// The layouts are made to fit down to this size; below it a dragged window edge stops.
constexpr Cell kSmallestSize{320, 180};

void StartVideo() {
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "No display");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("No display: the game needs a graphical desktop");
    }
}

/// Whether the renderer is OpenGL played by the processor, for want of a graphics card.
bool IsEmulated(SDL_Renderer* renderer) {
    constexpr unsigned kGlRenderer = 0x1F01;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (!std::string_view(info.name).starts_with("opengl")) return false;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(kGlRenderer) : nullptr;
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

}  // namespace

Window::Window(const std::string& title, const Path& icon, Fonts& fonts) : painter(Open(title), fonts, false) {
    SDL_RendererInfo info{};
    inSoftware = SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (const Surface picture{IMG_Load(icon.c_str())}) SDL_SetWindowIcon(window.get(), picture.get());
    SDL_ShowWindow(window.get());
    CoverDisplayWithoutWindowManager(window.get());
}

SDL_Renderer* Window::Open(const std::string& title) {
    StartVideo();
    const auto create = [&](Uint32 rendererFlags) {
        renderer.reset();
        window.reset(SDL_CreateWindow(
            title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstSize.x, kFirstSize.y,
            SDL_WINDOW_HIDDEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        Require(window != nullptr, "Cannot open a window");
        renderer.reset(SDL_CreateRenderer(window.get(), -1, rendererFlags));
        Require(renderer != nullptr, "Cannot draw in the window");
    };
    create(SDL_RENDERER_PRESENTVSYNC);

    // Copying rows of pixels costs a tenth of running a shader for each. Only X11 can show them without OpenGL.
    const bool onX11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    if (onX11 && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && IsEmulated(renderer.get())) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        create(SDL_RENDERER_SOFTWARE);
    }
    return renderer.get();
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
    CoverDisplayWithoutWindowManager(window.get());
}

void Window::EnterWindow(Vec2 size) {
    SDL_SetWindowFullscreen(window.get(), 0);
    // Only a window out of full screen passes its smallest size on to the window manager, which keeps to it in full
    // screen too: on a display smaller still, the display's size.
    SDL_DisplayMode display{.w = kSmallestSize.x, .h = kSmallestSize.y};
    SDL_GetDesktopDisplayMode(std::max(SDL_GetWindowDisplayIndex(window.get()), 0), &display);
    SDL_SetWindowMinimumSize(window.get(), std::min(display.w, kSmallestSize.x), std::min(display.h, kSmallestSize.y));
    SDL_RestoreWindow(window.get());
    SDL_SetWindowSize(window.get(), RoundToInt(size.x), RoundToInt(size.y));
    SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool Window::IsWatched() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) == 0;
}

void Window::Present(const ui::DrawList& list) {
    if (!inSoftware) {
        painter.Paint(list);
        SDL_RenderPresent(renderer.get());
    } else {
        // The window's own pixels keep the last frame, so only what changed is painted and handed to the display.
        if (damaged) painter.Invalidate();
        const std::vector<SDL_Rect>& changed = painter.Repaint(list);
        SDL_RenderFlush(renderer.get());
        SDL_UpdateWindowSurfaceRects(window.get(), changed.data(), static_cast<int>(changed.size()));
    }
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
