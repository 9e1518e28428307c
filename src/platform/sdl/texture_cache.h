#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/sdl_handle.h"
#include "platform/ui/pictures.h"

namespace gorvane::sdl {

/// Decodes pictures when they are first drawn, or ahead of that when they are expected, and drops those drawn longest
/// ago when over its byte budget.
class TextureCache {
public:
    /// Copies kept of one picture. A nine-slice panel stretches five parts of its picture, and the map shows a dozen
    /// name plates of different widths on one plate.
    static constexpr std::size_t kMostStretches = 64;

    struct Pixels {
        /// Null, with the reason in `failure`, when the file does not decode.
        Surface surface;
        bool opaque = false;
        std::string failure;
    };

    struct Stretch {
        Texture texture;
        SDL_Rect from{};
        SDL_Point size{};
        std::uint64_t lastFrame = 0;
        /// The last frame in which it served a picture a pixel smaller, cut to that size.
        std::optional<std::uint64_t> cutFrame;
    };

    struct Entry {
        /// Null when the file does not decode, or while it is being decoded.
        Texture texture;
        bool opaque = false;
        SDL_Point size{};
        std::uint64_t lastFrame = 0;

        /// Parts of the picture, stretched to the sizes that this frame or the last painted frame asked for.
        std::vector<Stretch> stretched;

        /// Of a picture that may come late or was expected, until it is uploaded.
        std::future<Pixels> decoding;
        /// Expected, and drawn by no frame since.
        bool expected = false;
    };

    /// A picture, halved in size that many times.
    using Key = std::pair<const ui::Picture*, int>;
    struct Wanted {
        Key key;
        /// Drawn once decoded, rather than hold up the frame.
        bool late = false;
    };

    /// With `awaitsEveryPicture`, even a picture that may come late holds up the frame: a still picture of the
    /// screen shows it.
    TextureCache(SDL_Renderer* target, bool awaitsEveryPicture);

    /// Starts decoding, at their own size, pictures that a coming frame will draw, so that it finds them ready. They
    /// are uploaded ahead of need, a backdrop's worth a frame, and held until a frame draws them or the next
    /// expectation replaces this one; at most half the budget's worth are taken. What a replaced expectation named
    /// and no frame has drawn is then like any picture off the screen, and one still being decoded is never uploaded.
    void Expect(const std::vector<const ui::Picture*>& pictures);
    /// Takes every picture that the frame draws, and decodes the new ones side by side.
    void BeginFrame(const std::vector<Wanted>& wanted);
    /// Whether a picture that came late or was expected is still being decoded or uploaded, so that a later frame
    /// must be drawn again.
    bool Decoding() const;
    /// One of those.
    Entry& Get(const Key& key) { return entries[key]; }
    /// A part of a picture, stretched once to that size, or a pixel more while its size keeps changing; null when that
    /// fails, or when this frame already draws as many copies of the picture as are kept. It has the picture's pixels
    /// as they are: the colour, the alpha and the blending are set on it before it is drawn.
    SDL_Texture* Stretched(Entry& entry, const SDL_Rect& source, SDL_Point size);
    void EndFrame();
    /// Whether the last frame drew a picture cut from a larger copy, which the next frame stretches to its own size
    /// if it has come to rest.
    bool DrewCut() const { return lastCut == frame - 1; }
    void Forget() { entries.clear(); }

    /// Whether it holds that picture, decoded or on its way.
    bool Holds(const Key& key) const { return entries.contains(key); }
    /// How many decodings it has started.
    std::size_t Decodings() const { return decodings; }

private:
    void StartDecoding(const Key& key, Entry& entry);
    /// The copy of that part that serves that size, exactly or cut from a pixel more; null when one is to be made.
    Stretch* Reusable(Entry& entry, const SDL_Rect& source, SDL_Point size);
    /// Uploads a picture once decoded; the bytes uploaded.
    std::size_t Finish(const Key& key, Entry& entry);

    SDL_Renderer* renderer;
    bool awaitsAll;
    std::map<Key, Entry> entries;
    /// From 1, so that a picture that no frame has drawn has a `lastFrame` of none of them.
    std::uint64_t frame = 1;
    std::optional<std::uint64_t> lastCut;
    std::size_t decodings = 0;
};

bool CanDecode(const Path& picture);

}  // namespace gorvane::sdl
