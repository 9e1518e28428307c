#include "app/scene_table.h"

#include "battle/battle_manager.h"
#include "campaign/creator/new_busho_controller.h"
#include "campaign/ending/ending_player.h"
#include "campaign/starts/gorvane_start_controller.h"
#include "campaign/starts/ippan_busho_manager.h"
#include "campaign/starts/town_select_manager.h"
#include "campaign/title/opening_manager.h"
#include "campaign/title/pre_title_manager.h"
#include "campaign/title/title_scene_controller.h"
#include "menus/equipment/item_transfer_manager.h"
#include "menus/field/menu1_manager.h"
#include "services/boot/boot_loader.h"
#include "services/text/tutorial_player.h"
#include "town/bar/bar_manager.h"
#include "town/forge/forge_manager.h"
#include "town/menu/town_manager.h"
#include "town/naisei/naisei_manager.h"
#include "town/roster/busho_list_manager.h"
#include "town/roster/training_manager.h"
#include "worldmap/dungeon_manager.h"
#include "worldmap/map_view.h"
#include "worldmap/player_controller.h"
#include "worldmap/warp_start_controller.h"

namespace gorvane {
namespace {

/// With `foresight`, the pictures that the scene's code will show, named when the scene is foreseen.
template <class Controller>
void Register(Game& game, std::string scene, SceneManager::Foresight foresight = {}) {
    game.engine.scenes.Register(
        std::move(scene), [&game](ui::Ref<> root) { return std::make_unique<Controller>(game, std::move(root)); },
        std::move(foresight));
}

}  // namespace

void Launch(Game& game) {
    Register<BootLoader>(game, "Boot");
    Register<TutorialPlayer>(game, "Tutorial");

    // Beginning and ending a campaign
    Register<OpeningManager>(game, "Opening", [&game] { return OpeningManager::PicturesShownLater(game); });
    Register<PreTitleManager>(game, "PreTitle");
    Register<TitleSceneController>(game, "Title");
    Register<GorvaneStartController>(game, "DaimyoSelect2");
    Register<IppanBushoManager>(game, "IppanBusho");
    Register<NewBushoController>(game, "NewBusho");
    Register<TownSelectManager>(game, "TownSelect");
    Register<EndingPlayer>(game, "Ending", [&game] { return EndingPlayer::FirstPicture(game); });

    // The country
    const auto events = std::make_shared<const EventTables>(LoadEventTables(game.dataFiles));
    game.engine.scenes.Register(
        "MainMap",
        [&game, events](ui::Ref<> root) { return std::make_unique<PlayerController>(game, std::move(root), *events); },
        [&game, events] { return PlayerController::PicturesOfArrival(game, *events); });
    Register<DungeonManager>(game, "Dungeon", [&game] { return DungeonManager::CastlePictureOfTheClimb(game); });
    Register<WarpStartController>(game, "Warp");

    // Battle
    Register<BattleManager>(game, "Battle");

    // Town
    // A town entered from its tile, or come back to from a facility, shows mist and clouds over its street; which it
    // will be is settled only once the step ends, so they are decoded on the way into any town.
    Register<TownManager>(game, "Town", [] { return std::vector<std::string>{"Images/Backdrops/town_overlay"}; });
    Register<BarManager>(game, "Bar");
    Register<BushoListManager>(game, "BushoList");
    Register<TrainingManager>(game, "Training");
    Register<NaiseiManager>(game, "Naisei");
    Register<ForgeManager>(game, "Forge");

    // Field menu
    Register<Menu1Manager>(game, "Menu1");
    Register<Menu2Manager>(game, "Menu2");
    Register<ItemTransferManager>(game, "ItemTransfer");

    game.engine.scenes.Load("Boot");
}

}  // namespace gorvane
