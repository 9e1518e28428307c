/*
 * Turns a slide's cell into the text shown, and writes the results of a finished campaign into the
 * saves. For a slide, the heirs are ranked from the roster and a surviving house is drawn before
 * the placeholders in the chosen language's text are replaced. Both are done on every call, even
 * for a slide without placeholders.
 */
#include "campaign/rules/ending_rules.h"

#include <algorithm>
#include <tuple>

#include "core/state/ids.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

constexpr std::string_view kNobody = "—";

std::string InLanguage(const Core& core, std::string_view ja, std::string_view en) {
    return std::string(core.localization.IsEnglish() && !IsBlank(en) ? en : ja);
}

std::string NameOf(const Core& core, int charaId, std::string_view fallback) {
    std::string name;
    if (const AllyData* row = core.masterData.FindAlly(charaId))
        name = InLanguage(core, row->chara_name, row->chara_name_en);
    // Outside English the roster's name wins over the table's; in English the table's stands. An
    // id found in neither gives the fallback.
    if (const AllyStatus* ally = core.roster.Find(charaId); ally && !core.localization.IsEnglish())
        name = ally->chara_name;
    return Literal(IsBlank(name) ? fallback : name);
}

/// The hero's companions, the worthiest first. An officer who fell in the rebellion inherits nothing.
std::vector<const AllyStatus*> Successors(const Core& core) {
    std::vector<const AllyStatus*> heirs;
    for (const AllyStatus& ally : core.roster.allyStatusList) {
        if (ally.IsCompanion() && ally.party_flag != AllyJob::Fallen && ally.chara_id != core.gameData.mainCharaId)
            heirs.push_back(&ally);
    }
    // Level decides, then the sum of the three stats, then the lower id, which is negated because
    // the order is descending. At equal level, a sum of 210 goes before 200; if both have 210, id
    // 12 goes before id 40.
    std::ranges::sort(heirs, std::greater(), [](const AllyStatus* ally) {
        const std::int64_t stats = std::int64_t{ally->current_power} + ally->current_mag + ally->current_agi;
        return std::tuple(ally->current_level, stats, -std::int64_t{ally->chara_id});
    });
    return heirs;
}

std::string DrawSurvivingDaimyo(Core& core) {
    std::vector<std::string> names;
    for (const DaimyoData& daimyo : core.strategyData.daimyoDataList) {
        const int id = daimyo.daimyo_id;
        const bool isHouse = id != kCustomHeroDaimyoId && id != kOrdinaryOfficerDaimyoId;
        const bool stands = id != core.gameData.playerDaimyoId && !core.gameData.defeatedDaimyoIds.contains(id);
        std::string name = InLanguage(core, daimyo.daimyo_name, daimyo.daimyo_name_en);
        if (isHouse && stands && !IsBlank(name)) names.push_back(std::move(name));
    }
    return names.empty() ? "敵大名" : core.random.Pick(names);
}

}  // namespace

std::string SlideText(Core& core, const Slide& slide) {
    const std::vector<const AllyStatus*> heirs = Successors(core);
    const auto heir = [&](int rank) {
        // A hero with a single companion gets that name for the first heir and a dash for the
        // second.
        return rank < Count(heirs) ? NameOf(core, heirs[rank]->chara_id, kNobody) : std::string(kNobody);
    };
    const std::pair<std::string, std::string> tokens[] = {
        {"[主人公の名前]", NameOf(core, core.gameData.mainCharaId, InLanguage(core, "主人公", "Hero"))},
        {"[後継ぎA]", heir(0)},
        {"[跡継ぎB]", heir(1)},
        {"[生き残り大名]", DrawSurvivingDaimyo(core)},
    };
    // Cleaning comes before the names go in, so a quote mark inside a name is not taken for CSV
    // quoting.
    return ReplaceEach(CleanCsvCell(core.localization.Pick(slide.text, slide.textEn, Fallback::JapaneseOnly)), tokens);
}

void RecordProgress(Core& core) {
    GameData& data = core.gameData;
    // The steps share one `try`: an exception skips those after it and ends in the log, not at the
    // caller.
    try {
        core.saves.progress.TryUpdateMasterLap(SaturatingAdd(data.lap, 1));
        // A clear mark above 0 decides which daimyo is credited; otherwise it is the one played.
        const int daimyoId = data.clearMarkDaimyoId > 0 ? data.clearMarkDaimyoId : data.playerDaimyoId;
        core.saves.progress.TryAddMasterClearedDaimyo(daimyoId);
        data.MarkDaimyoCleared(daimyoId);
        core.saves.carryover.SaveCarryoverPoolFromCurrentInventory();
        core.saves.customAllies.UnlockCustomAllyAsRonin(data.mainCharaId);
    } catch (const std::exception& error) {
        log::Warning("[EndingPlayer] master_lap update failed: {}", error.what());
    }
}

}  // namespace gorvane
