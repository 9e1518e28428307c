/*
 * Paints draw lists into a surface in memory and reads the result back as single pixels or a PNG.
 * Paint makes the canvas on first use and again when the size changes. PixelAt and SavePng read
 * that canvas, so a Paint must come before them, also after ForgetPictures.
 */
#include "platform/sdl/offscreen.h"

#include <png.h>

#include "platform/base/numbers.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/painter.h"

namespace gorvane::sdl {
namespace {

// The members' order matters: the renderer draws into the surface and the painter through the
// renderer, so each is made after what it uses and destroyed before it.
struct Canvas {
    Canvas(Vec2 pixels, Fonts& fonts)
        : size(pixels),
          surface(
              SDL_CreateRGBSurfaceWithFormat(0, RoundToInt(size.x), RoundToInt(size.y), 32, SDL_PIXELFORMAT_XRGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          painter(renderer.get(), fonts, true, surface.get()) {
        Require(renderer != nullptr, "Cannot draw off the screen");
    }

    Vec2 size;
    Surface surface;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Painter painter;
};

}  // namespace

// The canvas's painter refers to the fonts, so they are declared first and outlive it.
struct Offscreen::State {
    Fonts fonts{ProgramFolder() / "fonts"};
    std::unique_ptr<Canvas> canvas;
};

Offscreen::Offscreen() : state(std::make_unique<State>()) {}

Offscreen::~Offscreen() = default;

ui::Typefaces& Offscreen::Typefaces() {
    return state->fonts;
}

void Offscreen::Paint(const ui::DrawList& list, Vec2 size) {
    auto& canvas = state->canvas;
    if (!canvas || canvas->size != size) canvas = std::make_unique<Canvas>(size, state->fonts);
    canvas->painter.Paint(list);
    // Queued drawing must reach the surface, whose pixels SavePng reads directly.
    SDL_RenderFlush(canvas->renderer.get());
}

ui::Color Offscreen::PixelAt(Vec2 point) const {
    const SDL_Rect pixel{FloorToInt(point.x), FloorToInt(point.y), 1, 1};
    Uint8 rgb[4] = {};
    SDL_RenderSetClipRect(state->canvas->renderer.get(), nullptr);
    SDL_RenderReadPixels(state->canvas->renderer.get(), &pixel, SDL_PIXELFORMAT_RGB24, rgb, sizeof rgb);
    const auto channel = [&](int i) { return static_cast<float>(rgb[i]) / 255; };
    return {channel(0), channel(1), channel(2), 1};
}

// SDL_image always compresses hard, which takes most of a second for a whole screen.
void Offscreen::SavePng(const Path& file) const {
    const Surface rgb(SDL_ConvertSurfaceFormat(state->canvas->surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    Require(rgb != nullptr, "Cannot write " + file.string());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = rgb->w;
    image.height = rgb->h;
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The stride counts components, which are single bytes in this format, so the surface's pitch
    // fits as it is.
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgb->pixels, rgb->pitch, nullptr)) {
        throw IoError(file.string() + ": " + image.message);
    }
}

void Offscreen::ForgetPictures() {
    // The painter's cached textures go with the canvas; the fonts stay.
    state->canvas.reset();
}

bool Offscreen::CanDecode(const Path& picture) {
    return sdl::CanDecode(picture);
}

}  // namespace gorvane::sdl
