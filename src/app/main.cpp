/*
 * Builds the desktop and the game on top of it, launches the first scene and runs the loop; a
 * standard exception on the way is reported and becomes a failing exit code.
 */
#include <cstdlib>

#include "app/scene_table.h"
#include "platform/scene/frame_loop.h"
#include "platform/sdl/desktop.h"
#include "services/game.h"

int main() {
    using namespace gorvane;
    const sdl::Desktop::Application application{
        .title = "Gorvane", .id = "gorvane", .icon = "Images/UI/window_icon.png"};
    try {
        sdl::Desktop desktop(application);
        Game game(desktop.AsHost());
        Launch(game);
        RunInRealTime(game.engine);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        sdl::ReportFatalError(application.title, error.what());
        return EXIT_FAILURE;
    }
}
