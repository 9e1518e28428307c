/*
 * Pays out a won battle as one coroutine, paced by timed pauses and by waits for Enter. Pay rolls
 * the recruit offer and revives the fallen, then opens a chest if one drops, and finally hands out
 * gold and experience. Items from the chest and from the level 30 reward both end in
 * SellIfOverLimit, which starts a discard flow when the inventory reports that it is over its
 * limit.
 */
#include "battle/victory_payout.h"

#include "core/inventory/item_rules.h"
#include "services/widgets/forced_sale.h"

namespace gorvane {

Sequence<> VictoryPayout::Pay() {
    music.StopBGM();
    battleLog.LogBattle(Tr("Battle_EnemiesDefeated"));
    RollRecruitOffer(field, game.masterData, tuning, data, random);
    music.PlaySE(Sound("BattleWinSE"));
    co_await WaitScaled(kBeatSeconds);

    DropModifiers();
    co_await ReviveFallen();
    co_await battleLog.WaitForEnter();

    if (const std::optional<Drop> drop = RollDrop(field, game.masterData, tuning, data, random)) {
        co_await OpenChest(*drop);
    }

    const Spoils spoils = CalcSpoils(field, data);
    battleLog.LogBattle(Line("Battle_GetExpGold", spoils.exp, spoils.gold));
    co_await battleLog.WaitForEnter();
    battleLog.LogBattle("");
    // Gold is credited in one sum before the experience goes out. Each share is awaited, so one
    // ally's level-up messages are finished before the next ally gains anything.
    game.roster.AddGold(spoils.gold);
    for (const ExpShare& share : ShareExp(spoils.exp, field, game.roster.allyStatusList, data)) co_await GiveExp(share);
}

Sequence<> VictoryPayout::ReviveFallen() {
    for (const Unit ally : field.Everyone(Side::Allies)) {
        if (field.IsLiving(ally)) continue;
        field.battleAllies[ally.index]->currentHP = 1;
        // The panel and the portrait are refreshed after the HP is set, so that they show the
        // revived state by the time the message appears.
        panels.Refresh(ally);
        panels.RefreshPortrait(ally);
        battleLog.LogBattle(Line("Battle_RevivedAt1HP", NameOf(ally)));
        co_await WaitScaled(kBeatSeconds);
    }
}

Sequence<> VictoryPayout::OpenChest(Drop drop) {
    battleLog.LogBattle(Line("Battle_DroppedChest", NameOf(drop.enemy)));
    co_await battleLog.WaitForEnter();
    const MasterTables& tables = game.masterData;
    // The chest has already been announced here, but an item id that the tables do not know ends
    // it: nothing is rolled and nothing is added.
    if (!tables.FindItem(drop.itemId)) co_return;

    const int quality = RollQualityLevel(tables, random);
    const int prefix = RollPrefixId(tables, random);
    // Built once from the rolled quality and prefix, so the log and the inventory entry carry the
    // same name.
    const std::string name = BuildItemDisplayName(tables, drop.itemId, quality, prefix, game.localization.Current());
    battleLog.LogSecondLine(Line("Battle_ObtainedItem", BuildItemTypeIconForLog(drop.itemId) + name));
    co_await battleLog.WaitForEnter();
    co_await SellIfOverLimit(game.inventory.AddItem(drop.itemId, quality, prefix, name), drop.itemId);
}

// `share.ally` must not be null. Without a level-up the method ends after the roster refresh;
// healing, messages and a possible crystal belong to level-ups alone.
Sequence<> VictoryPayout::GiveExp(ExpShare share) {
    AllyStatus& ally = *share.ally;
    const LevelChange change = ally.AddExp(share.exp, game.statSources);
    game.roster.Refresh(ally);
    if (!change.LeveledUp()) co_return;

    ally.RestoreFully();
    panels.RefreshAll(Side::Allies);
    // Looked up before the messages because it changes their headline, but added only after them,
    // so a discard flow cannot cut in before the player has read them.
    const ItemData* crystal = TryGetLevel30CrystalReward(ally, game.masterData);
    co_await ShowLevelUpAndLearned(ally, change, crystal);
    if (crystal) co_await SellIfOverLimit(game.inventory.AddItemFromParams(crystal->item_id, 0, 0), crystal->item_id);
}

Sequence<> VictoryPayout::ShowLevelUpAndLearned(const AllyStatus& ally, LevelChange change, const ItemData* crystal) {
    std::string headline = Line("Battle_LevelUp", NameOf(ally), change.newLevel);
    if (crystal) {
        const std::string name = game.localization.Pick(crystal->name, crystal->name_en, Fallback::JapaneseOnly);
        headline = Line("Battle_Level30Reward", NameOf(ally), name.empty() ? crystal->item_id : name);
    }
    std::vector<std::string> learned;
    for (const SkillData* skill : GetNewlyUnlockedSkills(ally, change, game.masterData)) {
        learned.push_back(Line("Battle_LearnedSkill", NameOf(*skill)));
    }
    // One blank entry makes the loop below run once, so a level-up without new skills still shows
    // its headline. With two new skills the headline is shown twice, once with each.
    if (learned.empty()) learned.emplace_back();

    music.PlaySystemSE(Sound("LevelUpSE"));
    for (const std::string& secondLine : learned) {
        battleLog.LogBattle(headline, secondLine);
        co_await battleLog.WaitForEnter();
    }
}

Sequence<> VictoryPayout::SellIfOverLimit(int added, std::string itemId) {
    if (added == InventoryManager::kAddedOverLimit) co_await DiscardFlow(game, GetItemType(itemId), kSaleInBattle);
}

namespace {

/// The tuning name of the sprite before an item of each kind, spelt out so that a search finds it.
std::string_view IconTuningOf(ItemType type) {
    switch (type) {
        case ItemType::Weapon: return "iconOfWeapon";
        case ItemType::Armor: return "iconOfArmor";
        case ItemType::Shield: return "iconOfShield";
        case ItemType::Ring: return "iconOfRing";
        case ItemType::Consumable: return "iconOfConsumable";
        // Named instead of using a default, so that a compiler that checks switches can point out
        // a kind left unhandled.
        case ItemType::Unknown: break;
    }
    return {};
}

}  // namespace

std::string VictoryPayout::BuildItemTypeIconForLog(std::string_view itemId) const {
    const std::string_view tuning = IconTuningOf(GetItemType(itemId));
    // A kind without a tuning name, or a tuning value left empty, gives no icon at all, and the
    // item's name stands alone in the log.
    const auto sprite = tuning.empty() ? std::string() : Tuning<std::string>(tuning, "");
    return sprite.empty() ? "" : fmt::format("<sprite name=\"{}\">", sprite);
}

}  // namespace gorvane
