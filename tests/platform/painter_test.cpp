#include "platform/sdl/painter.h"

#include <chrono>
#include <random>
#include <thread>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/sdl/desktop.h"
#include "platform/sdl/texture_cache.h"
#include "platform/sdl/window.h"
#include "support/campaign.h"
#include "support/folders.h"

namespace gorvane::testing {
namespace {

/// A picture painted through SDL's software renderer, as on a desktop with no graphics card. Unless the painter is
/// told the surface, SDL blends its translucent fills.
struct Canvas {
    Canvas(Vec2 size, sdl::Fonts& fonts, bool awaitsEveryPicture = true, bool toldTheSurface = true)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                 SDL_PIXELFORMAT_XRGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          painter(renderer.get(), fonts, awaitsEveryPicture, toldTheSurface ? surface.get() : nullptr) {}

    std::vector<Uint32> Pixels() {
        SDL_RenderFlush(renderer.get());
        std::vector<Uint32> pixels;
        for (int y = 0; y < surface->h; ++y) {
            const Uint32* row = sdl::PixelRow(*surface, y);
            // The byte that no colour uses is left as it was, whatever that is.
            for (int x = 0; x < surface->w; ++x) pixels.push_back(row[x] & 0xFFFFFF);
        }
        return pixels;
    }

    sdl::Surface surface;
    sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    sdl::Painter painter;
};

/// Paints the same frames in full on one canvas and by their changes on another.
struct Repainting : ::testing::Test {
    void Show(const ui::DrawList& list) {
        const std::vector<Uint32> before = full->Pixels();
        full->painter.Paint(list);
        const std::vector<SDL_Rect> changed = partial->painter.Repaint(list);
        const std::vector<Uint32> after = full->Pixels();
        const std::vector<Uint32> painted = partial->Pixels();

        long long area = 0;
        for (const SDL_Rect& rect : changed) area += static_cast<long long>(rect.w) * rect.h;
        if (area < full->surface->w * full->surface->h) ++partialFrames;

        const int width = full->surface->w;
        int wrong = 0;
        int unshown = 0;
        for (std::size_t i = 0; i < after.size(); ++i) {
            wrong += painted[i] != after[i];
            if (before[i] == after[i]) continue;
            const SDL_Point pixel{static_cast<int>(i) % width, static_cast<int>(i) / width};
            const auto holds = [&](const SDL_Rect& rect) { return SDL_PointInRect(&pixel, &rect); };
            unshown += std::ranges::none_of(changed, holds);
        }
        ASSERT_EQ(wrong, 0) << "pixels unlike the full painting, in frame " << frames;
        ASSERT_EQ(unshown, 0) << "changed pixels outside the rectangles given, in frame " << frames;
        ++frames;
    }

    sdl::Fonts fonts{sdl::ProgramFolder() / "fonts"};
    int frames = 0;
    int partialFrames = 0;
    // The full painting leaves translucent fills to SDL and the partial one blends them itself, so that each way is
    // also checked against the other.
    std::optional<Canvas> full{std::in_place, Vec2{320, 200}, fonts, true, false};
    std::optional<Canvas> partial{std::in_place, Vec2{320, 200}, fonts};
};

ui::Picture PictureOf(const char* name) {
    ui::Picture picture{.file = SourceFolder() / "data/Images" / name};
    const sdl::Surface surface(IMG_Load(picture.file.c_str()));
    picture.size = Vec2{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    return picture;
}

/// Frames of fills, glyphs and pictures, each a few changes from the last.
class RandomFrames {
public:
    explicit RandomFrames(unsigned seed) : random(seed) {}

    ui::DrawList Next() {
        if (list.empty()) {
            for (int i = 0; i < 40; ++i) list.push_back(Command());
            return list;
        }
        const int changes = Between(1, 4);
        for (int i = 0; i < changes; ++i) {
            const auto at = list.begin() + Between(0, static_cast<int>(list.size()) - 1);
            switch (Between(0, 5)) {
                case 0: list.insert(at, Command()); break;
                case 1: list.erase(at); break;
                case 2: at->target.x += Between(-8, 8); break;
                case 3: at->color.a = Coin() ? 1 : 0.5f; break;
                case 4: *at = Command(); break;
                default:
                    if (at + 1 != list.end()) std::iter_swap(at, at + 1);
            }
        }
        return list;
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    bool Coin() { return Between(0, 1) == 1; }
    Rect Area() {
        return {static_cast<float>(Between(-40, 300)), static_cast<float>(Between(-40, 180)),
                static_cast<float>(Between(1, 90)), static_cast<float>(Between(1, 60))};
    }

    ui::DrawCommand Command() {
        ui::DrawCommand command{.target = Area(), .clip = Coin() ? Rect{0, 0, 320, 200} : Area()};
        command.color = {Between(0, 4) / 4.0f, Between(0, 4) / 4.0f, 1, Coin() ? 1 : Between(1, 3) / 4.0f};
        switch (Between(0, 3)) {
            case 0: break;
            case 1: {
                command.character = U"AgQ\u8a9e"[Between(0, 3)];
                command.target.height = static_cast<float>(Between(8, 48));
                break;
            }
            default: {
                command.picture = Coin() ? &panel : &portrait;
                const Vec2 size = *command.picture->size;
                command.source = {0, 0, size.x, size.y};
                if (Between(0, 3) == 0) command.source = {size.x / 4, size.y / 4, size.x / 2, size.y / 3};
                if (Between(0, 3) == 0) command.target = Rect::At(command.target.Origin(), command.source.Size());
                // Larger than its clip, so stretched anew in every frame.
                if (Between(0, 10) == 0) command.target = (command.clip = Area()).Grown(10);
            }
        }
        return command;
    }

    ui::Picture panel = PictureOf("UI/button.png");
    ui::Picture portrait = PictureOf("Ally/oichi.jpg");
    std::mt19937 random;
    ui::DrawList list;
};

TEST_F(Repainting, PaintsWhatAFullPaintingWouldAndTellsWhereItChanged) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        RandomFrames frames(seed);
        for (int frame = 0; frame < 20; ++frame) ASSERT_NO_FATAL_FAILURE(Show(frames.Next())) << "seed " << seed;
    }
    EXPECT_GT(partialFrames, frames / 2);
}

TEST_F(Repainting, StartsOverWhenTheTargetIsLost) {
    const Rect screen{0, 0, 320, 200};
    const ui::DrawList list = {{.target = {20, 30, 200, 100}, .clip = screen, .color = {0.5f, 0.25f, 1, 1}},
                               {.target = {40, 60, 0, 24}, .clip = screen, .color = {1, 1, 1, 1}, .character = U'Q'}};
    Show(list);
    SDL_FillRect(partial->surface.get(), nullptr, 0xFF00FF);
    partial->painter.Invalidate();
    Show(list);
    ui::DrawList next = list;
    next.push_back({.target = {10, 10, 4, 4}, .clip = screen, .color = {1, 1, 1, 1}});
    Show(next);
    EXPECT_EQ(partialFrames, 1);
}

TEST_F(Repainting, FollowsTheOrderOfTheCommands) {
    const Rect screen{0, 0, 320, 200};
    ui::DrawList list = {{.target = {20, 30, 100, 100}, .clip = screen, .color = {1, 0, 0, 1}},
                         {.target = {60, 60, 100, 100}, .clip = screen, .color = {0, 0, 1, 1}}};
    // Both canvases paint through the same loop, so the order is also checked where the two squares overlap.
    const auto overlap = [&] { return partial->Pixels()[80 * 320 + 80]; };
    Show(list);
    EXPECT_EQ(overlap(), 0x0000FFu) << "the later command lies on top";
    std::ranges::reverse(list);
    Show(list);
    EXPECT_EQ(overlap(), 0xFF0000u);
}

TEST_F(Repainting, PaintsAPictureThatCameLateOnceItIsReady) {
    Canvas late({320, 200}, fonts, false);
    const ui::Picture map = PictureOf("Map/country_large.jpg");
    const ui::DrawList list = {{.target = {0, 0, 320, 200},
                                .clip = {0, 0, 320, 200},
                                .color = {1, 1, 1, 1},
                                .picture = &map,
                                .source = Rect::At({}, *map.size),
                                .late = true}};
    late.painter.Repaint(list);
    EXPECT_TRUE(late.painter.Decoding());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (late.painter.Decoding() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        late.painter.Repaint(list);
    }
    full->painter.Paint(list);
    EXPECT_EQ(late.Pixels(), full->Pixels());
    EXPECT_GT(std::ranges::count_if(late.Pixels(), [](Uint32 pixel) { return pixel != 0; }), 320 * 200 / 2)
        << "the map, and not a black screen on both canvases";
}

TEST_F(Repainting, FadesOverAFrameThatChangesBeneathThem) {
    const Rect screen{0, 0, 320, 200};
    RandomFrames frames(3);
    ui::DrawList list = frames.Next();
    // Each fade begins over the frame shown before it, and ends back on that frame.
    for (int fade = 0; fade < 2; ++fade) {
        ASSERT_NO_FATAL_FAILURE(Show(list)) << "before fade " << fade;
        for (int step = 1; step <= 8; ++step) {
            // Halfway through, the frame under the fade changes too.
            if (step == 4) {
                list.insert(list.end() - 1, {.target = {50, 50, 60, 40}, .clip = screen, .color = {1, 0, 0, 1}});
            }
            ui::DrawList faded = list;
            faded.push_back({.target = screen, .clip = screen, .color = {0, 0.5f, 0, step / 9.0f}});
            ASSERT_NO_FATAL_FAILURE(Show(faded)) << "fade " << fade << ", step " << step;
        }
    }
    ASSERT_NO_FATAL_FAILURE(Show(list)) << "after the fades";
}

TEST(WindowPainting, FadesBeforeAndAfterTheWindowGrowsShowWhatAFullPaintingWould) {
    // The game's own window, on SDL's windowless driver: unlike the canvases above, its renderer queues what it is
    // given, and its pixels are made anew at each size.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    sdl::Fonts fonts{sdl::ProgramFolder() / "fonts"};
    sdl::Window window{"Gorvane", {}, fonts};
    SDL_Window* shown = nullptr;
    for (Uint32 id = 1; id < 1000 && !shown; ++id) shown = SDL_GetWindowFromID(id);
    ASSERT_NE(shown, nullptr);
    const ui::Picture portrait = PictureOf("Ally/oichi.jpg");

    for (const Vec2 size : {Vec2{320, 200}, Vec2{480, 360}}) {
        SCOPED_TRACE(size.x);
        window.EnterWindow(size);
        const Rect screen = Rect::At({}, size);
        const ui::DrawList beneath = {
            {.target = screen, .clip = screen, .color = {0.25f, 0.5f, 0.75f, 1}},
            {.target = {20, 20, 120, 150},
             .clip = screen,
             .color = {1, 1, 1, 1},
             .picture = &portrait,
             .source = Rect::At({}, *portrait.size)},
            {.target = {160, 40, 0, 40}, .clip = screen, .color = {1, 1, 1, 1}, .character = U'Q'},
        };
        // A panel that the fade's first frame no longer draws, so that what lies beneath is painted anew.
        ui::DrawList panel = beneath;
        panel.push_back({.target = {150, 100, 100, 60}, .clip = screen, .color = {1, 0, 0, 1}});
        window.Present(panel);

        Canvas full(size, fonts, true, false);
        for (int step = 1; step <= 3; ++step) {
            ui::DrawList faded = beneath;
            faded.push_back({.target = screen, .clip = screen, .color = {0, 0, 0, step / 4.0f}});
            window.Present(faded);
            full.painter.Paint(faded);
            const SDL_Surface* pixels = SDL_GetWindowSurface(shown);
            ASSERT_EQ(pixels->w, static_cast<int>(size.x));
            std::vector<Uint32> painted;
            for (int y = 0; y < pixels->h; ++y) {
                const Uint32* row = sdl::PixelRow(*pixels, y);
                for (int x = 0; x < pixels->w; ++x) painted.push_back(row[x] & 0xFFFFFF);
            }
            const std::vector<Uint32> expected = full.Pixels();
            ASSERT_EQ(std::ranges::mismatch(painted, expected).in1 - painted.begin(), std::ssize(painted))
                << "step " << step;
        }
    }
}

TEST(Fonts, SayWhichFaceIsMissingOrEmptyAndOutliveTheirFiles) {
    const TemporaryFolder folder;
    const auto failure = [&] {
        try {
            sdl::Fonts fonts{folder.Root()};
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("opened");
    };
    const std::string text = (folder / "text.ttf").string();
    EXPECT_EQ(failure(), "Cannot open the font " + text + ": No such file or directory");
    folder.Write("text.ttf", "");
    EXPECT_EQ(failure(), "Cannot open the font " + text + ": the file is empty");

    FileSystem files;
    for (const char* face : {"text.ttf", "heading.ttf"}) {
        folder.Write(face, files.Read(sdl::ProgramFolder() / "fonts" / face));
    }
    sdl::Fonts fonts{folder.Root()};
    // As a new install rewrites them while the game runs.
    for (const char* face : {"text.ttf", "heading.ttf"}) folder.Write(face, "");
    for (const ui::Face face : {ui::Face::Text, ui::Face::Heading}) {
        EXPECT_NE(fonts.Rasterise(face, U'漢', 40).surface, nullptr);
    }
}

TEST(Fonts, SetEnglishSingleQuotesInTheApostrophesCellWithTheirInkBesideTheWordTheyQuote) {
    sdl::Fonts fonts{sdl::ProgramFolder() / "fonts"};
    constexpr int kSize = 64;
    // Where the ink lies from the pen, in pixels.
    const auto ink = [&](ui::Face face, char32_t quote) {
        const sdl::Fonts::Bitmap glyph = fonts.Rasterise(face, quote, kSize);
        int first = INT_MAX;
        int last = INT_MIN;
        for (int y = 0; y < glyph.surface->h; ++y) {
            for (int x = 0; x < glyph.surface->w; ++x) {
                if (sdl::PixelRow(*glyph.surface, y)[x] >> 24 < 128) continue;
                first = std::min(first, x + glyph.offset.x);
                last = std::max(last, x + 1 + glyph.offset.x);
            }
        }
        return std::pair{first, last};
    };
    for (const ui::Face face : {ui::Face::Text, ui::Face::Heading}) {
        const float cell = fonts.Advance(face, U'\'') * kSize;
        const int first = ink(face, U'\'').first;
        for (const char32_t quote : {U'‘', U'’'}) {
            EXPECT_EQ(fonts.Advance(face, quote), fonts.Advance(face, U'\''));
            const auto [quoteFirst, quoteLast] = ink(face, quote);
            EXPECT_GE(quoteFirst, 0);
            EXPECT_LE(quoteLast, cell + 1);
            // The closing quote sits as the apostrophe does, and the opening one mirrors it: as near the word after
            // it as the apostrophe is to the letter before. The heading face's extra stroke widens it a little.
            const float gapToItsWord = quote == U'’' ? quoteFirst : cell - quoteLast;
            EXPECT_NEAR(gapToItsWord, first, 2.5) << (quote == U'’' ? "closing" : "opening");
        }
    }
}

TEST(Painter, StretchesMoreCopiesOfOnePictureInAFrameThanItKeeps) {
    // As the map's name plates do, each its own width; no two sizes are within a pixel of each other, which would
    // share a copy.
    constexpr int kPictures = sdl::TextureCache::kMostStretches + 16;
    constexpr int kColumns = 10;
    const Rect screen{0, 0, kColumns * 60, (kPictures + kColumns - 1) / kColumns * 40};
    const int width = static_cast<int>(screen.width);
    sdl::Fonts fonts{sdl::ProgramFolder() / "fonts"};
    const ui::Picture plate = PictureOf("UI/button.png");
    ui::DrawList list;
    for (int i = 0; i < kPictures; ++i) {
        const Rect cell{static_cast<float>(i % kColumns * 60), static_cast<float>(i / kColumns * 40), 60, 40};
        const Vec2 size{static_cast<float>(10 + i % 24 * 2), static_cast<float>(36 - i / 24 * 3)};
        list.push_back({.target = cell, .clip = screen, .color = {1, 0, 0, 1}});
        list.push_back({.target = Rect::At(cell.Origin() + Vec2{2, 2}, size),
                        .clip = screen,
                        .color = {1, 1, 1, 1},
                        .picture = &plate,
                        .source = Rect::At({}, *plate.size)});
    }
    Canvas frame(screen.Size(), fonts);
    frame.painter.Paint(list);
    const std::vector<Uint32> painted = frame.Pixels();
    for (std::size_t i = 0; i < list.size(); i += 2) {
        Canvas alone(screen.Size(), fonts);
        alone.painter.Paint({list[i], list[i + 1]});
        const std::vector<Uint32> expected = alone.Pixels();
        const Rect cell = list[i].target;
        int wrong = 0;
        for (int y = static_cast<int>(cell.y); y < static_cast<int>(cell.y + cell.height); ++y) {
            for (int x = static_cast<int>(cell.x); x < static_cast<int>(cell.x + cell.width); ++x) {
                wrong += painted[y * width + x] != expected[y * width + x];
            }
        }
        EXPECT_EQ(wrong, 0) << "picture " << i / 2;
    }
}

TEST(Painter, PaintsAgainAPictureThatCameToRestCutFromALargerCopy) {
    // As a lit button does, on a screen not 1920 pixels wide, whose rows of a menu snap now a pixel taller, now
    // shorter: the copy of the row the cursor left serves the next row, a pixel too tall and cut.
    sdl::Fonts fonts{sdl::ProgramFolder() / "fonts"};
    const ui::Picture button = PictureOf("UI/button_lit.png");
    const Rect screen{0, 0, 120, 60};
    const auto lit = [&](float height) {
        return ui::DrawList{{.target = {10, 10, 100, height},
                             .clip = screen,
                             .color = {1, 1, 1, 1},
                             .picture = &button,
                             .source = Rect::At({}, *button.size)}};
    };
    Canvas alone(screen.Size(), fonts);
    alone.painter.Paint(lit(36));
    Canvas moved(screen.Size(), fonts);
    moved.painter.Repaint(lit(37));
    moved.painter.Repaint(lit(36));
    int paintings = 0;
    while (moved.painter.Unfinished() && paintings < 5) {
        moved.painter.Repaint(lit(36));
        ++paintings;
    }
    EXPECT_EQ(paintings, 1);
    const std::vector<Uint32> painted = moved.Pixels();
    const std::vector<Uint32> expected = alone.Pixels();
    EXPECT_EQ(std::ranges::mismatch(painted, expected).in1, painted.end()) << "the picture is drawn cut";
    EXPECT_GT(std::ranges::count_if(expected, [](Uint32 pixel) { return pixel != 0; }), 100 * 36 / 2)
        << "the button, and not nothing on both canvases";
}

TEST_F(Repainting, ABattle) {
    Player player({.world = World::Shipped});
    BeginCampaign(player, {.heroLevel = 50, .partyLevel = 50});
    player.Data().currentDungeonID = 1;
    player.Open("Battle");
    const Vec2 size = player.Device().display.size;
    full.emplace(size, fonts, true, false);
    partial.emplace(size, fonts);
    ui::DrawList last;
    for (int frame = 0; frame < 300 && player.Scene() == "Battle"; ++frame) {
        if (frame % 20 == 0) player.Press(Key::Enter);
        player.Step();
        ui::DrawList list;
        player.TheGame().engine.stage.Draw(list);
        if (list != last) ASSERT_NO_FATAL_FAILURE(Show(list)) << "frame " << frame;
        last = std::move(list);
    }
    EXPECT_GT(frames, 10);
    EXPECT_GT(partialFrames, frames / 2);
}

TEST_F(Repainting, AWalkOnTheMapInEnglish) {
    Player player({.world = World::Shipped, .language = GameLanguage::English});
    // Owari, the house of Oda Nobunaga, where a dozen name plates stand in view.
    constexpr int kOwari = 41;
    BeginCampaign(player, {.daimyo = kOwari, .heroLevel = 12});
    player.Open("MainMap");
    const Vec2 size = player.Device().display.size;
    full.emplace(size, fonts, true, false);
    partial.emplace(size, fonts);
    ui::DrawList last;
    // West, so that plates come in over the edge of the screen, and then a rest among them.
    player.Hold(Key::Left);
    for (int frame = 0; frame < 200; ++frame) {
        if (frame == 90) player.Release(Key::Left);
        player.Step();
        ui::DrawList list;
        player.TheGame().engine.stage.Draw(list);
        if (list != last) ASSERT_NO_FATAL_FAILURE(Show(list)) << "frame " << frame << " in " << player.Scene();
        last = std::move(list);
    }
    // Both frames painted whole, while the map scrolls, and painted by their changes, while the hero stands.
    EXPECT_GT(partialFrames, 5);
    EXPECT_GT(frames - partialFrames, 5);
}

}  // namespace
}  // namespace gorvane::testing
