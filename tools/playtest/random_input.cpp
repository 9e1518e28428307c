#include "random_input.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/ranges.h>

#include "masher.h"
#include "platform/base/numbers.h"
#include "random_opening.h"
#include "referee.h"

namespace gorvane::testing {
namespace {

constexpr int kRoundFrames = 8'000;
/// After this long in one scene only keys are used, and after the second figure the scene counts as a trap.
constexpr int kFramesUntilKeysOnly = 6'000;
constexpr int kFramesUntilStuck = 100'000;
/// No fade or flash lasts nearly as long.
constexpr int kFramesUntilBlind = 600;
constexpr int kFramesBetweenInspections = 16;
constexpr int kMostFailures = 40;
/// Far longer than any frame takes under the sanitizers, on a busy machine.
constexpr std::chrono::seconds kLongestFrame{60};

/// By the name of the scene on top; every scene that can be loaded is listed, if only with none.
using FrameCounts = std::map<std::string, std::int64_t>;

PlayerSetup RandomSetup(Random& random) {
    const int language = random.Range(0, 3);
    return {.world = World::Shipped,
            .language = language < 2 ? std::optional(static_cast<GameLanguage>(language)) : std::nullopt,
            .phone = random.Range(0, 3) == 0,
            .seed = random.Bits()};
}

/// A frame that never ends is a trap that no later frame can report, so another thread watches for it.
class Watchdog {
public:
    Watchdog() : thread([this](const std::stop_token& stop) { Watch(stop); }) {}

    void Tick() { frames.fetch_add(1, std::memory_order_relaxed); }

private:
    void Watch(const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any wakeUp;
        std::unique_lock lock(mutex);
        std::int64_t seen = -1;
        auto since = std::chrono::steady_clock::now();
        while (!wakeUp.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; }) && !stop.stop_requested()) {
            const auto now = std::chrono::steady_clock::now();
            if (const std::int64_t frame = frames.load(std::memory_order_relaxed); frame != seen) {
                seen = frame;
                since = now;
            } else if (now - since > kLongestFrame) {
                // The seed of the round is already printed, so the hang can be replayed under a debugger.
                fmt::print("a frame has gone on for {} s\n", kLongestFrame.count());
                std::fflush(stdout);
                std::abort();
            }
        }
    }

    std::atomic<std::int64_t> frames{0};
    std::jthread thread;
};

/// One sitting at the game. It ends at a change of scene, so that a trap is never walked away from.
class Round {
public:
    Round(std::uint64_t seed, FrameCounts& sceneFrames, Watchdog& frameWatch)
        : random(seed), visited(sceneFrames), watchdog(frameWatch) {
        for (std::string& scene : player.TheGame().engine.scenes.Registered()) visited.try_emplace(std::move(scene));
    }

    /// Answers with the first faults, or with none.
    std::vector<std::string> Play() {
        try {
            OpenAtRandom(player, random);
            WatchScenes();
            while (referee.Faults().empty() && (frames < kRoundFrames || framesInScene > 0)) Step();
        } catch (const std::exception& error) {
            referee.Report(fmt::format("uncaught: {}", error.what()));
        }
        return referee.Faults();
    }

    int Frames() const { return frames; }
    std::string Whereabouts() const {
        return fmt::format("frame {}, after {}", frames,
                           fmt::join(trail.end() - std::min(Count(trail), 6), trail.end(), " > "));
    }

private:
    void WatchScenes() {
        SceneManager& scenes = player.TheGame().engine.scenes;
        onLoaded = scenes.loaded.Subscribe([this](const std::string& name) {
            // A screen that only ever loads itself again, as a battle that begins anew, has not been left.
            if (trail.empty() || trail.back() != name) framesInScene = -1;
            trail.push_back(name);
            framesCovered = 0;
        });
        if (scenes.Count() > 0) trail.push_back(scenes.TopName());
        covers = {player.Node("fadeImage"), player.Node("flashImage")};
    }

    void Step() {
        masher.SetKeysOnly(framesInScene > kFramesUntilKeysOnly);
        masher.Act();
        player.Device().display.watched = random.Range(0, 16) == 0;
        player.Step();
        watchdog.Tick();
        player.log.Clear();
        ++frames;
        ++framesInScene;
        ++visited[player.Scene()];

        if (framesInScene % kFramesBetweenInspections == 0) referee.Inspect(player.TheGame());
        CheckForTraps();
        if (player.HasQuit()) {
            player.Restart();
            WatchScenes();
        }
    }

    void CheckForTraps() {
        const bool covered = std::ranges::any_of(covers, [](const ui::Ref<>& cover) { return cover->Alpha() > 0; });
        framesCovered = covered ? framesCovered + 1 : 0;
        if (framesCovered > kFramesUntilBlind) referee.Report("a fade or a flash never ends");
        if (framesInScene > kFramesUntilStuck) {
            referee.Report(fmt::format("no input leaves this screen:\n{}", player.ScreenText()));
        }
    }

    Random random;
    FrameCounts& visited;
    Watchdog& watchdog;
    Referee referee;
    Player player{RandomSetup(random)};
    Masher masher{player, random};

    Subscription onLoaded;
    std::vector<std::string> trail;
    std::vector<ui::Ref<>> covers;
    int frames = 0;
    int framesInScene = 0;
    int framesCovered = 0;
};

}  // namespace

bool PlayRandomInput(const Options& options) {
    FrameCounts visited;
    Watchdog watchdog;
    std::int64_t frames = 0;
    int failed = 0;
    std::uint64_t seed = options.seed;
    for (; frames < options.frames && failed < kMostFailures; ++seed) {
        // First, since a crash leaves no chance to say it afterwards.
        fmt::print("seed {}: ", seed);
        std::fflush(stdout);
        Round round(seed, visited, watchdog);
        const std::vector<std::string> faults = round.Play();
        fmt::print("{}, {}\n", faults.empty() ? "ok" : "FAILED", round.Whereabouts());
        for (const std::string& fault : faults) fmt::print("    {}\n", fault);
        failed += faults.empty() ? 0 : 1;
        frames += round.Frames();
    }
    for (const auto& [scene, count] : visited) {
        if (count > 0) fmt::print("visited {} for {} frames\n", scene, count);
    }
    for (const auto& [scene, count] : visited) {
        if (count == 0) fmt::print("never reached {}\n", scene);
    }
    fmt::print("random input: {} frames, {} rounds, {} failed\n", frames, seed - options.seed, failed);
    return failed == 0;
}

}  // namespace gorvane::testing
