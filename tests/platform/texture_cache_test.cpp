#include "platform/sdl/texture_cache.h"

#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "support/folders.h"

namespace gorvane::testing {
namespace {

using sdl::TextureCache;

/// A picture large enough that decoding it takes several frames.
struct Caching : ::testing::Test {
    sdl::Surface surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_XRGB8888)};
    sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    ui::Picture picture{.file = SourceFolder() / "data/Images/Map/country_large.jpg"};
    const TextureCache::Key key{&picture, 0};

    /// Frames, each drawing `wanted`, until no decoder is left; false if that takes more than ten seconds.
    bool DrawUntilDecoded(TextureCache& cache, const std::vector<TextureCache::Wanted>& wanted) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (cache.Decoding()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            cache.BeginFrame(wanted);
            cache.EndFrame();
        }
        return true;
    }
};

TEST_F(Caching, APictureThatMayComeLateDoesNotHoldUpTheFrame) {
    TextureCache cache(renderer.get(), false);
    cache.BeginFrame({{key, true}});
    EXPECT_FALSE(cache.Get(key).texture);
    EXPECT_TRUE(cache.Decoding());
    cache.EndFrame();

    ASSERT_TRUE(DrawUntilDecoded(cache, {{key, true}}));
    ASSERT_TRUE(cache.Get(key).texture);
    EXPECT_EQ(cache.Get(key).size.x, 2700);
    EXPECT_EQ(cache.Get(key).size.y, 2592);
}

TEST_F(Caching, OtherPicturesAreReadyInTheirFirstFrame) {
    const struct {
        bool late;
        bool awaitsEveryPicture;
    } cases[] = {{false, false}, {true, true}};
    for (const auto [late, awaitsEveryPicture] : cases) {
        TextureCache cache(renderer.get(), awaitsEveryPicture);
        cache.BeginFrame({{key, late}});
        EXPECT_TRUE(cache.Get(key).texture) << late;
        EXPECT_FALSE(cache.Decoding()) << late;
        cache.EndFrame();
    }
}

TEST_F(Caching, PicturesThatComeLateTogetherAreUploadedInFramesOfTheirOwn) {
    // As a new shot of the film comes in: a print and the mist over it, each larger than the screen, or two pictures
    // each smaller than a frame's share and together larger; or the mist comes late in the frame that first draws a
    // print it awaits.
    const TemporaryFolder folder;
    for (const char* name : {"left.bmp", "right.bmp"}) {
        const sdl::Surface half(SDL_CreateRGBSurfaceWithFormat(0, 1200, 1000, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_EQ(SDL_SaveBMP(half.get(), (folder / name).c_str()), 0);
    }
    const Path film = SourceFolder() / "data/Images/Backdrops";
    const struct {
        Path first, second;
        Vec2 size;
        bool firstLate;
    } cases[] = {{film / "pretitle_2.jpg", film / "pretitle_mist.png", {2112, 1188}, true},
                 {folder / "left.bmp", folder / "right.bmp", {1200, 1000}, true},
                 {film / "pretitle_2.jpg", film / "pretitle_mist.png", {2112, 1188}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.filename().string() + (c.firstLate ? " late" : " awaited"));
        ui::Picture first{.file = c.first, .size = c.size};
        ui::Picture second{.file = c.second, .size = c.size};
        const std::vector<TextureCache::Wanted> shot{{{&first, 0}, c.firstLate}, {{&second, 0}, true}};
        // Decoded beforehand, as for a scene foreseen: one that finished within its first frame would be uploaded
        // there.
        TextureCache cache(renderer.get(), false);
        const std::vector<const ui::Picture*> before =
            c.firstLate ? std::vector<const ui::Picture*>{&first, &second} : std::vector<const ui::Picture*>{&second};
        cache.Expect(before);
        for (const ui::Picture* picture : before) cache.Get({picture, 0}).decoding.wait();

        const auto uploaded = [&] { return !!cache.Get({&first, 0}).texture + !!cache.Get({&second, 0}).texture; };
        for (const int expected : {1, 2}) {
            cache.BeginFrame(shot);
            cache.EndFrame();
            EXPECT_EQ(uploaded(), expected);
        }
        EXPECT_FALSE(cache.Decoding());
    }
}

TEST_F(Caching, ADecodingOutlivesThePictureThatStartedIt) {
    // At quit the game, and with it every picture it knows, goes before the display that is still decoding some.
    TextureCache cache(renderer.get(), false);
    auto gone = std::make_unique<ui::Picture>(picture);
    const TextureCache::Key goneKey{gone.get(), 0};
    cache.BeginFrame({{goneKey, true}});
    gone.reset();
    cache.Get(goneKey).decoding.wait();
    EXPECT_TRUE(cache.Get(goneKey).decoding.get().surface);
}

TEST_F(Caching, APictureThatLeavesTheScreenBeforeItIsDecodedStopsTheRedrawing) {
    TextureCache cache(renderer.get(), false);
    cache.BeginFrame({{key, true}});
    cache.EndFrame();
    EXPECT_TRUE(DrawUntilDecoded(cache, {}));
}

/// One small picture, stretched in each frame to the sizes given.
struct Stretching : Caching {
    std::vector<SDL_Texture*> Frame(const std::vector<int>& sides) {
        cache.BeginFrame({{blossomKey, false}});
        std::vector<SDL_Texture*> copies;
        for (const int side : sides) copies.push_back(cache.Stretched(cache.Get(blossomKey), whole, {side, side}));
        cache.EndFrame();
        return copies;
    }
    SDL_Texture* Frame(int side) { return Frame(std::vector{side}).front(); }

    ui::Picture blossom{.file = SourceFolder() / "data/Images/UI/blossom.png", .size = Vec2{32, 32}};
    const TextureCache::Key blossomKey{&blossom, 0};
    const SDL_Rect whole{0, 0, 32, 32};
    TextureCache cache{renderer.get(), false};
};

TEST_F(Stretching, ACopyAPixelLargerServesAPictureOnlyWhileItsSizeChanges) {
    // A moving picture snaps now a pixel wider, now narrower, and one copy serves it.
    SDL_Texture* larger = Frame(18);
    for (const int side : {17, 18, 17, 18, 17}) {
        EXPECT_EQ(Frame(side), larger) << side;
        EXPECT_EQ(cache.DrewCut(), side == 17);
    }
    // At rest a pixel smaller, it is stretched to its own size rather than left cut.
    SDL_Texture* own = Frame(17);
    EXPECT_NE(own, larger);
    EXPECT_FALSE(cache.DrewCut());
    EXPECT_EQ(Frame(17), own);
}

TEST_F(Stretching, WithAsManyCopiesAsAreKeptAPictureAtRestStaysCut) {
    // A copy of its own would push out one that the same frame draws, again in every frame.
    std::vector<int> sides{18};
    for (int i = 1; i < static_cast<int>(TextureCache::kMostStretches); ++i) sides.push_back(20 + 2 * i);
    Frame(sides);
    sides.push_back(17);
    for (int again = 0; again < 3; ++again) {
        const std::vector<SDL_Texture*> copies = Frame(sides);
        EXPECT_EQ(copies.back(), copies.front());
        EXPECT_FALSE(cache.DrewCut());
    }
}

/// Backdrops of a scene that is about to load.
struct Expecting : Caching {
    /// Small enough that the cache would keep it once uploaded; first in the cache's order.
    ui::Picture blossom{.file = SourceFolder() / "data/Images/UI/blossom.png", .size = Vec2{32, 32}};
    ui::Picture battle{.file = SourceFolder() / "data/Images/Backdrops/battle.jpg", .size = Vec2{1920, 1080}};
    ui::Picture title{.file = SourceFolder() / "data/Images/Backdrops/title.jpg", .size = Vec2{1920, 1080}};
    const TextureCache::Key battleKey{&battle, 0};
    const TextureCache::Key titleKey{&title, 0};
    TextureCache cache{renderer.get(), false};

    /// Frames that draw nothing, until the expected pictures are uploaded; false if that takes ten seconds.
    bool UploadWithEmptyFrames() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (cache.Decoding()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            cache.BeginFrame({});
            cache.EndFrame();
        }
        return true;
    }
};

TEST_F(Expecting, AnExpectedPictureIsDecodedOnceAndReadyInItsFirstFrame) {
    cache.Expect({&blossom, &battle, &title, &battle});
    EXPECT_TRUE(cache.Decoding());
    for (const TextureCache::Key& key : {battleKey, titleKey, TextureCache::Key{&blossom, 0}})
        cache.Get(key).decoding.wait();

    // One backdrop a frame, before the small pictures.
    const auto uploaded = [&] { return !!cache.Get(battleKey).texture + !!cache.Get(titleKey).texture; };
    for (const int expected : {1, 2}) {
        cache.BeginFrame({});
        cache.EndFrame();
        EXPECT_EQ(uploaded(), expected);
    }

    cache.BeginFrame({{battleKey, false}, {titleKey, false}, {{&blossom, 0}, false}});
    cache.EndFrame();
    EXPECT_EQ(cache.Decodings(), 3);
    EXPECT_FALSE(cache.Decoding());
}

TEST_F(Expecting, ABackdropLargerThanAFramesShareIsStillUploadedAheadInAFrameOfItsOwn) {
    ui::Picture film{.file = SourceFolder() / "data/Images/Backdrops/pretitle_1.jpg", .size = Vec2{2112, 1188}};
    const TextureCache::Key filmKey{&film, 0};
    cache.Expect({&film});
    cache.Get(filmKey).decoding.wait();
    cache.BeginFrame({});
    cache.EndFrame();
    EXPECT_TRUE(cache.Get(filmKey).texture);
}

TEST_F(Expecting, AnExpectationIsHeldUntilTheNextReplacesIt) {
    cache.Expect({&battle});
    ASSERT_TRUE(UploadWithEmptyFrames());
    for (int frame = 0; frame < 600; ++frame) {
        cache.BeginFrame({});
        cache.EndFrame();
    }
    EXPECT_TRUE(cache.Get(battleKey).texture) << "a player may wait a long while before the scene comes";

    cache.Expect({&title});
    cache.BeginFrame({});
    cache.EndFrame();
    EXPECT_FALSE(cache.Holds(battleKey));
}

TEST_F(Expecting, AnExpectationDroppedWhileDecodingIsNeitherUploadedNorKeptOn) {
    cache.Expect({&blossom});
    cache.Expect({});
    ASSERT_TRUE(DrawUntilDecoded(cache, {}));
    EXPECT_FALSE(cache.Holds({&blossom, 0}));
}

}  // namespace
}  // namespace gorvane::testing
