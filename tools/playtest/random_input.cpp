#include "random_input.h"

#include <map>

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

/// By the name of the scene on top.
using FrameCounts = std::map<std::string, std::int64_t>;

PlayerSetup RandomSetup(Random& random) {
    const int language = random.Range(0, 3);
    return {.world = World::Shipped,
            .language = language < 2 ? std::optional(static_cast<GameLanguage>(language)) : std::nullopt,
            .phone = random.Range(0, 3) == 0,
            .seed = random.Bits()};
}

/// One sitting at the game. It ends at a change of scene, so that a trap is never walked away from.
class Round {
public:
    Round(std::uint64_t seed, FrameCounts& sceneFrames) : random(seed), visited(sceneFrames) {}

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
            trail.push_back(name);
            framesInScene = -1;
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
    std::int64_t frames = 0;
    int failed = 0;
    std::uint64_t seed = options.seed;
    for (; frames < options.frames && failed < kMostFailures; ++seed) {
        // First, since a crash leaves no chance to say it afterwards.
        fmt::print("seed {}: ", seed);
        std::fflush(stdout);
        Round round(seed, visited);
        const std::vector<std::string> faults = round.Play();
        fmt::print("{}, {}\n", faults.empty() ? "ok" : "FAILED", round.Whereabouts());
        for (const std::string& fault : faults) fmt::print("    {}\n", fault);
        failed += faults.empty() ? 0 : 1;
        frames += round.Frames();
    }
    for (const auto& [scene, count] : visited) fmt::print("visited {} for {} frames\n", scene, count);
    fmt::print("random input: {} frames, {} rounds, {} failed\n", frames, seed - options.seed, failed);
    return failed == 0;
}

}  // namespace gorvane::testing
