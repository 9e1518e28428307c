#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace gorvane::sdl {

/// The folder that holds the executable, whatever the working directory.
Path ProgramFolder();

/// Where the programs of a Unix desktop keep their users' data: `XDG_DATA_HOME`, else `.local/share` in the home
/// folder; empty when neither is an absolute path.
Path DataHome(std::string_view dataHome, std::string_view home);

/// The desktop host: "data/" and "fonts/" beside the executable, and the user's folder under `DataHome` (elsewhere,
/// SDL's preference path).
class Desktop {
public:
    struct Application {
        std::string title;
        /// Names the user's folder.
        std::string id;
        /// Relative to the data folder.
        Path icon;
    };

    /// Opens the debug log and the window. Throws, with a message for the player, when the game cannot run.
    explicit Desktop(const Application& application);
    ~Desktop();

    Host& AsHost();

private:
    struct Devices;
    std::unique_ptr<Devices> devices;
};

/// Tells the player why the game cannot run: in the debug log when it is open, on standard error, and in a message box
/// where there is a display.
void ReportFatalError(const std::string& title, const std::string& message);

}  // namespace gorvane::sdl
