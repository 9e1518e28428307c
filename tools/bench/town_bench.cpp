#include <chrono>

#include <benchmark/benchmark.h>

#include "support/campaign.h"

namespace gorvane::testing {
namespace {

/// A screen that lists every officer. With `opensList`, the cursor enters the list at the first Submit.
struct Listing {
    const char* scene;
    bool opensList;
};

constexpr Listing kRoster{"BushoList", false};
constexpr Listing kBar{"Bar", true};
constexpr Listing kStrip{"Naisei", true};

/// One frame with its draw list; painting it is the graphics card's work.
void TimeFrame(benchmark::State& state, Player& player) {
    const auto start = std::chrono::steady_clock::now();
    player.Step();
    ui::DrawList list;
    player.TheGame().engine.stage.Draw(list);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void OpenScene(benchmark::State& state, Listing listing) {
    Player player({.world = World::Shipped});
    BeginCampaign(player, {.everyOfficer = true});
    for ([[maybe_unused]] auto _ : state) {
        player.Open("Town").TheGame().engine.scenes.Load(listing.scene);
        TimeFrame(state, player);
    }
}

void TimePresses(benchmark::State& state, Listing listing, Key key) {
    Player player({.world = World::Shipped});
    BeginCampaign(player, {.everyOfficer = true}).Open(listing.scene).Submit(listing.opensList ? 1 : 0);
    for ([[maybe_unused]] auto _ : state) {
        TimeFrame(state, player.Hold(key));
        player.Release(key).Step();
    }
}

/// The Submit that takes the cursor from the party row or the job board into the sorted list, and back by Cancel.
void EnterList(benchmark::State& state, Listing listing) {
    Player player({.world = World::Shipped});
    BeginCampaign(player, {.everyOfficer = true}).Open(listing.scene);
    for ([[maybe_unused]] auto _ : state) {
        TimeFrame(state, player.Hold(Key::Enter));
        player.Release(Key::Enter).Step(2).Cancel();
    }
}

void Resort(benchmark::State& state, Listing listing) {
    TimePresses(state, listing, Key::E);
}

void MoveCursor(benchmark::State& state, Listing listing, Key direction) {
    TimePresses(state, listing, direction);
}

/// Few enough that no cursor comes to the end of its list.
void PerFrame(benchmark::internal::Benchmark* run) {
    run->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(OpenScene, roster, kRoster)->Apply(PerFrame);
BENCHMARK_CAPTURE(OpenScene, bar, kBar)->Apply(PerFrame);
BENCHMARK_CAPTURE(OpenScene, strip, kStrip)->Apply(PerFrame);
BENCHMARK_CAPTURE(EnterList, bar, kBar)->Apply(PerFrame);
BENCHMARK_CAPTURE(EnterList, strip, kStrip)->Apply(PerFrame);
BENCHMARK_CAPTURE(Resort, roster, kRoster)->Apply(PerFrame);
BENCHMARK_CAPTURE(Resort, bar, kBar)->Apply(PerFrame);
BENCHMARK_CAPTURE(Resort, strip, kStrip)->Apply(PerFrame);
BENCHMARK_CAPTURE(MoveCursor, roster, kRoster, Key::Down)->Apply(PerFrame);
BENCHMARK_CAPTURE(MoveCursor, bar, kBar, Key::Down)->Apply(PerFrame);
BENCHMARK_CAPTURE(MoveCursor, strip, kStrip, Key::Right)->Apply(PerFrame);

}  // namespace
}  // namespace gorvane::testing
