#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "platform/base/allocator.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/painter.h"
#include "support/campaign.h"

namespace gorvane::testing {
namespace {

/// Logic and draw list of every frame while the cursor roams a screen, with every officer recruited, and a mouse in
/// the middle of the screen, as on a desktop. A key puts the mouse down, so it is stirred by a pixel in the frame after
/// each press, and what lies under it is sought in every frame but those of the presses.
void FrameOf(benchmark::State& state, const char* scene) {
    constexpr std::array kKeys{Key::Down, Key::Right, Key::Down, Key::Left, Key::Up, Key::Right};
    constexpr std::size_t kFramesPerPress = 12;
    Player player({.world = World::Shipped});
    BeginCampaign(player, {.heroLevel = 50, .partyLevel = 50, .everyOfficer = true});
    player.Data().currentDungeonID = 1;
    player.TheGame().handOver.endingContext.EndingId = "End_1";
    player.Open(scene).Device().display.watched = true;
    const Vec2 middle = player.Device().display.size / 2;
    player.Device().input.MoveMouse(middle);

    std::vector<double> milliseconds;
    for (std::size_t frame = 0; state.KeepRunning(); ++frame) {
        const Key key = kKeys[frame / kFramesPerPress % kKeys.size()];
        if (frame % kFramesPerPress == 0) player.Hold(key).Release(key);
        if (frame % kFramesPerPress == 1)
            player.Device().input.MoveMouse(middle + Vec2{static_cast<float>(frame / kFramesPerPress % 2), 0});
        const auto start = std::chrono::steady_clock::now();
        player.Step();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        player.log.Clear();
        if (player.Scene() != scene) player.Open(scene);
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

/// Painting a screen through SDL's software renderer, as on a desktop with no graphics card.
void PaintOf(benchmark::State& state, const char* scene) {
    Player player({.world = World::Shipped});
    BeginCampaign(player, {.heroLevel = 50, .partyLevel = 50});
    player.Data().currentDungeonID = 1;
    player.Open(scene).Wait(2);
    player.Paint();
    while (state.KeepRunning()) player.Paint();
}

/// The frames of a battle through SDL's software renderer, each painted where it differs from the last, as a
/// window with no graphics card does. Only frames whose draw list changed are painted.
void RepaintOfABattle(benchmark::State& state) {
    Player player({.world = World::Shipped});
    BeginCampaign(player, {.heroLevel = 50, .partyLevel = 50});
    player.Data().currentDungeonID = 1;
    player.Open("Battle");
    std::vector<ui::DrawList> frames;
    for (int frame = 0; frame < 600 && player.Scene() == "Battle"; ++frame) {
        if (frame % 20 == 0) player.Press(Key::Enter);
        player.Step();
        ui::DrawList list;
        player.TheGame().engine.stage.Draw(list);
        if (frames.empty() || list != frames.back()) frames.push_back(std::move(list));
    }

    const Vec2 size = player.Device().display.size;
    sdl::Fonts fonts(sdl::ProgramFolder() / "fonts");
    const sdl::Surface screen(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                             SDL_PIXELFORMAT_XRGB8888));
    const sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
    sdl::Painter painter(renderer.get(), fonts, true, screen.get());
    std::vector<double> milliseconds;
    double changed = 0;
    for (std::size_t frame = 0; state.KeepRunning(); ++frame) {
        const auto start = std::chrono::steady_clock::now();
        for (const SDL_Rect& rect : painter.Repaint(frames[frame % frames.size()])) changed += 1.0 * rect.w * rect.h;
        SDL_RenderFlush(renderer.get());
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p95_ms"] = milliseconds[milliseconds.size() * 95 / 100];
    state.counters["changed"] = changed / static_cast<double>(milliseconds.size()) / (size.x * size.y);
}
BENCHMARK(RepaintOfABattle)->Unit(benchmark::kMillisecond);

/// A fade over a still screen, in software, as a window with no graphics card paints it: its first frame, its second
/// and the rest, one of which keeps a picture of what lies beneath the fade and the others start from it. The frame
/// that begins the fade also changes a part of the screen beneath it, as the key that starts a fade does, so each
/// fade keeps its picture anew.
void FadeOver(benchmark::State& state, const char* scene) {
    // As the game sets its allocator, which gives a large picture's memory back when it is freed.
    KeepLargeBlocksApart();
    Player player({.world = World::Shipped});
    BeginCampaign(player, {.heroLevel = 50, .partyLevel = 50});
    player.Data().currentDungeonID = 1;
    player.Open(scene).Wait(2);
    ui::DrawList still;
    player.TheGame().engine.stage.Draw(still);
    const Vec2 size = player.Device().display.size;
    const Rect whole{0, 0, size.x, size.y};
    ui::DrawList pressed = still;
    pressed.insert(pressed.end() - 1, {.target = {40, 40, 200, 30}, .clip = whole, .color = {1, 1, 1, 1}});

    sdl::Fonts fonts(sdl::ProgramFolder() / "fonts");
    const sdl::Surface screen(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                             SDL_PIXELFORMAT_XRGB8888));
    const sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
    sdl::Painter painter(renderer.get(), fonts, true, screen.get());
    const auto timed = [&](const ui::DrawList& list) {
        const auto start = std::chrono::steady_clock::now();
        painter.Repaint(list);
        SDL_RenderFlush(renderer.get());
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    constexpr int kSteps = 8;
    std::vector<double> first;
    std::vector<double> second;
    std::vector<double> later;
    ui::DrawList faded;
    for ([[maybe_unused]] auto _ : state) {
        painter.Repaint(still);
        painter.Repaint(still);
        for (int step = 1; step <= kSteps; ++step) {
            faded = pressed;
            faded.push_back({.target = whole, .clip = whole, .color = {0, 0, 0, static_cast<float>(step) / kSteps}});
            const double ms = timed(faded);
            (step == 1 ? first : step == 2 ? second : later).push_back(ms);
        }
    }
    for (auto* times : {&first, &second, &later}) std::ranges::sort(*times);
    state.counters["first_ms"] = first[first.size() / 2];
    state.counters["first_most_ms"] = first.back();
    state.counters["second_ms"] = second[second.size() / 2];
    state.counters["second_most_ms"] = second.back();
    state.counters["later_ms"] = later[later.size() / 2];
}

/// A scene's first frame in software, from the frame that loads it to its picture, with none of its pictures decoded:
/// the logic and draw list, and the painting.
void FirstFrameOf(benchmark::State& state, const char* scene) {
    Player player({.world = World::Shipped});
    BeginCampaign(player, {.heroLevel = 50, .partyLevel = 50});
    player.Data().currentDungeonID = 1;
    double logic = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        player.Open("Town").Device().offscreen.ForgetPictures();
        player.TheGame().engine.scenes.Load(scene);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        player.Step();
        logic += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        player.Paint();
    }
    state.counters["logic_ms"] = logic / static_cast<double>(state.iterations());
}

/// A scene change as the window makes it without a graphics card: from a town (from the map, for the town itself), the
/// fader foresees the scene and fades out, frame by frame in real time, while the pictures decode and upload ahead;
/// then the scene loads. Measured is the frame that loads it, from its logic to its picture. Every iteration starts a
/// new game, so its glyphs, text measures and pictures are all new, as on a first visit.
void SceneChange(benchmark::State& state, const char* scene) {
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        Player player({.world = World::Shipped});
        BeginCampaign(player, {.heroLevel = 50, .partyLevel = 50, .everyOfficer = true});
        player.Data().currentDungeonID = 1;
        player.TheGame().handOver.endingContext.EndingId = "End_1";
        Engine& engine = player.TheGame().engine;
        player.Open(std::string_view(scene) == "Town" ? "MainMap" : "Town");

        const Vec2 size = player.Device().display.size;
        sdl::Fonts fonts(sdl::ProgramFolder() / "fonts");
        const sdl::Surface screen(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y),
                                                                 32, SDL_PIXELFORMAT_XRGB8888));
        const sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
        sdl::Painter painter(renderer.get(), fonts, false, screen.get());
        const Subscription expecting = engine.scenes.foreseen.Subscribe(
            [&](const std::string&) { painter.Expect(player.Device().display.expected); });
        ui::DrawList list;
        const auto frame = [&] {
            const auto due = std::chrono::steady_clock::now() + std::chrono::microseconds(16'667);
            player.Step();
            list.clear();
            engine.stage.Draw(list);
            painter.Repaint(list);
            SDL_RenderFlush(renderer.get());
            return due;
        };
        frame();
        player.TheGame().fader.FadeAndLoad(scene);
        while (!engine.scenes.IsLoaded(scene) && !engine.scenes.HasPendingChanges()) {
            std::this_thread::sleep_until(frame());
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        frame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["most_ms"] = milliseconds.back();
}

const bool kRegistered = [] {
    for (const char* scene :
         {"Opening",  "PreTitle", "Title",   "DaimyoSelect2", "IppanBusho", "NewBusho", "TownSelect", "ItemTransfer",
          "Tutorial", "MainMap",  "Dungeon", "Warp",          "Battle",     "Town",     "Bar",        "BushoList",
          "Training", "Naisei",   "Forge",   "Menu1",         "Menu2",      "Ending"}) {
        benchmark::RegisterBenchmark(fmt::format("FrameOf/{}", scene).c_str(), FrameOf, scene)->Iterations(3000);
    }
    for (const char* scene : {"Title", "MainMap", "Battle", "Town", "BushoList", "Menu1", "DaimyoSelect2"}) {
        benchmark::RegisterBenchmark(fmt::format("PaintOf/{}", scene).c_str(), PaintOf, scene)
            ->Unit(benchmark::kMillisecond);
    }
    for (const char* scene : {"Title", "Battle", "MainMap", "Town"}) {
        benchmark::RegisterBenchmark(fmt::format("FadeOver/{}", scene).c_str(), FadeOver, scene)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    }
    for (const char* scene :
         {"Opening",  "PreTitle", "Title",   "DaimyoSelect2", "IppanBusho", "NewBusho", "TownSelect", "ItemTransfer",
          "Tutorial", "MainMap",  "Dungeon", "Warp",          "Battle",     "Town",     "Bar",        "BushoList",
          "Training", "Naisei",   "Forge",   "Menu1",         "Menu2",      "Ending"}) {
        benchmark::RegisterBenchmark(fmt::format("SceneChange/{}", scene).c_str(), SceneChange, scene)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    for (const char* scene : {"PreTitle", "Title", "DaimyoSelect2", "Tutorial", "MainMap", "Battle", "Town"}) {
        benchmark::RegisterBenchmark(fmt::format("FirstFrameOf/{}", scene).c_str(), FirstFrameOf, scene)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    }
    return true;
}();

}  // namespace
}  // namespace gorvane::testing
