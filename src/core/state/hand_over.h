#pragma once

#include <map>
#include <string>

#include "core/state/map_position.h"

namespace gorvane {

/// Where one character's battle cursors last stood.
struct CursorMemory {
    int commandIndex = 0;
    int skillIndex = 0;
    int attackTargetIndex = 0;
    int enemySkillTargetIndex = 0;
    int allySkillTargetIndex = 0;
};

/// What a battle sees of the dungeon it was loaded on top of.
class DungeonClimb {
public:
    virtual ~DungeonClimb() = default;

    /// Reports a won floor: the next one begins, or the castle falls.
    virtual void BattleEnd_AdvanceFloor() = 0;
    /// Counts from 1, and exceeds `MaxFloor` once the castle has fallen.
    virtual int CurrentFloor() const = 0;
    virtual int MaxFloor() const = 0;
};

/// What one screen leaves for another, so that screens need not know each other. None of it is saved.
struct HandOver {
    /// The tutorial, which resets `ReturnTo` when it ends.
    struct {
        std::string ReturnTo = "MainMap";
    } tutorial;

    /// The officer roster and training, which reset `ReturnTo` when they are left.
    struct {
        std::string ReturnTo = "Menu1";
    } bushoList;

    /// The equipment screen, which the forge borrows as an item picker.
    struct {
        std::string ReturnTo;  ///< Empty means "Menu1"; cleared when the screen is left.
        bool ForgeRerollPickMode = false;
        int ForgePickedInvId = 0;  ///< 0 when nothing was picked.
    } menu2;

    /// The ending screen, which clears `EndingId` when it takes it.
    struct {
        std::string EndingId;
    } endingContext;

    /// Where the last escape put the hero back; a battle that is given no place of its own is reckoned from there.
    struct {
        MapPosition encounterPosition;
    } battleResult;

    /// Set by the dungeon screen for as long as it lives; otherwise null.
    DungeonClimb* dungeon = nullptr;

    /// Outlives each battle; the bar resets it whenever the party changes.
    std::map<int, CursorMemory> cursorMemoryByCharaId;
    void ResetCursorMemory() { cursorMemoryByCharaId.clear(); }
};

}  // namespace gorvane
