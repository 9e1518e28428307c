/*
 * Ties each record type to its JSON names by calling a visitor once for each member, with the name
 * and a pointer to that member. The `Members` overloads differ in their first parameter, an empty
 * tag, so a caller picks a list by type alone and needs no object of it. Records nest through
 * their lists: `SaveData` holds characters, items and dungeon entries, `CarryoverPool` holds items
 * and `CustomAlliesJson` holds created heroes, and each of those element types has its own
 * overload here. A visitor therefore has to cope with numbers, text, flags, vectors of records and
 * the `Unused` marker.
 */
#pragma once

#include <type_traits>

#include "core/save/save_records.h"

/// The members of each record as files have them: their names, in their order. Reading and writing both follow it.
namespace gorvane::save_layout {

// The tag is distinct for each record and converts to no other, so a type without a list fails to
// compile instead of falling into a neighbour's. `AllyStatusDTO`, `InventoryRecordDTO` and
// `CustomAllyRecord` are aliases, so `Of<AllyStatus>` finds the same overload as
// `Of<AllyStatusDTO>`.
template <class Record>
using Of = std::type_identity<Record>;

/// Stands for a number that files carry but the game does not have: written as 0 and never read.
struct Unused {};

// This is the game's live `AllyStatus`, but only part of it is listed. `init_maxHP`,
// `HP_perlevel`, `skill_05id` and the other values that the constructor copies from an `AllyData`
// row for later growth are absent, so a record read from a file has them at their defaults until
// something fills them from the tables again.
template <class Visit>
void Members(Of<AllyStatusDTO>, Visit&& visit) {
    // `visit` is called again for the next member, so it is used as a plain lvalue here and in the
    // other overloads. Forwarding it could let the first call consume it.
    visit("chara_id", &AllyStatusDTO::chara_id);
    visit("shikanID", &AllyStatusDTO::shikanID);
    visit("chara_name", &AllyStatusDTO::chara_name);
    visit("chara_img", &AllyStatusDTO::chara_img);
    visit("nakama_flag", &AllyStatusDTO::nakama_flag);
    // Holds the numbers of `AllyJob`, such as 1 for `Party` and 99 for `Fallen`. Renumbering that
    // enum would change what existing files mean.
    visit("party_flag", &AllyStatusDTO::party_flag);
    // Stored apart from `base_maxHP` further down because the two can differ: farming and the
    // collections raise the current maxima by shares.
    visit("current_maxHP", &AllyStatusDTO::current_maxHP);
    visit("currentHP", &AllyStatusDTO::currentHP);
    visit("current_maxMP", &AllyStatusDTO::current_maxMP);
    visit("currentMP", &AllyStatusDTO::currentMP);
    visit("current_power", &AllyStatusDTO::current_power);
    visit("current_agi", &AllyStatusDTO::current_agi);
    visit("current_mag", &AllyStatusDTO::current_mag);
    visit("current_level", &AllyStatusDTO::current_level);
    visit("atk", &AllyStatusDTO::atk);
    visit("spell", &AllyStatusDTO::spell);
    visit("def", &AllyStatusDTO::def);
    visit("spd", &AllyStatusDTO::spd);
    visit("resist_fire", &AllyStatusDTO::resist_fire);
    visit("resist_ice", &AllyStatusDTO::resist_ice);
    visit("resist_light", &AllyStatusDTO::resist_light);
    visit("resist_holy", &AllyStatusDTO::resist_holy);
    visit("base_resist_fire", &AllyStatusDTO::base_resist_fire);
    visit("base_resist_ice", &AllyStatusDTO::base_resist_ice);
    visit("base_resist_light", &AllyStatusDTO::base_resist_light);
    visit("base_resist_holy", &AllyStatusDTO::base_resist_holy);
    // `skill_a` to `skill_f` hold the text that `ConvertSkillIDtoName` returned, which is the
    // skill's name when its id was found. A file thus keeps the name as it was when the skill was
    // learnt, even if the table later renames it.
    visit("skill_a", &AllyStatusDTO::skill_a);
    visit("skill_b", &AllyStatusDTO::skill_b);
    visit("skill_c", &AllyStatusDTO::skill_c);
    visit("skill_d", &AllyStatusDTO::skill_d);
    visit("skill_e", &AllyStatusDTO::skill_e);
    visit("skill_f", &AllyStatusDTO::skill_f);
    visit("skill_g", &AllyStatusDTO::skill_g);
    visit("crystal", &AllyStatusDTO::crystal);
    visit("level30RewardClaimed", &AllyStatusDTO::level30RewardClaimed);
    // The five equipment members hold inventory ids, with 0 for an empty slot, as `UnequipIfMatch`
    // treats them.
    visit("Equip_weapon", &AllyStatusDTO::Equip_weapon);
    visit("Equip_Armor", &AllyStatusDTO::Equip_Armor);
    visit("Equip_Crystal", &AllyStatusDTO::Equip_Crystal);
    visit("Equip_Acce1", &AllyStatusDTO::Equip_Acce1);
    visit("Equip_Acce2", &AllyStatusDTO::Equip_Acce2);
    visit("sum_exp", &AllyStatusDTO::sum_exp);
    visit("base_maxHP", &AllyStatusDTO::base_maxHP);
    visit("base_maxMP", &AllyStatusDTO::base_maxMP);
    visit("base_power", &AllyStatusDTO::base_power);
    visit("base_agi", &AllyStatusDTO::base_agi);
    visit("base_mag", &AllyStatusDTO::base_mag);
    // The one entry that passes a marker instead of a pointer to member. It keeps the name at its
    // place between `base_mag` and `subBonusPower`.
    visit("base_body", Unused{});
    visit("subBonusPower", &AllyStatusDTO::subBonusPower);
    visit("subBonusMag", &AllyStatusDTO::subBonusMag);
    visit("subBonusAgi", &AllyStatusDTO::subBonusAgi);
    visit("subCommanderId", &AllyStatusDTO::subCommanderId);
    visit("sessionBonusPower", &AllyStatusDTO::sessionBonusPower);
    visit("sessionBonusMag", &AllyStatusDTO::sessionBonusMag);
    visit("sessionBonusAgi", &AllyStatusDTO::sessionBonusAgi);
}

// Serves both `SaveData::inventoryList` and the five lists of `CarryoverPool`, so a name changed
// here affects slot files and carried-over items alike.
template <class Visit>
void Members(Of<InventoryRecordDTO>, Visit&& visit) {
    visit("inv_id", &InventoryRecordDTO::inv_id);
    visit("item_id", &InventoryRecordDTO::item_id);
    visit("quality_level", &InventoryRecordDTO::quality_level);
    visit("prefix_id", &InventoryRecordDTO::prefix_id);
    visit("owner", &InventoryRecordDTO::owner);
    visit("final_atk", &InventoryRecordDTO::final_atk);
    visit("final_def", &InventoryRecordDTO::final_def);
    visit("final_spd", &InventoryRecordDTO::final_spd);
    visit("final_mag", &InventoryRecordDTO::final_mag);
    visit("final_resist_fire", &InventoryRecordDTO::final_resist_fire);
    visit("final_resist_ice", &InventoryRecordDTO::final_resist_ice);
    visit("final_resist_light", &InventoryRecordDTO::final_resist_light);
    visit("final_resist_holy", &InventoryRecordDTO::final_resist_holy);
    visit("displayName", &InventoryRecordDTO::displayName);
}

// Each entry pairs an id with its own flag, so it can also record a dungeon that is not cleared.
// `defeatedDaimyoIds` is a bare list and can only say that an id is in it.
template <class Visit>
void Members(Of<DungeonClearDTO>, Visit&& visit) {
    visit("dungeon_id", &DungeonClearDTO::dungeon_id);
    visit("isCleared", &DungeonClearDTO::isCleared);
}

// A new member needs a field with a default in `SaveData` and a line here. Without the line the
// code still compiles, but the value is neither written nor read. With it, files from before the
// change load with the default.
template <class Visit>
void Members(Of<SaveData>, Visit&& visit) {
    visit("playerDaimyoId", &SaveData::playerDaimyoId);
    visit("clearMarkDaimyoId", &SaveData::clearMarkDaimyoId);
    // `LoadGame` checks this id before it changes anything: a created hero whose record is gone
    // makes the load fail.
    visit("mainCharaId", &SaveData::mainCharaId);
    visit("homePosX", &SaveData::homePosX);
    visit("homePosY", &SaveData::homePosY);
    visit("homePosZ", &SaveData::homePosZ);
    visit("resumePosX", &SaveData::resumePosX);
    visit("resumePosY", &SaveData::resumePosY);
    visit("resumePosZ", &SaveData::resumePosZ);
    // Below 1 means that no castle has been reached yet. The slot summary then names the town in
    // `startTownId` instead.
    visit("lastVisitedShiroId", &SaveData::lastVisitedShiroId);
    visit("startTownId", &SaveData::startTownId);
    // Compared together with `mainCharaId` when saving, to tell whether the slot's previous file
    // belongs to the same hero.
    visit("heroRowIndexHint", &SaveData::heroRowIndexHint);
    visit("playerCastleIds", &SaveData::playerCastleIds);
    visit("visitedMeishoIds", &SaveData::visitedMeishoIds);
    visit("triggeredShogunateIds", &SaveData::triggeredShogunateIds);
    visit("lap", &SaveData::lap);
    visit("difficulty", &SaveData::difficulty);
    visit("battleSpeedMode", &SaveData::battleSpeedMode);
    visit("typewriterEnabled", &SaveData::typewriterEnabled);
    visit("isCleared", &SaveData::isCleared);
    visit("ippanSelectedHeroId", &SaveData::ippanSelectedHeroId);
    visit("ippanSelectedMateId", &SaveData::ippanSelectedMateId);
    visit("partyDisplayOrderNonHero", &SaveData::partyDisplayOrderNonHero);
    // The order of the entries matters, since the slot summary takes its level from the first one.
    // With an empty list the summary is none, so the slot is shown as if it held no save.
    visit("allyStatusList", &SaveData::allyStatusList);
    visit("inventoryList", &SaveData::inventoryList);
    visit("dungeonClearList", &SaveData::dungeonClearList);
    visit("defeatedDaimyoIds", &SaveData::defeatedDaimyoIds);
    visit("currentDungeonID", &SaveData::currentDungeonID);
    visit("currentDungeonFloor", &SaveData::currentDungeonFloor);
    visit("isDungeonBattle", &SaveData::isDungeonBattle);
    visit("gold", &SaveData::gold);
    visit("turn", &SaveData::turn);
    visit("lastHarvestTurn", &SaveData::lastHarvestTurn);
    visit("eventCountdownActive", &SaveData::eventCountdownActive);
    visit("eventStepsAfterReturn", &SaveData::eventStepsAfterReturn);
    visit("pendingEventId", &SaveData::pendingEventId);
    visit("pendingEventText", &SaveData::pendingEventText);
    visit("triggerEventOnMapLoadId", &SaveData::triggerEventOnMapLoadId);
    visit("agriBonus", &SaveData::agriBonus);
    visit("busiBonus", &SaveData::busiBonus);
    visit("poliBonus", &SaveData::poliBonus);
    visit("specialDungeonRevealed", &SaveData::specialDungeonRevealed);
    visit("specialDungeonTargetDaimyoId", &SaveData::specialDungeonTargetDaimyoId);
    visit("specialDungeonSequencePhase", &SaveData::specialDungeonSequencePhase);
    visit("specialDungeonOpponentName", &SaveData::specialDungeonOpponentName);
    visit("specialBattleType", &SaveData::specialBattleType);
    visit("shiro999Reserve2", &SaveData::shiro999Reserve2);
    visit("shiro999Reserve3", &SaveData::shiro999Reserve3);
    visit("shiro999BattlePhase", &SaveData::shiro999BattlePhase);
}

// A file without `version` reads as 1 and one without `masterLap` as 0, from the defaults in
// `GlobalSave`.
template <class Visit>
void Members(Of<GlobalSave>, Visit&& visit) {
    visit("version", &GlobalSave::version);
    visit("masterLap", &GlobalSave::masterLap);
    visit("clearedDaimyoIds", &GlobalSave::clearedDaimyoIds);
    visit("savedAtUtc", &GlobalSave::savedAtUtc);
}

// A further item list would need a line here and a term in `CarryoverPool::HasItems`, or a pool
// filled only through that list would count as empty.
template <class Visit>
void Members(Of<CarryoverPool>, Visit&& visit) {
    visit("sourceLap", &CarryoverPool::sourceLap);
    visit("weapons", &CarryoverPool::weapons);
    visit("armors", &CarryoverPool::armors);
    visit("crystals", &CarryoverPool::crystals);
    visit("acces", &CarryoverPool::acces);
    visit("rings", &CarryoverPool::rings);
}

// The record is an `AllyData`, the same type as a row of the character table, which lets a created
// hero join the master list. The names differ from those of `AllyStatusDTO`: `maxHP` here is the
// starting value, not a current one.
template <class Visit>
void Members(Of<CustomAllyRecord>, Visit&& visit) {
    visit("chara_id", &CustomAllyRecord::chara_id);
    visit("chara_name", &CustomAllyRecord::chara_name);
    visit("chara_name_en", &CustomAllyRecord::chara_name_en);
    visit("chara_img", &CustomAllyRecord::chara_img);
    visit("shikanID", &CustomAllyRecord::shikanID);
    // The value at level 1, to which `HP_perlevel` is added for each level gained. With 100 and
    // 10, a character at level 5 has a base of 100 + 4 * 10 = 140.
    visit("maxHP", &CustomAllyRecord::maxHP);
    visit("HP_perlevel", &CustomAllyRecord::HP_perlevel);
    visit("maxMP", &CustomAllyRecord::maxMP);
    visit("MP_perlevel", &CustomAllyRecord::MP_perlevel);
    visit("power", &CustomAllyRecord::power);
    visit("mag", &CustomAllyRecord::mag);
    visit("agi", &CustomAllyRecord::agi);
    // The skill members of this record hold references that `ConvertSkillIDtoName` resolves, not
    // the learnt names that `AllyStatusDTO` stores. The number in the name is the level at which
    // the skill is learnt.
    visit("skill_01", &CustomAllyRecord::skill_01);
    visit("skill_05", &CustomAllyRecord::skill_05);
    visit("skill_10", &CustomAllyRecord::skill_10);
    visit("skill_15", &CustomAllyRecord::skill_15);
    visit("skill_20", &CustomAllyRecord::skill_20);
    visit("skill_30", &CustomAllyRecord::skill_30);
    visit("crystal", &CustomAllyRecord::crystal);
    visit("resist_fire", &CustomAllyRecord::resist_fire);
    visit("resist_ice", &CustomAllyRecord::resist_ice);
    visit("resist_light", &CustomAllyRecord::resist_light);
    visit("resist_holy", &CustomAllyRecord::resist_holy);
    visit("weapon_type", &CustomAllyRecord::weapon_type);
    visit("nakama_flag", &CustomAllyRecord::nakama_flag);
    visit("party_flag", &CustomAllyRecord::party_flag);
}

template <class Visit>
void Members(Of<CustomAlliesJson>, Visit&& visit) {
    visit("list", &CustomAlliesJson::list);
    visit("savedAtUtc", &CustomAlliesJson::savedAtUtc);
    visit("version", &CustomAlliesJson::version);
}

}  // namespace gorvane::save_layout
