/*
 * Brings officers into the hero's company and keeps their roster entries in step with the table.
 * Hire checks the gold, pays, picks a job, enlists and then sets the level; without enough gold it
 * changes nothing. The party is worked out from the roster's flags on each call, so there is no
 * second list to maintain.
 */
#include "worldmap/rules/company.h"

#include "core/masterdata/find_row.h"
#include "platform/base/numbers.h"
#include "services/widgets/names.h"
#include "worldmap/rules/lists.h"

namespace gorvane {
namespace {

// Without an exact row, the last one before the first higher level counts, which needs rows in
// ascending order. With rows for 1, 5 and 10, level 7 gets the sum of level 5; a level below the
// first row gets 0.
int ExpAtLevel(const MasterTables& tables, int level) {
    if (const LevelUpData* row = FindRow(tables.levelUpDataList, &LevelUpData::level, level)) return row->sum_exp;
    int below = 0;
    for (const LevelUpData& row : tables.levelUpDataList) {
        if (row.level > level) break;
        below = row.sum_exp;
    }
    return below;
}

}  // namespace

std::vector<AllyStatus*> PartyMembers(Core& core) {
    return RowsWhere(core.roster.allyStatusList,
                     [](const AllyStatus& ally) { return ally.party_flag == AllyJob::Party; });
}

AllyJob JobForNewcomer(Core& core) {
    return Count(PartyMembers(core)) < AllyStatusManager::kMaxPartySize ? AllyJob::Party : AllyJob::None;
}

int HeroLevel(Core& core) {
    const AllyStatus* hero = core.roster.Hero();
    return hero ? hero->current_level : 1;
}

std::string LocalizeCharaNameById(const Core& core, int charaId, std::string_view fallback) {
    const AllyData* row = core.masterData.FindAlly(charaId);
    return row ? OfficerName(core, *row) : Literal(fallback);
}

AllyStatus& Enlist(Core& core, AllyData& row, AllyJob job) {
    AllyStatus* known = core.roster.Find(row.chara_id);
    AllyStatus& ally = known ? *known : core.roster.Add(row);
    ally.nakama_flag = row.nakama_flag = 1;
    ally.party_flag = row.party_flag = job;
    return ally;
}

void BringToLevel(Core& core, AllyStatus& ally, int level) {
    // The level is never lowered and is at least 1: an officer at 5 who is offered at 3 stays at
    // 5.
    ally.current_level = std::max({1, level, ally.current_level});
    ally.RebuildBaseStatsFromLevel();
    ally.sum_exp = ExpAtLevel(core.masterData, ally.current_level);
    core.roster.Refresh(ally);
    // Comes last, so that he is restored by his refreshed values and not by those of his old
    // level.
    ally.RestoreFully();
}

HireResult Hire(Core& core, AllyData& row, int level) {
    if (core.roster.gold < RecruitPrice(level)) return HireResult::NoMoney;
    core.roster.AddGold(-RecruitPrice(level));
    // Asked before Enlist sets his flag; afterwards he would count against the room he is looking
    // for.
    const AllyJob job = JobForNewcomer(core);
    BringToLevel(core, Enlist(core, row, job), level);
    return job == AllyJob::Party ? HireResult::AddedToParty : HireResult::SentToBarracks;
}

}  // namespace gorvane
