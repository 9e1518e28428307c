#pragma once

#include <unordered_map>

#include "platform/sdl/dirty_region.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/texture_cache.h"
#include "platform/ui/draw_list.h"

namespace gorvane::sdl {

/// Plays draw lists on an SDL renderer.
class Painter {
public:
    /// With `awaitsEveryPicture`, no picture comes late (see `TextureCache`). A software renderer made for a surface
    /// names it as `canvas`, as one made for a window paints on the window's.
    Painter(SDL_Renderer* target, Fonts& fonts, bool awaitsEveryPicture, SDL_Surface* canvas = nullptr);

    /// Paints the whole frame.
    void Paint(const ui::DrawList& list);
    void Expect(const std::vector<const ui::Picture*>& pictures) { textures.Expect(pictures); }
    /// Paints only where the frame differs from the one painted last, over what that left on the target, and gives
    /// the rectangles that changed: the whole target when it was all painted anew. The picture is the one `Paint`
    /// gives.
    const std::vector<SDL_Rect>& Repaint(const ui::DrawList& list);
    /// For when the target no longer holds the last frame: the next `Repaint` paints everything.
    void Invalidate() { known = false; }
    /// Whether a picture left out of the last frame, or one that is expected, is still being decoded or uploaded.
    bool Decoding() const { return textures.Decoding(); }
    /// Whether the last frame is to be painted again though it has not changed: a picture left out of it or expected
    /// is on its way, or one was drawn cut from a copy a pixel larger than itself.
    bool Unfinished() const { return textures.Decoding() || textures.DrewCut(); }
    /// For when the graphics device has lost them.
    void ForgetTextures();

private:
    /// A command, with what it draws with, found before anything is painted.
    struct Item {
        ui::DrawCommand command;
        /// Of a picture, what is copied, from where to where; null when it is not ready or does not decode.
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
        SDL_Rect target{};
        SDL_Rect clip{};
        /// The pixels it may change.
        SDL_Rect bounds{};
        bool opaque = false;
        /// False for a stretched copy, which SDL would sample differently if a further clip cut it.
        bool clippable = true;
    };
    struct ItemHash {
        std::size_t operator()(const Item* item) const;
    };
    struct SameItem {
        bool operator()(const Item* a, const Item* b) const;
    };
    /// Of one item: how often the last frame has it, how many of the new frame's are matched to those, and how many
    /// of the last frame's have been paired so far.
    struct Matches {
        int last = 0;
        int kept = 0;
        int taken = 0;
    };

    void Prepare(const ui::DrawList& list);
    void PreparePicture(Item& item);
    void PrepareGlyph(Item& item);
    void PaintFill(const ui::DrawCommand& command, const SDL_Rect& clip);
    /// The pixels that a software renderer paints on, when they can be reached: null while it paints a texture.
    SDL_Surface* Canvas() const;
    void PaintPicture(const Item& item);
    void PaintGlyph(const Item& item);
    /// Whether `region` now holds every pixel where the frame differs from the last; false when it cannot tell, or
    /// when those cover most of the screen and painting it all costs less.
    bool FindChanges(DirtyRegion& region);
    /// Those items within `area`, or everywhere; over black when they are the first.
    void PaintItems(const SDL_Rect* area, std::size_t first, std::size_t last);
    /// Everything, starting from `base` where it holds the bottom of the frame, or making it when the first
    /// `same` items are those of the last frame.
    void PaintOverBase(std::size_t same);
    /// Keeps the first `same` items as the base, copied from `canvas` or painted on a texture of their own; whether
    /// they are on the window now, as a copy leaves them.
    bool MakeBase(std::size_t same, SDL_Surface* canvas);
    bool HasBase() const { return baseCopied || base; }
    void DropBase();
    /// Whether `baseCopy` can hold the pixels of `canvas`, made to its size if need be.
    bool KeepsCopyOf(const SDL_Surface& canvas);
    static void CopyRows(const SDL_Surface& from, SDL_Surface& to);
    void Finish();

    SDL_Renderer* renderer;
    TextureCache textures;
    GlyphAtlas atlas;
    bool inSoftware = false;
    SDL_Surface* surfaceCanvas = nullptr;
    SDL_Point screen{};

    std::vector<Item> items;
    /// The frame on the target, if `known`.
    std::vector<Item> painted;
    bool known = false;
    SDL_Point paintedScreen{};
    /// The first `baseCount` items of the frame, painted when a frame last changed only above them.
    Texture base;
    /// In software, the same painted where the painter blends fills itself and copied from the window's pixels. Its
    /// memory, a whole screen's worth, is kept from one fade to the next.
    Surface baseCopy;
    bool baseCopied = false;
    std::size_t baseCount = 0;
    bool lastWasWhole = false;
    Uint32 baseFormat = SDL_PIXELFORMAT_XRGB8888;
    std::unordered_map<const Item*, Matches, ItemHash, SameItem> matches;
    std::vector<char> kept;
    DirtyRegion dirty;
    std::vector<SDL_Rect> changed;
};

}  // namespace gorvane::sdl
