/*
 * Keeps the roster of characters in step with the officer table and the campaign state: characters
 * are built from table rows, found by id, moved into the party or released, and have their stats
 * derived again when a bonus changes. A campaign start clears the table's flags, picks the hero,
 * rebuilds the roster from the chosen rows, then counts the bonuses before refilling HP and MP.
 * Collection bonuses are counted from the table's flags but domestic ones from the roster's jobs,
 * so a change has to reach the right side.
 */
#include "core/state/ally_status_manager.h"

#include <algorithm>
#include <set>

#include "core/masterdata/find_row.h"
#include "core/masterdata/master_tables.h"
#include "core/state/collections.h"
#include "core/state/game_data.h"
#include "core/state/ids.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"

namespace gorvane {
namespace {

/// Recruiting every officer of one weapon type gives this much.
constexpr float kFullCollectionBonus = 0.5f;

// How many points of a strength make one per cent.
constexpr float kMagicPerAgriculture = 8;
constexpr float kMagicPerBusiness = 5;
constexpr float kPowerPerPolicing = 4;

// Adds up one strength of everyone who holds the job and turns the sum into whole per cent,
// rounded up: 81 points at 8 to the per cent are 10.125, which gives 11. Nobody in the job gives
// 0.
int DomesticBonus(const std::deque<AllyStatus>& roster, AllyJob job, int (AllyStatus::*strength)() const,
                  float pointsPerCent) {
    int sum = 0;
    for (const AllyStatus& ally : roster) {
        if (ally.party_flag == job) sum = SaturatingAdd(sum, (ally.*strength)());
    }
    return CeilToInt(static_cast<float>(sum) / pointsPerCent);
}

}  // namespace

void AllyStatusManager::AddGold(int amount) {
    gold = SaturatingAdd(gold, amount);
}

AllyStatus* AllyStatusManager::Find(int charaId) {
    return FindRow(allyStatusList, &AllyStatus::chara_id, charaId);
}

const AllyStatus* AllyStatusManager::Find(int charaId) const {
    return FindRow(allyStatusList, &AllyStatus::chara_id, charaId);
}

AllyStatus* AllyStatusManager::Hero() {
    return Find(gameData.mainCharaId);
}

// Doesn't look for an entry with the same id. The callers here see to that first, by starting from
// an empty roster or by finding that the hero has no entry.
AllyStatus& AllyStatusManager::Add(const AllyData& row) {
    return allyStatusList.emplace_back(row, sources);
}

void AllyStatusManager::InitializeAllyStatus() {
    // A roster with anyone in it is left alone, so a second call can't enter the companions twice
    // or undo their progress.
    if (!allyStatusList.empty()) {
        log::Info("AllyStatusManager: 既に初期化済み。");
        return;
    }
    for (const AllyData& row : tables.allyDataList) {
        if (row.nakama_flag != 1) continue;
        Add(row);
        log::Info("[AllyStatusManager] {} を読み込み (party_flag={})", row.chara_name,
                  static_cast<int>(row.party_flag));
    }
    log::Info("AllyStatusManager: 初期化完了 - 登録された仲間数: {}", allyStatusList.size());
}

AllyStatus* AllyStatusManager::EnsureMainCharaJoinedAndInParty() {
    if (gameData.mainCharaId <= 0) {
        for (const AllyData& row : tables.allyDataList) {
            if (IsCustomCharaId(row.chara_id)) gameData.mainCharaId = std::max(gameData.mainCharaId, row.chara_id);
        }
        if (gameData.mainCharaId > 0) {
            log::Info("[AllyStatusManager] mainCharaId 未設定のため {} を主人公に採用", gameData.mainCharaId);
        }
    }
    AllyStatus* hero = Hero();
    if (!hero) {
        const AllyData* row = tables.FindAlly(gameData.mainCharaId);
        if (!row) {
            log::Error("[AllyStatusManager] mainCharaId={} の AllyData が見つかりません", gameData.mainCharaId);
            return nullptr;
        }
        hero = &Add(*row);
        log::Info("[AllyStatusManager] 主人公 {}({}) を allyStatusList に追加", hero->chara_name, hero->chara_id);
    }
    PutInParty(*hero);
    return hero;
}

void AllyStatusManager::RefreshAllFinalStats() {
    for (AllyStatus& ally : allyStatusList) Refresh(ally);
}

void AllyStatusManager::NormalizePartyDisplayOrder() {
    // The set holds each member once and in ascending order, which is what puts the newcomers in
    // order when the rest of it is appended.
    std::set<int> unlisted;
    for (const AllyStatus& ally : allyStatusList) {
        if (ally.IsInParty() && ally.chara_id != gameData.mainCharaId) unlisted.insert(ally.chara_id);
    }
    std::vector<int> order;
    for (const int id : gameData.partyDisplayOrderNonHero) {
        // Erasing succeeds only once for an id, so this drops those who have left and repeated
        // entries alike. With 3, 5 and 7 in the party, an old order of 7, 3, 9, 7 becomes 7, 3 and
        // then 5.
        if (unlisted.erase(id) > 0) order.push_back(id);
    }
    order.insert(order.end(), unlisted.begin(), unlisted.end());
    gameData.partyDisplayOrderNonHero = std::move(order);
}

std::vector<AllyStatus*> AllyStatusManager::GetOrderedPartyAllies() {
    // The stored order may be out of date, and a member missing from it would be missing from the
    // result too.
    NormalizePartyDisplayOrder();
    std::vector<AllyStatus*> party;
    const auto append = [&](int id) {
        const auto member = std::ranges::find_if(
            allyStatusList, [&](const AllyStatus& ally) { return ally.chara_id == id && ally.IsInParty(); });
        if (member != allyStatusList.end()) party.push_back(&*member);
    };
    // The display order leaves the hero out, so he is added separately. If he isn't in the party,
    // the list begins with the first of the others.
    append(gameData.mainCharaId);
    for (const int id : gameData.partyDisplayOrderNonHero) append(id);
    return party;
}

std::optional<int> AllyStatusManager::AveragePartyLevel() const {
    float levels = 0;
    int members = 0;
    for (const AllyStatus& ally : allyStatusList) {
        if (ally.party_flag != AllyJob::Party) continue;
        levels += static_cast<float>(ally.current_level);
        ++members;
    }
    if (members == 0) return std::nullopt;
    // Levels 3 and 4 average 3.5 and give 4; levels 4 and 5 average 4.5 and give 4 as well.
    return RoundToInt(levels / static_cast<float>(members));
}

void AllyStatusManager::DetachSubCommander(AllyStatus& leader) {
    const auto unlink = [this](AllyStatus& ally) {
        // The link and the lent points go together, and the refresh after them takes the points
        // out of the derived stats.
        ally.subCommanderId = ally.subBonusPower = ally.subBonusMag = ally.subBonusAgi = 0;
        Refresh(ally);
    };
    // One who has fallen or been given other work since he was attached stays as he is.
    AllyStatus* sub = Find(leader.subCommanderId);
    if (sub && sub->party_flag == AllyJob::SubCommander) {
        sub->party_flag = AllyJob::None;
        unlink(*sub);
    }
    // The leader comes last because clearing him also wipes the id by which his sub-commander was
    // found.
    unlink(leader);
}

// Clears the flags in the officer table only. Both campaign starts empty the roster themselves
// once they have found their characters.
void AllyStatusManager::DismissEveryone() {
    for (AllyData& row : tables.allyDataList) {
        row.nakama_flag = 0;
        row.party_flag = AllyJob::None;
    }
}

void AllyStatusManager::ApplyInitialAllyFlags(int daimyoId) {
    DismissEveryone();
    const AllyData* hero = nullptr;
    for (const AllyData& row : tables.allyDataList) {
        if (row.shikanID == daimyoId && (!hero || row.chara_id < hero->chara_id)) hero = &row;
    }
    if (!hero) {
        log::Warning("[ApplyInitialAllyFlags] daimyo_id={} の家臣が見つかりません", daimyoId);
        return;
    }
    gameData.mainCharaId = hero->chara_id;
    // `hero` points into the officer table, not the roster, so it stays valid for the log line
    // below.
    allyStatusList.clear();
    for (AllyData& row : tables.allyDataList) {
        if (row.shikanID != daimyoId) continue;
        // The row is flagged before it is added, because the new entry takes its flags from the
        // row and the collection count reads them there.
        PutInParty(row);
        Add(row);
    }
    log::Info("[ApplyInitialAllyFlags] 主人公 = {} (ID={}) を設定しました", hero->chara_name, hero->chara_id);
    SetOutAtFullStrength();
}

void AllyStatusManager::ApplyInitialAllyFlags_FreeStart(int heroCharaId, int mateCharaId) {
    DismissEveryone();
    AllyData* hero = tables.FindAlly(heroCharaId);
    AllyData* mate = tables.FindAlly(mateCharaId);
    if (!hero || !mate) {
        log::Error("[ApplyInitialAllyFlags_FreeStart] hero or mate not found. hero={}, mate={}", heroCharaId,
                   mateCharaId);
        return;
    }
    gameData.mainCharaId = heroCharaId;
    gameData.selectedAllyID = heroCharaId;
    allyStatusList.clear();
    for (AllyData* row : {hero, mate}) {
        PutInParty(*row);
        Add(*row);
    }
    log::Info("[ApplyInitialAllyFlags_FreeStart] 主人公={}(ID={}) 仲間={}(ID={})", hero->chara_name, heroCharaId,
              mate->chara_name, mateCharaId);
    SetOutAtFullStrength();
}

void AllyStatusManager::SetOutAtFullStrength() {
    // The companions just counted may raise everyone's maximum MP; a campaign begins with it full.
    RecountCollections();
    for (AllyStatus& ally : allyStatusList) ally.RestoreFully();
}

void AllyStatusManager::ReleaseBushoFromDaimyo(int defeatedDaimyoId) {
    // Without this, everyone whose `shikanID` is 0 would match and be released.
    if (defeatedDaimyoId == 0) return;
    // Generic so that the same rule runs over table rows and roster entries, which are separate
    // copies of a character. The bonuses aren't counted again here; `RecountCollections` does
    // that.
    const auto release = [&](auto& characters) {
        int count = 0;
        for (auto& character : characters) {
            if (character.shikanID != defeatedDaimyoId || character.chara_id == gameData.mainCharaId) continue;
            MakeRonin(character);
            ++count;
        }
        return count;
    };
    const int released = release(tables.allyDataList);
    release(allyStatusList);
    log::Info("[MasterDataManager] daimyo={} : {} 人の家臣を浪人化しました (主人公は保護済み)", defeatedDaimyoId,
              released);
}

void AllyStatusManager::RecountCollections() {
    // The bonuses come first, since the refresh reads the maximum MP bonus that this sets.
    RecalculateWeaponTypeCollectionBonuses();
    RefreshAllFinalStats();
}

// Sums unscaled strengths without equipment, so levels and gear don't move these bonuses. The
// refresh comes last because maximum HP depends on `agriBonus`.
void AllyStatusManager::RecountDomesticBonuses() {
    gameData.agriBonus =
        DomesticBonus(allyStatusList, AllyJob::Agriculture, &AllyStatus::GetInitialMag, kMagicPerAgriculture);
    gameData.busiBonus =
        DomesticBonus(allyStatusList, AllyJob::Business, &AllyStatus::GetInitialMag, kMagicPerBusiness);
    gameData.poliBonus =
        DomesticBonus(allyStatusList, AllyJob::Policing, &AllyStatus::GetInitialPower, kPowerPerPolicing);
    RefreshAllFinalStats();
}

void AllyStatusManager::RecalculateWeaponTypeCollectionBonuses() {
    for (const Collection& collection : kCollections) {
        // A set, so that an id found in several rows counts once.
        std::set<int> companions;
        for (const AllyData& row : tables.allyDataList) {
            if (row.chara_id > 0 && row.nakama_flag == 1 && row.weapon_type == collection.weaponType) {
                companions.insert(row.chara_id);
            }
        }
        // With 24 of the 96 officers of weapon type 1 recruited, the share is 0.25 and the bonus
        // 0.125.
        const float share = static_cast<float>(companions.size()) / static_cast<float>(collection.officers);
        gameData.*collection.bonus = share * kFullCollectionBonus;
    }
}

}  // namespace gorvane
