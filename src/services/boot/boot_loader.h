#pragma once

#include "services/screen.h"

namespace gorvane {

/// The scene "Boot". `Game` has made the services by now, so it only goes on to the first screen.
class BootLoader : public Screen {
public:
    using Screen::Screen;

    void Start() override { LoadScene(Tuning<std::string>("firstScene", "Opening")); }
};

}  // namespace gorvane
