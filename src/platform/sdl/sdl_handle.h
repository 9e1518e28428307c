#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace gorvane::sdl {

template <auto Free>
struct Deleter {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};

template <class T, auto Free>
using Handle = std::unique_ptr<T, Deleter<Free>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

/// Of a surface with 32 bits to a pixel.
inline Uint32* PixelRow(const SDL_Surface& surface, int y) {
    return static_cast<Uint32*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch / 4;
}

/// For what the game cannot run without: throws `what`, with SDL's reason.
inline void Require(bool succeeded, const std::string& what) {
    if (!succeeded) throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace gorvane::sdl
