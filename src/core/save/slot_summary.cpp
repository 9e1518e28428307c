/*
 * Reduces one `SaveData` to the few values that a slot list shows, without changing the save or
 * the tables. The hero's id is settled first, and his saved record and table row are looked up by
 * it. Names that cannot be found give way to substitute text, so a gap in the tables does not stop
 * the summary.
 */
#include "core/save/slot_summary.h"

#include <fmt/core.h>

#include "core/masterdata/find_row.h"
#include "core/masterdata/master_tables.h"
#include "core/masterdata/strategy_tables.h"
#include "core/save/save_records.h"
#include "core/state/ids.h"

namespace gorvane {
namespace {

// With `mainCharaId` 0 and `ippanSelectedHeroId` 42 the result is 42. If both are 0 it is 0, and
// the lookups that follow have to cope with an id that matches nobody.
int HeroId(const SaveData& save) {
    const bool startedAsOfficer = save.playerDaimyoId == kOrdinaryOfficerDaimyoId || save.mainCharaId <= 0;
    return startedAsOfficer && save.ippanSelectedHeroId > 0 ? save.ippanSelectedHeroId : save.mainCharaId;
}

// The saved name comes before the table's, and either pointer may be null.
std::string HeroName(const AllyStatusDTO* saved, const AllyData* row) {
    if (saved && !saved->chara_name.empty()) return saved->chara_name;
    return row && !row->chara_name.empty() ? row->chara_name : "Unknown";
}

std::string Place(const SaveData& save, const StrategyTables& strategy, GameLanguage language) {
    if (save.lastVisitedShiroId > 0) {
        const std::string castle = strategy.GetShiroDisplayName(save.lastVisitedShiroId, language);
        return castle.empty() ? fmt::format("Castle {}", save.lastVisitedShiroId) : castle;
    }
    const std::string town = strategy.GetTownDisplayName(save.startTownId, language);
    return town.empty() ? "—" : town;
}

}  // namespace

std::optional<SaveDataSummary> Summarize(const SaveData& save, const MasterTables& tables,
                                         const StrategyTables& strategy, GameLanguage language) {
    if (save.allyStatusList.empty()) return std::nullopt;
    const AllyStatusDTO* hero = FindRow(save.allyStatusList, &AllyStatusDTO::chara_id, HeroId(save));
    SaveDataSummary summary{
        .level = save.allyStatusList.front().current_level,
        .heroName = HeroName(hero, tables.FindAlly(HeroId(save))),
        .shiroName = Place(save, strategy, language),
        .difficulty = save.difficulty,
        .isCleared = save.isCleared,
    };
    // Lap 2 turns "Castle 7" into "Castle 7 (2)"; lap 0 adds nothing.
    if (save.lap > 0) summary.shiroName += fmt::format(" ({})", save.lap);

    // `hero` may be null when the list lacks his id. If no branch applies, `daimyoName` stays
    // empty.
    if (save.playerDaimyoId == kOrdinaryOfficerDaimyoId || (hero && hero->shikanID == kOwnBannerShikanId)) {
        summary.daimyoName = summary.heroName;
    } else if (const DaimyoData* daimyo = strategy.FindDaimyo(save.playerDaimyoId)) {
        summary.daimyoName = PickName(daimyo->daimyo_name, daimyo->daimyo_name_en, language);
    }
    return summary;
}

}  // namespace gorvane
