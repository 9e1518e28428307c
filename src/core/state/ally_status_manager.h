#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "core/state/ally_status.h"

namespace gorvane {

/// The roster and the party's gold, and the changes of allegiance that touch the roster and the officer table alike.
class AllyStatusManager {
public:
    /// The hero included.
    static constexpr int kMaxPartySize = 4;

    AllyStatusManager(MasterTables& masterTables, GameData& campaign, const std::vector<InventoryRecord>& inventory)
        : tables(masterTables), gameData(campaign), sources{masterTables, inventory, campaign} {}

    /// Everyone who has joined, in joining order; one who was released stays, with `nakama_flag` 0.
    /// Adding at either end keeps pointers to the entries valid.
    std::deque<AllyStatus> allyStatusList;
    int gold = 100;

    /// Adds or, when negative, takes gold, stopping at the 32-bit limits.
    void AddGold(int amount);

    /// The first entry with that id, or null.
    AllyStatus* Find(int charaId);
    const AllyStatus* Find(int charaId) const;
    AllyStatus* Hero();
    /// Appends a level-1 character with the row's flags.
    AllyStatus& Add(const AllyData& row);

    /// Fills an empty roster with the table's companions.
    void InitializeAllyStatus();
    /// Without a hero, the newest created one is adopted. Null when the table has no row for the hero.
    AllyStatus* EnsureMainCharaJoinedAndInParty();
    /// Short for `ally.RecalculateFinalStats`, with this game's tables, items and bonuses.
    void Refresh(AllyStatus& ally) const { ally.RecalculateFinalStats(sources); }
    void RefreshAllFinalStats();

    /// The whole party: the hero first, then the others in display order.
    std::vector<AllyStatus*> GetOrderedPartyAllies();
    /// The party's mean level, to the nearest whole level with halves going to the even one; none without a member.
    std::optional<int> AveragePartyLevel() const;
    /// Drops those who have left the party from the display order, and appends newcomers by ascending id.
    void NormalizePartyDisplayOrder();

    /// Takes back what a character's sub-commander lent him, and leaves the sub-commander idle.
    void DetachSubCommander(AllyStatus& leader);

    /// Starts a campaign with all of a daimyo's retainers in the party; the one with the lowest id is the hero.
    void ApplyInitialAllyFlags(int daimyoId);
    /// Starts a campaign with two officers.
    void ApplyInitialAllyFlags_FreeStart(int heroCharaId, int mateCharaId);
    /// Makes a defeated daimyo's retainers ronin, the hero excepted.
    void ReleaseBushoFromDaimyo(int defeatedDaimyoId);

    /// Sets the four collection bonuses of `GameData` from the companions' weapon types.
    void RecalculateWeaponTypeCollectionBonuses();
    /// Counts the companions into the weapon-kind bonuses and reckons everyone's stats again with them.
    void RecountCollections();
    /// Sets the three domestic bonuses of `GameData` from everyone who holds a job, and lets the party's maximum HP
    /// follow.
    void RecountDomesticBonuses();

private:
    void DismissEveryone();
    /// Counts the new companions into the bonuses and gives the party its full HP and MP.
    void SetOutAtFullStrength();

    MasterTables& tables;
    GameData& gameData;
    StatSources sources;
};

}  // namespace gorvane
