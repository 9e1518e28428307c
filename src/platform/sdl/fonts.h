#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include <SDL_ttf.h>

#include "platform/base/file_system.h"
#include "platform/sdl/sdl_handle.h"
#include "platform/ui/typefaces.h"

namespace gorvane::sdl {

/// The two faces, "text.ttf" and "heading.ttf". A character that neither has is drawn as a box.
class Fonts : public ui::Typefaces {
public:
    struct Bitmap {
        /// White, with the coverage as alpha; null for a blank.
        Surface surface;
        /// Of its top left corner, from the pen.
        SDL_Point offset;
    };

    /// Throws when a face cannot be opened.
    explicit Fonts(const Path& folder);

    float Advance(ui::Face face, char32_t character) override;
    Bitmap Rasterise(ui::Face face, char32_t character, int pixelSize);

private:
    struct Library {
        Library() { Require(TTF_Init() == 0, "Cannot start the font library"); }
        ~Library() { TTF_Quit(); }
    };
    struct Font {
        Handle<TTF_Font, TTF_CloseFont> handle;
        int size = 0;
        std::unordered_map<char32_t, float> advances;
    };

    /// The font, set to that size, that draws the character; which may have to become another.
    TTF_Font* Choose(ui::Face face, char32_t& character, int size);

    Library library;
    /// The faces' files, read whole: from memory a glyph costs a third of what it does from the disk, and a file
    /// rewritten while the game runs, as by a new install, leaves these as they were.
    std::array<std::string, 2> files;
    std::array<Font, 2> fonts;
};

}  // namespace gorvane::sdl
