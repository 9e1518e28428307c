#include <benchmark/benchmark.h>

#include "services/country/map_file.h"
#include "support/campaign.h"
#include "support/player.h"

namespace gorvane::testing {
namespace {

/// On the shipped map, where castles stand closest, with a draw list made in every frame and nothing to meet.
struct OnTheMap : Player {
    OnTheMap() : Player({.world = World::Shipped, .dataFiles = {{"fieldevent_master.csv", "header"}}}) {
        BeginCampaign(*this);
        Data().stepsSinceLastEncounter = INT_MIN;
        Device().display.watched = true;
        Enter();
        Wait(1);
    }

    void Enter() {
        Data().encounterPosition = MapPosition::At({-1, -12});
        TheGame().engine.scenes.Load("MainMap");
        Step();
        log.Clear();
    }
};

void WalkingFrame(benchmark::State& state) {
    constexpr int kFramesInStep = 13;
    OnTheMap player;
    for (int frame = 0; state.KeepRunning(); ++frame) {
        const bool northwards = frame / kFramesInStep % 2 == 0;
        player.Release(northwards ? Key::Down : Key::Up).Hold(northwards ? Key::Up : Key::Down).Step();
        player.log.Clear();
    }
    state.counters["steps"] = static_cast<double>(player.Data().stepsSinceLastEncounter) - INT_MIN;
}
BENCHMARK(WalkingFrame)->Unit(benchmark::kMillisecond);

void EnterTheMapAgain(benchmark::State& state) {
    OnTheMap player;
    while (state.KeepRunning()) player.Enter();
}
BENCHMARK(EnterTheMapAgain)->Unit(benchmark::kMillisecond);

/// The frame in which Cancel is pressed, up to its draw list.
void OpenTheOverlay(benchmark::State& state) {
    OnTheMap player;
    while (state.KeepRunning()) {
        player.Hold(Key::Escape).Step();
        state.PauseTiming();
        if (!player.IsVisible("allMapPanel")) state.SkipWithError("the overlay did not open");
        player.Release(Key::Escape);
        player.Enter();
        player.Wait(0.3f);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenTheOverlay)->Unit(benchmark::kMillisecond)->Iterations(200);

/// What the display adds when it does not hold a picture yet: the first to that frame, the second to the next.
void DecodeTheOverlay(benchmark::State& state, const char* node) {
    OnTheMap player;
    const std::string name = player.Node<ui::Image>(node)->PictureName();
    const Path file = player.TheGame().engine.stage.pictures.Load(name)->file;
    while (state.KeepRunning()) benchmark::DoNotOptimize(sdl::Offscreen::CanDecode(file));
}
BENCHMARK_CAPTURE(DecodeTheOverlay, small, "mapRawImage")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeTheOverlay, sharp, "sharpImage")->Unit(benchmark::kMillisecond);

void ReadTheMapFile(benchmark::State& state) {
    OnTheMap player;
    while (state.KeepRunning()) benchmark::DoNotOptimize(LoadWorldMap(player.TheGame().dataFiles));
}
BENCHMARK(ReadTheMapFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvane::testing

namespace gorvane::testing {
namespace {

/// Painting a frame through SDL's software renderer, as on a desktop with no graphics card.
void PaintInSoftware(benchmark::State& state, bool overlay) {
    OnTheMap player;
    if (overlay) player.Hold(Key::Escape).Step().Release(Key::Escape).Step(3);
    player.Paint();
    while (state.KeepRunning()) player.Paint();
}
BENCHMARK_CAPTURE(PaintInSoftware, road, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintInSoftware, overlay, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvane::testing
