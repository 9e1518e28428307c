#pragma once

#include "support/player.h"

namespace gorvane::testing {

/// A player on the shipped world, in one language, with a camera.
class Tourist : public Player {
public:
    Tourist(Path pictureFolder, GameLanguage language, PlayerSetup options);

    /// Writes "<Scene>[-<state>].<ja|en>.png", and notes any text that overflows or is untranslated.
    Tourist& Shoot(std::string_view state = {});
    /// Notes the same faults as `Shoot`, without a picture: for the many states of one box, of which one is shot.
    Tourist& Check(std::string_view state);

    std::vector<std::string> faults;
    /// The starts of error lines that a leg brings about on purpose, to show how the game reports them.
    std::vector<std::string> expectedErrors;

private:
    Path folder;
    std::string_view languageCode;
};

/// Shows the officers' longest biographies and names in the panel of that name, the screen's own, and notes their
/// faults.
void CheckBiographies(Tourist& tourist, std::string_view panel, std::vector<int> charaIds);

/// One leg of the tour, walked once in each language. Defining one at namespace scope adds it.
struct TourLeg {
    TourLeg(std::string_view legName, std::function<void(Tourist&)> legWalk, PlayerSetup legSetup = {});

    static std::vector<const TourLeg*>& All();

    std::string_view name;
    std::function<void(Tourist&)> walk;
    PlayerSetup setup;
};

}  // namespace gorvane::testing
