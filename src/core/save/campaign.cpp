#include "core/save/campaign.h"

#include <algorithm>
#include <cstdint>

#include "core/inventory/inventory_manager.h"
#include "core/masterdata/find_row.h"
#include "core/masterdata/master_tables.h"
#include "core/masterdata/strategy_tables.h"
#include "core/save/campaign_fields.h"
#include "core/save/save_records.h"
#include "core/state/ally_status_manager.h"
#include "core/state/game_data.h"
#include "core/state/ids.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

StatSources SourcesOf(const Campaign& campaign) {
    return {campaign.tables, campaign.inventory.inventoryList, campaign.gameData};
}

template <class From, class To>
void CopyAllegiance(const From& from, To& to) {
    to.shikanID = from.shikanID;
    to.nakama_flag = from.nakama_flag;
    to.party_flag = from.party_flag;
}

void EnsureHeroInParty(const Campaign& campaign) {
    AllyStatus* hero = campaign.roster.Hero();
    if (!hero) {
        const AllyData* row = campaign.tables.FindAlly(campaign.gameData.mainCharaId);
        if (!row) return;
        hero = &campaign.roster.allyStatusList.emplace_front(*row, SourcesOf(campaign));
    }
    PutInParty(*hero);
}

/// The player's vassals who were not saved as companions had left him.
void RestoreVassals(const Campaign& campaign, const SaveData& save) {
    for (AllyData& row : campaign.tables.allyDataList) {
        if (row.shikanID != save.playerDaimyoId) continue;
        const AllyStatusDTO* saved = FindRow(save.allyStatusList, &AllyStatusDTO::chara_id, row.chara_id);
        if (!saved || !saved->IsCompanion()) MakeRonin(row);
    }
}

/// Skills come from the table, so that a save follows its changes. Only the seventh is the save's own.
void ApplySkillsFromMasterByLevel(AllyStatus& ally, const AllyData& row, const MasterTables& tables,
                                  std::string_view keptSkill) {
    const auto learnedAt = [&](int level, std::string_view reference) {
        const SkillData* skill = ally.current_level >= level ? tables.GetSkillByName(Trim(reference)) : nullptr;
        return skill ? skill->skill_name : std::string();
    };
    ally.skill_a = learnedAt(1, row.skill_01);
    ally.skill_b = learnedAt(5, row.skill_05);
    ally.skill_c = learnedAt(10, row.skill_10);
    ally.skill_d = learnedAt(15, row.skill_15);
    ally.skill_e = learnedAt(20, row.skill_20);
    ally.skill_f = learnedAt(30, row.skill_30);
    ally.skill_g = Trim(keptSkill);
}

void RestoreProgress(AllyStatus& ally, const AllyStatusDTO& saved) {
    CopyAllegiance(saved, ally);
    ally.current_level = std::clamp(saved.current_level, 1, kLargestSavedCounter);
    ally.sum_exp = saved.sum_exp;
    if (ally.crystal.empty()) ally.crystal = saved.crystal;
    ally.level30RewardClaimed = saved.level30RewardClaimed;
    for (const auto id : {&AllyStatus::Equip_weapon, &AllyStatus::Equip_Armor, &AllyStatus::Equip_Crystal,
                          &AllyStatus::Equip_Acce1, &AllyStatus::Equip_Acce2, &AllyStatus::subCommanderId}) {
        ally.*id = saved.*id;
    }
    for (const auto bonus :
         {&AllyStatus::subBonusPower, &AllyStatus::subBonusMag, &AllyStatus::subBonusAgi,
          &AllyStatus::sessionBonusPower, &AllyStatus::sessionBonusMag, &AllyStatus::sessionBonusAgi}) {
        ally.*bonus = std::clamp(saved.*bonus, -kLargestSavedCounter, kLargestSavedCounter);
    }
    ally.RebuildBaseStatsFromLevel();
}

/// Answers with the saved record behind each roster entry.
std::vector<const AllyStatusDTO*> RestoreRoster(const Campaign& campaign, const SaveData& save) {
    std::vector<const AllyStatusDTO*> origins;
    campaign.roster.allyStatusList.clear();
    for (const AllyStatusDTO& saved : save.allyStatusList) {
        AllyData* row = campaign.tables.FindAlly(saved.chara_id);
        if (!row) {
            log::Warning("[SaveLoadManager] {} (ID:{}) is not in the officer table and was left out.", saved.chara_name,
                         saved.chara_id);
            campaign.inventory.UnequipAll(saved.chara_id);
            continue;
        }
        AllyStatus& ally = campaign.roster.Add(*row);
        RestoreProgress(ally, saved);
        ApplySkillsFromMasterByLevel(ally, *row, campaign.tables, saved.skill_g);
        CopyAllegiance(saved, *row);
        origins.push_back(&saved);
    }
    return origins;
}

void ForceShikanId500IfIppanSelected(const Campaign& campaign, int charaId) {
    if (AllyData* row = campaign.tables.FindAlly(charaId)) row->shikanID = kOrdinaryOfficerDaimyoId;
    if (AllyStatus* ally = campaign.roster.Find(charaId)) ally->shikanID = kOrdinaryOfficerDaimyoId;
}

/// The guard officer stays with the player even when the lord he is saved under has been defeated.
void EnsureKonoeLoaded(const Campaign& campaign, const SaveData& save) {
    const AllyStatusDTO* saved = FindRow(save.allyStatusList, &AllyStatusDTO::chara_id, KONOE_ALLY_ID);
    AllyStatus* guard = campaign.roster.Find(KONOE_ALLY_ID);
    if (!saved || !saved->IsCompanion() || !guard) return;
    CopyAllegiance(*saved, *guard);
    CopyAllegiance(*saved, *campaign.tables.FindAlly(KONOE_ALLY_ID));
}

/// Earlier builds let a retainer who left with his fallen house keep what he wore, and saved it as his: nobody could
/// wear or sell it again. It goes back to the stores. They also kept him as a companion's sub-commander, lending what
/// he knew, or as the leader of one, who could be given no other work: they part, as when a house falls now.
void SeeOffThoseWhoLeft(const Campaign& campaign) {
    AllyStatusManager& roster = campaign.roster;
    for (AllyStatus& ally : roster.allyStatusList) {
        const AllyStatus* sub = roster.Find(ally.subCommanderId);
        if (sub && !(sub->IsCompanion() && ally.IsCompanion())) roster.DetachSubCommander(ally);
        if (!ally.IsCompanion()) campaign.inventory.UnequipAll(ally.chara_id);
    }
}

void RestoreConquests(const Campaign& campaign) {
    const GameData& gameData = campaign.gameData;
    for (const int daimyoId : gameData.defeatedDaimyoIds) campaign.roster.ReleaseBushoFromDaimyo(daimyoId);
    for (const auto& [castleId, conquered] : gameData.dungeonClearDict) {
        ShiroData* castle = campaign.strategy.FindShiro(castleId);
        if (castle && conquered) castle->shiro_daimyo = gameData.playerDaimyoId;
    }
}

/// The same share of a maximum that may have changed since, rounded up. Whole numbers keep it exact: a fraction in
/// floating point gave a wound of 30 of 100 back as 31.
int Rescaled(int saved, int savedMaximum, int maximum) {
    const std::int64_t divisor = std::max(1, savedMaximum);
    const std::int64_t scaled = std::int64_t{std::max(0, saved)} * std::max(0, maximum);
    return static_cast<int>(std::clamp<std::int64_t>((scaled + divisor - 1) / divisor, 0, maximum));
}

void RestorePools(AllyStatusManager& roster, const std::vector<const AllyStatusDTO*>& origins) {
    roster.RefreshAllFinalStats();
    for (std::size_t index = 0; index < origins.size(); ++index) {
        AllyStatus& ally = roster.allyStatusList[index];
        const AllyStatusDTO& saved = *origins[index];
        ally.currentHP = Rescaled(saved.currentHP, saved.current_maxHP, ally.current_maxHP);
        ally.currentMP = Rescaled(saved.currentMP, saved.current_maxMP, ally.current_maxMP);
    }
}

/// A sub-commander who was left out lends nothing any more.
void ForgetMissingSubCommanders(AllyStatusManager& roster) {
    for (AllyStatus& ally : roster.allyStatusList) {
        if (ally.subCommanderId == 0 || roster.Find(ally.subCommanderId)) continue;
        ally.subCommanderId = ally.subBonusPower = ally.subBonusMag = ally.subBonusAgi = 0;
    }
}

/// The latest to have joined leave first, each taking leave of his sub-commander as at the bar.
void CapParty(const Campaign& campaign) {
    std::deque<AllyStatus>& allies = campaign.roster.allyStatusList;
    auto size = std::ranges::count(allies, AllyJob::Party, &AllyStatus::party_flag);
    if (size <= AllyStatusManager::kMaxPartySize) return;
    log::Warning("[SaveLoadManager] パーティ人数が上限を超えています ({}人)。4人になるよう強制的に補正します。", size);
    for (auto ally = allies.rbegin(); ally != allies.rend() && size > AllyStatusManager::kMaxPartySize; ++ally) {
        if (ally->party_flag != AllyJob::Party || ally->chara_id == campaign.gameData.mainCharaId) continue;
        log::Info("[SaveLoadManager] {} (ID:{}) をパーティから離脱させます。", ally->chara_name, ally->chara_id);
        if (ally->subCommanderId != 0) campaign.roster.DetachSubCommander(*ally);
        ally->party_flag = AllyJob::None;
        campaign.tables.FindAlly(ally->chara_id)->party_flag = AllyJob::None;
        campaign.inventory.UnequipAll(ally->chara_id);
        --size;
    }
}

}  // namespace

SaveData CaptureCampaign(const Campaign& campaign) {
    EnsureHeroInParty(campaign);
    SaveData save;
    WriteCampaignFields(campaign.gameData, save);
    save.gold = campaign.roster.gold;
    save.allyStatusList.assign(campaign.roster.allyStatusList.begin(), campaign.roster.allyStatusList.end());
    save.inventoryList = campaign.inventory.inventoryList;
    return save;
}

void RestoreCampaign(const Campaign& campaign, const SaveData& save) {
    campaign.gameData.ResetAfterEnding();
    ReadCampaignFields(save, campaign.gameData);
    campaign.roster.gold = save.gold;

    campaign.inventory.inventoryList = save.inventoryList;
    campaign.inventory.SyncNextInvId();
    campaign.inventory.MarkInitialLoaded();
    campaign.inventory.RecalculateAllStats();

    RestoreVassals(campaign, save);
    const std::vector<const AllyStatusDTO*> origins = RestoreRoster(campaign, save);
    if (save.playerDaimyoId == kOrdinaryOfficerDaimyoId) {
        ForceShikanId500IfIppanSelected(campaign, save.ippanSelectedHeroId);
        ForceShikanId500IfIppanSelected(campaign, save.ippanSelectedMateId);
    }
    ForgetMissingSubCommanders(campaign.roster);
    RestoreConquests(campaign);
    EnsureKonoeLoaded(campaign, save);
    SeeOffThoseWhoLeft(campaign);
    campaign.roster.RecalculateWeaponTypeCollectionBonuses();
    RestorePools(campaign.roster, origins);

    EnsureHeroInParty(campaign);
    CapParty(campaign);
    campaign.roster.NormalizePartyDisplayOrder();
}

}  // namespace gorvane
