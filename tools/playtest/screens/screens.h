#pragma once

#include "options.h"
#include "robot.h"

// What the robot does on each screen. Each of these returns when he has left the screen that it began on.

namespace gorvane::testing {

/// From the launch to the map.
void BeginNewGame(Robot& robot, const Options& options);
void ContinueGame(Robot& robot);

void Roam(Robot& robot);
/// Up to the next battle, or out of the conquered castle.
void ClimbFloor(Robot& robot);
void Fight(Robot& robot);
void VisitTown(Robot& robot);
/// Until the game quits.
void WatchEnding(Robot& robot);

// From the map, through the field menu, and back.

void EquipOnTheRoad(Robot& robot);
void GiveFirstAid(Robot& robot);
void WarpTo(Robot& robot, int castleId);
void SaveGame(Robot& robot);
/// Quits, starts the game again, and continues from the last save.
void TakeABreak(Robot& robot);

/// On the equipment screen or the carry-over screen, which he does not leave.
void EquipParty(Robot& robot);

bool IsSaleForced(Robot& robot);
void SellLeastUsefulItem(Robot& robot);

}  // namespace gorvane::testing
