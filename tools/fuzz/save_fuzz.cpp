// The files of the user's folder. A campaign that loads is also shown on one of the screens, and saved again.

#include <array>
#include <cstdlib>

#include "fuzz.h"
#include "support/campaign.h"

namespace gorvane::testing {
namespace {

constexpr std::array kScenes{"MainMap", "Menu1", "Menu2",    "BushoList", "Warp",  "Town",
                             "Bar",     "Forge", "Training", "Naisei",    "Battle"};

// The player outlives the input, so the scenes are shut down at the end, lest this screen run on
// into the next input.
void Show(Player& player, std::string_view scene) {
    player.TheGame().engine.scenes.Load(scene);
    player.Step(2).Submit().Down().Submit();
    ui::DrawList list;
    player.TheGame().engine.stage.Draw(list);
    player.TheGame().engine.scenes.Shutdown();
}

}  // namespace

std::vector<std::string> Seeds() {
    Player player;
    Game& game = BeginCampaign(player).TheGame();
    CustomAllyRecord hero = game.masterData.allyDataList.front();
    hero.chara_id = kFirstCustomCharaId;
    game.saves.progress.TryUpdateMasterLap(1);
    // A campaign, a custom ally and a carryover pool are saved first, so that the folder searched
    // below holds their files. A save that fails aborts, rather than leave a kind of file without
    // a seed.
    if (!game.saves.SaveGame(1) || !game.saves.customAllies.UpsertCustomAlly(hero) ||
        !game.saves.carryover.SaveCarryoverPoolFromCurrentInventory()) {
        std::abort();
    }
    std::vector<std::string> seeds;
    for (const Path& file : FilesIn(player.UserFolder().Root(), ".json")) seeds.push_back(NamedInput::SeedFrom(file));
    return seeds;
}

void Fuzz(std::string_view input) {
    // Shared by all inputs, as a new game for each would be slow; what one input leaves in the
    // game is there for the next.
    static Player player;
    Game& game = player.TheGame();
    const NamedInput file(input);
    player.log.Clear();
    if (file.name == "settings.json") {
        // Written under another name, so the settings file the running game uses is not replaced.
        SettingsStore settings(game.files, player.UserFolder().Write("fuzzed.json", file.text));
        CarryoverStore(settings, game.gameData, game.inventory.inventoryList).TryLoadCarryoverPool();
    } else if (file.name == "GlobalSave.json") {
        player.UserFolder().Write(file.name, file.text);
        game.saves.progress.ApplyMasterLapToNewGame();
        game.saves.progress.TryAddMasterClearedDaimyo(1);
    } else if (file.name == "CustomAllies.json") {
        player.UserFolder().Write(file.name, file.text);
        game.saves.customAllies.AppendCustomAlliesToMasterList(game.saves.customAllies.GetMaxCustomCharaIdOr30000());
        // The last ally in the list joins with the greatest gain of experience an int can hold,
        // and is taken off the roster again so that it does not grow with every input.
        game.roster.Add(game.masterData.allyDataList.back()).AddExp(INT_MAX, game.statSources);
        game.roster.allyStatusList.pop_back();
    } else {
        // Any other first line, even one that names no file, is taken as a campaign in slot 1.
        player.UserFolder().Write(SaveLoadManager::GetFileName(1), file.text);
        game.saves.GetSaveDataSummary(1);
        // Refusing a damaged save is a valid outcome, so the input ends here.
        if (!game.saves.LoadGame(1)) return;
        // The hash of the whole input picks the screen, so one input keeps to one screen while
        // small changes reach others.
        Show(player, kScenes[std::hash<std::string_view>()(input) % kScenes.size()]);
        // A campaign that was accepted must survive being written to slot 2 and read back, even
        // after the screen has acted on it.
        if (!game.saves.SaveGame(2) || !game.saves.LoadGame(2)) std::abort();
    }
}

}  // namespace gorvane::testing
