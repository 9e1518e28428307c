/*
 * Turns what the creator has gathered into a playable character. `BuildCustomHero` only puts a row
 * together and changes nothing shared. `CommitCustomHero` gives that row its id, stores it, adds
 * it to the master list and makes it the main character.
 */
#include "campaign/rules/custom_hero.h"

#include "core/state/ids.h"
#include "platform/base/log.h"

namespace gorvane {
namespace {

std::string PictureName(const GameData& data, std::string_view builtInPicture) {
    // A source path wins over the built-in picture, and only its last part is kept: "a/b.jpg"
    // gives "b.jpg". A built-in "c" gives "c.png".
    if (!data.newBushoHeroSourcePath.empty()) return Path(data.newBushoHeroSourcePath).filename().string();
    return builtInPicture.empty() ? "" : std::string(builtInPicture) + ".png";
}

}  // namespace

// The three means add up to 180 for each type, so a type shifts the values without raising their
// sum.
std::array<int, 3> StatMeans(BushoType type) {
    switch (type) {
        case BushoType::Str: return {80, 40, 60};
        case BushoType::Int: return {40, 80, 60};
        default: return {50, 50, 80};
    }
}

AllyData BuildCustomHero(const GameData& data, const WeaponSchool& school, std::string_view name,
                         std::string_view builtInPicture) {
    AllyData hero;
    hero.chara_name = hero.chara_name_en = name.empty() ? "新武将" : name;
    hero.chara_img = PictureName(data, builtInPicture);
    hero.shikanID = kOwnBannerShikanId;
    hero.maxHP = 45;
    hero.HP_perlevel = 9;
    hero.maxMP = 45;
    hero.MP_perlevel = 5;
    // A value of 0 or less, as before any roll, becomes 1.
    hero.power = std::max(data.newBushoPower, 1);
    hero.mag = std::max(data.newBushoMag, 1);
    hero.agi = std::max(data.newBushoAgi, 1);
    // Unpacks the five skills by position; another number of them would not compile.
    std::tie(hero.skill_01, hero.skill_05, hero.skill_10, hero.skill_15, hero.skill_20) = std::tuple_cat(school.skills);
    if (data.newBushoSkill6Id > 0) hero.skill_30 = std::to_string(data.newBushoSkill6Id);
    hero.crystal = "s_50003";
    hero.resist_fire = school.resist_fire;
    hero.resist_ice = school.resist_ice;
    hero.resist_light = school.resist_light;
    hero.resist_holy = school.resist_holy;
    hero.weapon_type = school.weapon_type;
    PutInParty(hero);
    return hero;
}

bool CommitCustomHero(Core& core, AllyData hero) {
    CustomAllyStore& store = core.saves.customAllies;
    // One above the highest id in use, and at least the first custom id, by which
    // `CommitStartTown` knows a created hero.
    hero.chara_id = std::max(store.GetMaxCustomCharaIdOr30000() + 1, kFirstCustomCharaId);
    // Comes before any change to the shared state, so a failed store leaves the tables and the
    // game data as they were.
    if (!store.UpsertCustomAlly(hero)) return false;

    // Empties the party before the hero is appended; afterwards it would clear his own flags too.
    for (AllyData& row : core.masterData.allyDataList) {
        row.nakama_flag = 0;
        row.party_flag = AllyJob::None;
    }
    store.AppendCustomAlliesToMasterList(hero.chara_id);

    GameData& data = core.gameData;
    data.mainCharaId = data.selectedAllyID = hero.chara_id;
    data.playerDaimyoId = 0;
    data.selectedShiroId = -1;
    // 0 is no town, as towns count from 1; `CommitStartTown` sets `newBushoStartTownId`.
    data.newBushoStartTownId = data.startTownId = 0;
    log::Info("[NewBusho/Final] runtime-only ally set as main: id={} name={} img={}", hero.chara_id, hero.chara_name,
              hero.chara_img);
    return true;
}

}  // namespace gorvane
