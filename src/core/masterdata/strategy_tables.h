#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/localization/language.h"

namespace gorvane {

struct DaimyoData {
    int daimyo_id = 0;
    std::string daimyo_name;
    std::string daimyo_name_en;
    int daimyo_shiro_id = 0;  ///< His home castle.
    std::string daimyo_image;
    int difficulty_level = 0;
    int chara_id = 0;  ///< His own row in the officer table.
};

/// One castle. A conquest changes `shiro_daimyo`; reloading restores it.
struct ShiroData {
    int shiro_id = 0;
    std::string shiro_name;
    std::string shiro_name_en;
    std::string shiro_image;
    int shiro_daimyo = 0;  ///< The owner; 0 for none.
    int shiro_floor = 0;
    std::string f1_name, f2_name, f3_name, f4_name, f5_name, f6_name, f7_name, f8_name;
};

struct TownData {
    int town_id = 0;
    std::string town_name;
    std::string town_name_en;
    std::string town_image;
};

/// A reward for holding every castle of `castleIdList`.
struct ShogunateData {
    int shogunate_id = 0;
    std::vector<int> castleIdList;
    std::string shogunate_image;
    std::string shogunate_text;
    std::string shogunate_text_en;
    std::string shogunate_effect;
};

/// The tables of the country, each in file order. A lookup gives the first matching row or null; rows move when a
/// save is loaded.
struct StrategyTables {
    std::vector<DaimyoData> daimyoDataList;
    std::vector<ShiroData> shiroDataList;
    std::vector<TownData> townDataList;
    std::vector<ShogunateData> shogunateDataList;

    const DaimyoData* FindDaimyo(int daimyoId) const;
    ShiroData* FindShiro(int shiroId);
    const ShiroData* FindShiro(int shiroId) const;
    const TownData* FindTown(int townId) const;

    /// Empty for an unknown id.
    std::string GetShiroDisplayName(int shiroId, GameLanguage language) const;
    std::string GetTownDisplayName(int townId, GameLanguage language) const;

    /// Translates a name stored in the other language; any other name comes back as it is.
    std::string LocalizeShiroName(std::string_view saved, GameLanguage language) const;
    std::string LocalizeTownName(std::string_view saved, GameLanguage language) const;
    std::string LocalizeDaimyoName(std::string_view saved, GameLanguage language) const;
};

}  // namespace gorvane
