#pragma once

#include "services/screen.h"

namespace gorvane {

/// The scene "Opening": the logo, on a first run the choice of language, then the controls.
class OpeningManager : public Screen {
public:
    using Screen::Screen;
    void Start() override { sequences.Start(Play()); }
    /// What its code shows, all written hidden: the logo, the language question's backdrop on a first run, and the
    /// controls, so that those that follow the logo are decoded while it shows.
    static std::vector<std::string> PicturesShownLater(Game& game);

private:
    static bool IsFirstRun(const Game& game);
    Sequence<> Play();
    Sequence<> ChooseLanguageOnFirstRun();
    Sequence<> WaitForAdvance();
};

}  // namespace gorvane
