#pragma once

namespace gorvane {

struct GameData;
struct SaveData;

/// The members of a save that stand for fields of `GameData`, one way and the other.
void WriteCampaignFields(const GameData& gameData, SaveData& save);
/// Values out of range are repaired.
void ReadCampaignFields(const SaveData& save, GameData& gameData);

}  // namespace gorvane
