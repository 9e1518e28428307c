#include <algorithm>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "platform/sdl/desktop.h"
#include "platform/sdl/painter.h"
#include "support/campaign.h"

namespace gorvane::testing {
namespace {

/// The frames of a scene that plays by itself, as the window paints them without a graphics card: the scene is faded
/// into from a town as the fader does it, then plays for that many seconds, frame by frame in real time, while the
/// pictures it foresees or draws late decode on their threads. Measured is each frame, from its logic to its picture;
/// a frame that waits for a picture to decode is one a player sees stall. Every iteration starts a new game, so
/// nothing is decoded yet. A scene that waits for a key is given Enter, for three frames, every `pressEvery` seconds.
void FramesOf(benchmark::State& state, const char* scene, float seconds, float pressEvery = 0) {
    constexpr double kFrameBudgetMs = 1000.0 / 60;
    constexpr double kHitchMs = 2 * kFrameBudgetMs;
    std::vector<double> milliseconds;
    double longest = 0;
    double longestAt = 0;
    int hitches = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        Player player({.world = World::Shipped});
        BeginCampaign(player, {.heroLevel = 50, .partyLevel = 50});
        player.Data().currentDungeonID = 1;
        player.TheGame().handOver.endingContext.EndingId = "End_1";
        Engine& engine = player.TheGame().engine;
        player.Open("Town");

        const Vec2 size = player.Device().display.size;
        sdl::Fonts fonts(sdl::ProgramFolder() / "fonts");
        const sdl::Surface screen(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y),
                                                                 32, SDL_PIXELFORMAT_XRGB8888));
        const sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
        sdl::Painter painter(renderer.get(), fonts, false, screen.get());
        // What the game says it will soon draw, whether on foreseeing a scene or within one, reaches the painter
        // as it would reach the window.
        std::vector<const ui::Picture*> expected;
        ui::DrawList list;
        const auto frame = [&] {
            const auto start = std::chrono::steady_clock::now();
            player.Step();
            if (player.Device().display.expected != expected) {
                expected = player.Device().display.expected;
                painter.Expect(expected);
            }
            player.log.Clear();
            list.clear();
            engine.stage.Draw(list);
            painter.Repaint(list);
            SDL_RenderFlush(renderer.get());
            return start;
        };
        frame();
        player.TheGame().fader.FadeAndLoad(scene);
        while (!engine.scenes.IsLoaded(scene))
            std::this_thread::sleep_until(frame() + std::chrono::microseconds(16'667));
        state.ResumeTiming();

        const auto loaded = std::chrono::steady_clock::now();
        const auto end = loaded + std::chrono::duration<float>(seconds);
        int frames = 0;
        const int pressFrames = static_cast<int>(pressEvery * 60);
        while (std::chrono::steady_clock::now() < end && engine.scenes.IsLoaded(scene) && !player.HasQuit()) {
            if (pressFrames > 0 && frames % pressFrames == pressFrames - 1) player.Hold(Key::Enter);
            if (pressFrames > 0 && frames % pressFrames == 2) player.Release(Key::Enter);
            ++frames;
            const auto start = frame();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            milliseconds.push_back(ms);
            if (ms > longest) {
                longest = ms;
                longestAt = std::chrono::duration<double>(start - loaded).count();
            }
            if (ms > kHitchMs) ++hitches;
            std::this_thread::sleep_until(start + std::chrono::microseconds(16'667));
        }
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["longest_ms"] = longest;
    state.counters["longest_at_s"] = longestAt;
    state.counters["over_33ms"] = benchmark::Counter(hitches, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(FramesOf, Opening, "Opening", 3.0f)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(FramesOf, PreTitle, "PreTitle", 30.0f)->Unit(benchmark::kMillisecond)->Iterations(2);
// The slides of the first ending, each read and pressed on, then the credits to the save.
BENCHMARK_CAPTURE(FramesOf, Ending, "Ending", 45.0f, 2.0f)->Unit(benchmark::kMillisecond)->Iterations(2);
// The first castle's climb for two minutes, its rolls read and its floors' battles won by attacking: each won floor
// uncovers the climb again.
BENCHMARK_CAPTURE(FramesOf, Dungeon, "Dungeon", 120.0f, 1.0f)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace gorvane::testing
