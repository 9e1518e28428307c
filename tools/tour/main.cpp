// gorvane-tour DIR [LEG]: plays through the screens in both languages and writes a picture of each.
// It fails when a text overflows or is untranslated, or when anything is logged as an error that the leg did not
// bring about on purpose.

#include "services/widgets/officer_panels.h"
#include "tour.h"

namespace gorvane::testing {

Tourist::Tourist(Path pictureFolder, GameLanguage language, PlayerSetup options)
    : Player(std::move(options)),
      folder(std::move(pictureFolder)),
      languageCode(language == GameLanguage::English ? "en" : "ja") {}

Tourist& Tourist::Shoot(std::string_view state) {
    // The state "victory" in the scene Battle gives "Battle-victory.en.png"; an empty state drops
    // the dash too. The same scene and state twice in one language would overwrite the first
    // picture, so a leg has to vary its states.
    const std::string file = fmt::format("{}{}{}.{}.png", Scene(), state.empty() ? "" : "-", state, languageCode);
    Paint().SavePng(folder / file);
    for (const std::string& fault : VisualFaults()) faults.push_back(fmt::format("{}: {}", file, fault));
    return *this;
}

// Notes faults as Shoot does, but writes no picture.
Tourist& Tourist::Check(std::string_view state) {
    for (const std::string& fault : VisualFaults()) {
        faults.push_back(fmt::format("{}-{}.{}: {}", Scene(), state, languageCode, fault));
    }
    return *this;
}

void CheckBiographies(Tourist& tourist, std::string_view panel, std::vector<int> charaIds) {
    // Those that may not fit are the longest biographies, and the longest names with their readings.
    constexpr std::size_t kLongestOfEach = 6;
    Game& game = tourist.TheGame();
    const bool english = game.localization.IsEnglish();
    // Ids without a row go first, since the sorting below uses each row it finds without asking.
    std::erase_if(charaIds, [&](int charaId) { return !game.masterData.FindAlly(charaId); });
    // Sorts the ids in place and returns a copy of the first six, or of all if there are fewer.
    // The second call starts from the order left by the first, which settles ties.
    const auto longest = [&](const std::function<std::size_t(const AllyData&)>& length) {
        std::ranges::stable_sort(charaIds, std::greater(),
                                 [&](int id) { return length(*game.masterData.FindAlly(id)); });
        return std::vector(charaIds.begin(), charaIds.begin() + std::min(kLongestOfEach, charaIds.size()));
    };
    std::vector<int> shown =
        longest([&](const AllyData& row) { return (english ? row.retsuden_en : row.retsuden).size(); });
    // Up to twelve are shown in all. An officer who is among the longest in both respects is shown
    // twice.
    std::ranges::copy(longest([&](const AllyData& row) {
                          return row.chara_name.size() + (english ? row.chara_name_en : row.chara_name_kana).size();
                      }),
                      std::back_inserter(shown));
    RetsudenPanel biography(game, tourist.Node(panel));
    for (const int charaId : shown) {
        biography.Show(charaId);
        tourist.Check(fmt::format("biography-{}", charaId));
    }
}

TourLeg::TourLeg(std::string_view legName, std::function<void(Tourist&)> legWalk, PlayerSetup legSetup)
    : name(legName), walk(std::move(legWalk)), setup(std::move(legSetup)) {
    // The list keeps the address of the leg, so a leg must be a lasting object, as the constants
    // in the tours are. A temporary would leave a dangling pointer.
    All().push_back(this);
}

std::vector<const TourLeg*>& TourLeg::All() {
    // Made on first use, because legs in other files are constructed before main, in an order the
    // language does not fix between files. For the same reason no leg may count on another having
    // been played.
    static std::vector<const TourLeg*> legs;
    return legs;
}

namespace {

/// Returns the faults found.
std::vector<std::string> Walk(const TourLeg& leg, GameLanguage language, const Path& folder) {
    std::vector<std::string> faults;
    // Stays null until there is a tourist, so an error logged while the game starts always counts
    // as a fault.
    const std::vector<std::string>* expectedErrors = nullptr;
    const log::Listener listener([&](log::Level level, std::string_view line) {
        const bool expected = expectedErrors && std::ranges::any_of(*expectedErrors, [&](const std::string& start) {
                                  return line.starts_with(start);
                              });
        // Layout lines count at any level, and even a leg that expects errors cannot excuse them.
        if ((level == log::Level::Error && !expected) || line.starts_with("[Layout]")) faults.emplace_back(line);
    });
    PlayerSetup setup = leg.setup;
    setup.world = World::Shipped;
    // A leg that sets no language keeps it unset; only one that has a language gets the one being
    // walked.
    if (setup.language) setup.language = language;
    Tourist tourist(folder, language, setup);
    expectedErrors = &tourist.expectedErrors;
    try {
        // An exception ends only this leg. The tourist lives outside the try block, so the faults
        // he noted before it are still added below.
        leg.walk(tourist);
    } catch (const std::exception& error) {
        faults.emplace_back(error.what());
    }
    faults.insert(faults.end(), tourist.faults.begin(), tourist.faults.end());
    expectedErrors = nullptr;  // the tourist goes before the listener
    return faults;
}

}  // namespace
}  // namespace gorvane::testing

constexpr std::string_view kUsage =
    "usage: gorvane-tour DIR [LEG]\n"
    "  writes a picture of every screen into DIR, in both languages; LEG plays only the legs whose names begin\n"
    "  with it, such as battle, campaign, menus, services, town, worldmap or town-forge\n";

int main(int argc, char** argv) {
    using namespace gorvane;
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        fmt::print("{}", kUsage);
        return 0;
    }
    // A word that begins with a dash is an option mistyped, not the folder for the pictures.
    if (argc < 2 || argc > 3 || first.starts_with('-')) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    int passed = 0;
    int failed = 0;
    for (const testing::TourLeg* leg : testing::TourLeg::All()) {
        // Compares beginnings only: "battle-healing" also plays "battle-healing-all".
        if (argc == 3 && !leg->name.starts_with(argv[2])) continue;
        for (const GameLanguage language : {GameLanguage::Japanese, GameLanguage::English}) {
            const std::vector<std::string> faults = testing::Walk(*leg, language, argv[1]);
            for (const std::string& fault : faults) fmt::print("{}: {}\n", leg->name, fault);
            // Counts walks, not legs: one leg that is clean in Japanese and faulty in English adds
            // one to each.
            ++(faults.empty() ? passed : failed);
        }
    }
    fmt::print("tour: {} passed, {} failed\n", passed, failed);
    // A leg name that matches nothing leaves both counts at 0 and must not pass for a success,
    // hence the second condition.
    return failed == 0 && passed > 0 ? 0 : 1;
}
