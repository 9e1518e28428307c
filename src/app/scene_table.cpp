#include "app/scene_table.h"

#include "services/boot/boot_loader.h"
#include "services/text/tutorial_player.h"

namespace gorvane {
namespace {

template <class Controller>
void Register(Game& game, std::string scene) {
    game.engine.scenes.Register(
        std::move(scene), [&game](ui::Ref<> root) { return std::make_unique<Controller>(game, std::move(root)); });
}

}  // namespace

void Launch(Game& game) {
    Register<BootLoader>(game, "Boot");
    Register<TutorialPlayer>(game, "Tutorial");

    // Beginning and ending a campaign

    // The country

    // Battle

    // Town

    // Field menu

    game.engine.scenes.Load("Boot");
}

}  // namespace gorvane
