#include "platform/sdl/texture_cache.h"

#include <chrono>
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

TEST_F(Caching, APictureThatLeavesTheScreenBeforeItIsDecodedStopsTheRedrawing) {
    TextureCache cache(renderer.get(), false);
    cache.BeginFrame({{key, true}});
    cache.EndFrame();
    EXPECT_TRUE(DrawUntilDecoded(cache, {}));
}

}  // namespace
}  // namespace gorvane::testing
