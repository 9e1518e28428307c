#pragma once

#include "services/screen.h"

namespace gorvane {

/// The scene "Opening": the logo, on a first run the choice of language, then the controls.
class OpeningManager : public Screen {
public:
    using Screen::Screen;
    void Start() override { sequences.Start(Play()); }

private:
    Sequence<> Play();
    Sequence<> ChooseLanguageOnFirstRun();
    Sequence<> WaitForAdvance();
};

}  // namespace gorvane
