/*
 * Gives each test a private copy of the fixture tables and a core running on it. The constructor
 * copies the tables and lets `Restart` build the settings store and then the core over those
 * folders. `StartAs`, `Recruit` and `Equip` change that core's state directly; `Recruit` reads the
 * daimyo id that `StartAs` stores, so `StartAs` comes first.
 */
#include "support/fixture_world.h"

namespace gorvane::testing {

Path FixtureWorldFolder() {
    return SourceFolder() / "tests/support/fixture_world";
}

FixtureWorld::FixtureWorld() {
    std::filesystem::copy(FixtureWorldFolder(), data.Root(), std::filesystem::copy_options::recursive);
    if (const auto error = Restart()) throw std::runtime_error(*error);
}

std::optional<std::string> FixtureWorld::Restart(GameLanguage systemLanguage) {
    // The old core was built on the old settings store, so it goes before that store is replaced.
    core.reset();
    settings = std::make_unique<SettingsStore>(files, user / "settings.json");
    core = std::make_unique<Core>(CoreEnvironment{
        .files = files,
        .settings = *settings,
        .bridge = bridge,
        .dataFolder = data.Root().string(),
        .userFolder = user.Root(),
        .random = &random,
    });
    return core->LoadData(systemLanguage);
}

void FixtureWorld::StartAs(int daimyoId) {
    GameData& gameData = core->gameData;
    gameData.playerDaimyoId = gameData.clearMarkDaimyoId = daimyoId;
    gameData.InitializePlayerCastles(core->strategyData, daimyoId);
    gameData.selectedShiroId = gameData.playerCastleIds.front();
    core->roster.ApplyInitialAllyFlags(daimyoId);
    core->inventory.LoadInitialInventory();
}

AllyStatus& FixtureWorld::Recruit(int charaId, AllyJob job) {
    AllyData& row = *core->masterData.FindAlly(charaId);
    row.shikanID = core->gameData.playerDaimyoId;
    row.nakama_flag = 1;
    row.party_flag = job;
    return core->roster.Add(row);
}

int FixtureWorld::Equip(AllyStatus& ally, std::string_view itemId, int qualityLevel, int prefixId) {
    // The first letter of an item id picks the slot by its place here: "c" is at index 2, the
    // third slot.
    constexpr std::string_view kSlotLetters = "wacsr";
    const int invId = core->inventory.AddItemFromParams(itemId, qualityLevel, prefixId);
    core->inventory.Find(invId)->owner = ally.chara_id;
    *ally.EquipmentSlots().at(kSlotLetters.find(itemId.front())) = invId;
    core->roster.Refresh(ally);
    return invId;
}

}  // namespace gorvane::testing
