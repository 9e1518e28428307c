#pragma once

#include <memory>
#include <optional>

#include "core/core.h"
#include "platform/base/native_bridge.h"
#include "platform/base/settings_store.h"
#include "support/faulty_file_system.h"
#include "support/folders.h"
#include "support/scripted_random.h"

namespace gorvane::testing {

/// The miniature country of tests/support/fixture_world/. Each daimyo holds the castle with his own id, and level n
/// takes 10 n (n - 1) experience. Its campaign-event and field-event tables are empty, so nothing happens unasked.
namespace fixture {
inline constexpr int kOda = 1, kTakeda = 2, kUesugi = 3;
inline constexpr int kNobunaga = 101, kKatsuie = 102, kHideyoshi = 103;
inline constexpr int kShingen = 201, kMasakage = 202;
inline constexpr int kKenshin = 301, kKanetsugu = 302;
inline constexpr int kKeiji = 401, kMagoichi = 402, kOkuni = 403, kMusashi = 404;  ///< The ronin.
}  // namespace fixture

Path FixtureWorldFolder();

/// A started `Core` on a copy of the fixture world and an empty user folder: `world->roster.gold`.
class FixtureWorld {
public:
    FixtureWorld();

    TemporaryFolder data;
    TemporaryFolder user;
    FaultyFileSystem files;
    NativeBridge bridge;
    ScriptedRandom random;

    Core& operator*() { return *core; }
    Core* operator->() { return core.get(); }

    /// Quits and starts again on the same folders, as after a table was rewritten. Answers as `Core::LoadData`.
    std::optional<std::string> Restart(GameLanguage systemLanguage = GameLanguage::Japanese);

    /// Begins a campaign as that daimyo, at home with his retainers and the starting items.
    void StartAs(int daimyoId);
    AllyStatus& Recruit(int charaId, AllyJob job = AllyJob::None);
    /// Gives the character a new item in the slot of its kind, and answers with its inventory id.
    int Equip(AllyStatus& ally, std::string_view itemId, int qualityLevel = 0, int prefixId = 0);

private:
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Core> core;
};

}  // namespace gorvane::testing
