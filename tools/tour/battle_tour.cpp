/*
 * Plays battles set up to show the screen at its fullest or in rare states, and photographs or
 * checks them. Each constant is a leg that registers itself when constructed, and its lambda runs
 * later with a Tourist made for that one walk. A leg first writes the enemies, their level and the
 * party into the game data and roster, then enters the battle, then drives it by keys and buttons.
 * What lies in the battle field itself can be changed only after the scene is open, through its
 * BattleManager.
 */
#include "battle/battle_manager.h"
#include "support/campaign.h"
#include "tour.h"

namespace gorvane::testing {
namespace {

/// The officers whose names are longest in the tourist's language.
std::vector<AllyData*> LongestNamed(Game& game) {
    // Length is what size() counts, not the width on the screen. Officers of equal length keep the
    // order of the table. The pointers lead into the master data, so a leg can change the rows
    // through them.
    std::vector<AllyData*> rows;
    for (AllyData& row : game.masterData.allyDataList) rows.push_back(&row);
    std::ranges::stable_sort(rows, std::greater(), [&](const AllyData* row) {
        return game.localization.Pick(row->chara_name, row->chara_name_en).size();
    });
    return rows;
}

/// A battle never fades in, so it needs a scene before it that does.
Player& EnterBattle(Tourist& tourist) {
    // The scene before it is opened only for its fade, so legs should enter through here and not
    // open the battle themselves. All settings for the battle must be made before this call.
    return tourist.Open("Tutorial").Open("Battle");
}

const TourLeg kField("battle-field", [](Tourist& tourist) {
    BeginCampaign(tourist, {.heroLevel = 14, .partyLevel = 14});
    tourist.Data().isDungeonBattle = true;
    tourist.Data().fixedEnemyString = "102_4_8";
    tourist.Data().forcedEnemyLevel = 3;
    AllyStatus& hero = *tourist.TheGame().roster.Hero();
    // Leaves the hero one point short of the next level, so that even a small reward from these
    // weak enemies brings the level-up that the last picture shows.
    hero.sum_exp += hero.GetExpToNextLevel(tourist.TheGame().masterData) - 1;
    EnterBattle(tourist);
    tourist.Shoot("commands");
    tourist.Submit().Right();
    tourist.Shoot("target").Cancel();
    tourist.Choose("skillButton").Wait(0.2f);
    tourist.Shoot("skills").Cancel();
    // The effect is short-lived, so the leg waits for it to appear and not for a fixed time after
    // the key. The further 0.15 seconds let it unfold before the picture.
    tourist.Press(Key::E).WaitUntil([&] { return tourist.Node("effects")->ChildCount() > 0; }).Wait(0.15f);
    tourist.Shoot("hit").WaitFor("nextMark", 300);
    tourist.Shoot("victory");
    // Leaving the battle also ends the presses, so that they do not run on into the next scene if
    // no level-up comes.
    tourist.PressUntil(
        Key::Enter, [&] { return tourist.log.Has("[LevelUp]") || tourist.Scene() != "Battle"; }, 9);
    tourist.Shoot("level-up");
});

/// The five longest names both make up the party and face it, where a name is least likely to fit.
const TourLeg kCrowded("battle-longest", [](Tourist& tourist) {
    Game& game = tourist.TheGame();
    const std::vector<AllyData*> rows = LongestNamed(game);
    // Needs at least five rows in the table. The same ids serve both sides: ids 12 and 7 would add
    // "busho12_busho7_" to the enemies.
    for (int i = 0; i < 5; ++i) {
        PutInParty(*rows[i]);
        AllyStatus& ally = game.roster.Add(*rows[i]);
        ally.AddExp(INT_MAX, game.statSources);
        tourist.Data().fixedEnemyString += fmt::format("busho{}_", rows[i]->chara_id);
    }
    // Taken only once all five are on the roster. The first added becomes the hero and the fifth
    // the sub-commander, whose job and whose id in the hero's record have to name the same
    // officer.
    AllyStatus& hero = game.roster.allyStatusList.front();
    game.roster.allyStatusList.back().party_flag = AllyJob::SubCommander;
    hero.subCommanderId = game.roster.allyStatusList.back().chara_id;
    tourist.Data().mainCharaId = hero.chara_id;
    tourist.Data().isDungeonBattle = true;
    tourist.Data().forcedEnemyLevel = 90;
    EnterBattle(tourist);

    // The controller belongs to the scene, so it can be fetched only now that the battle is open.
    BattleManager& manager = *game.engine.scenes.Controller<BattleManager>();
    const std::vector<StatMod> buffs{{"atk+20%", 1.2f}, {"spell+20%", 1.2f}};
    const std::vector<StatMod> debuffs{{"def-20%", 0.8f}, {"spd-20%", 0.8f}};
    // Gives one unit on each side two buffs and two debuffs at once, so that the marks of both
    // kinds have to share the space beside a long name.
    for (const Unit unit : {AllyAt(1), EnemyAt(1)}) manager.Field().Mods(unit) = {buffs, debuffs};
    // Integer division: 1234 HP becomes 246. The field is written directly, so the bars have to be
    // refreshed by hand, and the step lets the scene run before the picture.
    manager.Field().battleAllies[2]->currentHP /= 5;
    manager.RefreshAllAllyHPBars();
    manager.RefreshAllEnemyHPBars();
    tourist.Step();
    tourist.Shoot("longest").Choose("skillButton").Wait(0.2f).Up(4);
    tourist.Shoot("longest-skills").Cancel();

    // Every shipped skill must fit its row and the log.
    const ui::Ref<> rowsNode = tourist.Submit().Node("skillContent");
    // Each skill replaces the rows of the one before it, and the faults are read after every
    // change, since a single look at the end would see only the last skill. They are added as they
    // are, with no scene or state in front.
    for (const SkillData& skill : game.masterData.skillDataList) {
        ShowSkillRows(game, rowsNode, {{&skill, true}}, SkillCost::Shown);
        manager.ShowSkillNoteInLog(skill.skill_id);
        for (const std::string& fault : tourist.VisualFaults()) tourist.faults.push_back(fault);
    }

    // The lines that end a battle, or a phase of one, under the longest name.
    const std::string name = game.localization.Pick(rows[0]->chara_name, rows[0]->chara_name_en);
    const ui::Ref<ui::Label> log = tourist.Node<ui::Label>("battleLogText");
    for (const char* key : {"Battle_Sekigahara_Phase1", "Battle_Sekigahara_Phase2", "Battle_Sekigahara_Phase3",
                            "Battle_HouiPhase2Prompt", "Battle_FinalBattleWin", "Battle_RunAway", "Battle_CannotEscape",
                            "Battle_RevivedAt1HP", "Battle_Lose_Default", "Battle_Lose_Kokujin", "Battle_Lose_Oie",
                            "Battle_Lose_Houi", "Battle_Lose_Honnouji"}) {
        // The text is put into the log directly, as playing to each of these moments would take a
        // battle apiece. The key is also the state given to Check, so a fault tells which line did
        // not fit.
        log->SetText(Format(game.localization.Tr(key), name) + "\n");
        tourist.Check(key);
    }
    // What a skill did, under the line that names it: the name first, and then the amount, or the amount alone.
    const auto skillName = [&](const SkillData& skill) {
        return game.localization.Pick(skill.skill_name, skill.skill_name_en).size();
    };
    // Of several names of the same length the first is taken. The longest skill name and the
    // longest officer name meet in one line here, the worst case for its width.
    const SkillData& skill = std::ranges::max(game.masterData.skillDataList, {}, skillName);
    const std::string used = Format(game.localization.Tr("Battle_UseSkill"), name,
                                    game.localization.Pick(skill.skill_name, skill.skill_name_en));
    for (const char* key :
         {"Battle_SkillDamage", "Battle_SkillDamageWithDebuff", "Battle_AllyHealed", "Battle_AllyHealedWithBuff",
          "Battle_EnemyHealed", "Battle_EnemyHealedWithBuff", "Battle_Defeated", "Battle_EnemyBuffed",
          "Battle_AllyDebuffed", "Battle_AlliesBuffed", "Battle_EnemiesDebuffed", "Battle_EnemiesDispelled",
          "Battle_AlliesCleansed", "Battle_AllEnemiesBuffed", "Battle_AllAlliesDebuffed"}) {
        // Both lines are set together, because the log must hold the announcement and its result
        // at once. The 9999 stands for an amount of four digits.
        log->SetText(used + "\n" + Format(game.localization.Tr(key), name, 9999));
        tourist.Check(key);
    }
    for (const char* key : {"Battle_AllAlliesHealed", "Battle_AllAlliesHealedWithBuff", "Battle_AllEnemiesHealed",
                            "Battle_AllEnemiesHealedWithBuff"}) {
        // These texts take the amount as their first argument. With the name passed as well, the
        // name would land in its place.
        log->SetText(used + "\n" + Format(game.localization.Tr(key), 9999));
        tourist.Check(key);
    }
});

const TourLeg kHealing("battle-healing", [](Tourist& tourist) {
    BeginCampaign(tourist, {.heroLevel = 14, .partyLevel = 14});
    Game& game = tourist.TheGame();
    const std::vector<AllyData*> rows = LongestNamed(game);
    for (int i = 0; i < 2; ++i) {
        PutInParty(*rows[i]);
        game.roster.Add(*rows[i]);
    }
    const auto isHeal = [](const SkillData& skill) { return TypeOf(skill) == SkillType::Heal && AimsAtOne(skill); };
    // The skill is stored by name, not by id. The result of the search is used as it is, so the
    // table must hold a heal that aims at one.
    game.roster.Hero()->skill_a = std::ranges::find_if(game.masterData.skillDataList, isHeal)->skill_name;
    // The second in the party's order enters the battle with no HP, so the choice of a target has
    // a fallen ally to show.
    game.roster.GetOrderedPartyAllies()[1]->currentHP = 0;
    tourist.Data().isDungeonBattle = true;
    tourist.Data().fixedEnemyString = "102_4_8_106";
    EnterBattle(tourist).Choose("skillButton").Wait(0.2f);
    tourist.Shoot("five-allies").Submit().Right();
    tourist.Shoot("ally-target");
});

/// A skill aimed at a whole side marks that side; a heal on all says how much each may have regained.
void AimAtAWholeSide(Tourist& tourist, int skillId, std::string_view state) {
    BeginCampaign(tourist, {.heroLevel = 30, .partyLevel = 30});
    Game& game = tourist.TheGame();
    game.roster.Hero()->skill_a = game.masterData.GetSkillById(skillId)->skill_name;
    // Each loses a tenth, rounded down: 457 HP becomes 412. That leaves something to heal and
    // keeps everyone standing. It is done before the battle opens, as is the choice of the skill.
    for (AllyStatus* ally : game.roster.GetOrderedPartyAllies()) ally->currentHP -= ally->currentHP / 10;
    tourist.Data().isDungeonBattle = true;
    tourist.Data().fixedEnemyString = "102_4_8";
    EnterBattle(tourist).Choose("skillButton").Wait(0.2f).Submit();
    tourist.Shoot(state);
}

const TourLeg kRousing("battle-rousing", [](Tourist& tourist) { AimAtAWholeSide(tourist, 50000, "rousing"); });

const TourLeg kHealingAll("battle-healing-all", [](Tourist& tourist) {
    AimAtAWholeSide(tourist, 802, "healing-all");
    const std::string line = tourist.TheGame().localization.Tr("Battle_AllAlliesHealed");
    // Keeps what comes before the first tag, since the rest holds markup and the amount. From
    // "Healed <b>{0}</b>" it would keep "Healed ". A text without a tag is kept whole.
    const std::string words = line.substr(0, line.find('<'));
    // Confirms the heal and lets the next two defend, so the round can begin without further
    // attacks from the party.
    tourist.Submit().Choose("defendButton").Choose("defendButton");
    tourist.WaitUntil([&] { return tourist.Text("battleLogText").find(words) != std::string::npos; });
    // Each lacks less than the amount, so the line is done once all of them stand full.
    tourist.WaitUntil([&] {
        return std::ranges::all_of(tourist.TheGame().roster.GetOrderedPartyAllies(),
                                   [](const AllyStatus* ally) { return ally->currentHP == ally->current_maxHP; });
    });
    tourist.Shoot("healed-all");
});

const TourLeg kSale("battle-sale", [](Tourist& tourist) {
    BeginCampaign(tourist, {.heroLevel = 40, .partyLevel = 40});
    Game& game = tourist.TheGame();
    // Fills the shields to their limit, so that one more finds no room. The loop ends only because
    // the item made here counts as a shield; another kind would never raise the count.
    while (game.inventory.CountByType(ItemType::Shield) < InventoryManager::kLimitPerType) {
        game.inventory.CreateRolledItem("s_001");
    }
    tourist.Data().specialBattleType = "oie";
    tourist.Data().fixedEnemyString = "busho50001";
    EnterBattle(tourist);
    // One HP is left so that the battle ends quickly. It has to be set after entering, when the
    // enemies stand in the field.
    game.engine.scenes.Controller<BattleManager>()->Field().battleEnemies[0].currentHP = 1;
    tourist.Press(Key::E).WaitFor("nextMark").Submit(2);
    tourist.Shoot("drop").Submit().Wait(0.2f);
    tourist.Shoot("sale");
});

/// The officer with the longest name reaches level 30 and is given the crystal with the longest name.
const TourLeg kLevel30("battle-level-30", [](Tourist& tourist) {
    BeginCampaign(tourist, {.heroLevel = 40, .partyLevel = 40});
    Game& game = tourist.TheGame();
    AllyData& row = *LongestNamed(game).front();
    PutInParty(row);
    AllyStatus& officer = game.roster.Add(row);
    // The level comes first, because the experience still missing is counted from it. The officer
    // then stands one point short of level 30.
    SetLevel(game, officer, 29);
    officer.sum_exp += officer.GetExpToNextLevel(game.masterData) - 1;
    // Other items count as 0, so a long-named shield loses to a crystal with any name at all.
    const auto nameLength = [&](const ItemData& item) {
        return item.item_id.starts_with("c_") ? game.localization.Pick(item.name, item.name_en).size() : 0;
    };
    officer.crystal = std::ranges::max(game.masterData.itemDataList, {}, nameLength).item_id;
    tourist.Data().isDungeonBattle = true;
    tourist.Data().fixedEnemyString = "102_4_8";
    tourist.Data().forcedEnemyLevel = 3;
    EnterBattle(tourist).Press(Key::E).WaitFor("nextMark", 300);
    tourist.PressUntil(
        Key::Enter, [&] { return tourist.log.Has("[LevelUp]") || tourist.Scene() != "Battle"; }, 9);
    tourist.Shoot("level-30");
});

/// A skill beyond the hero's MP, and a flight from a battle that allows none.
const TourLeg kRefusals("battle-refusals", [](Tourist& tourist) {
    BeginCampaign(tourist, {.heroLevel = 30});
    // Emptied before the battle opens, so that the first skill chosen is already beyond him.
    tourist.TheGame().roster.Hero()->currentMP = 0;
    tourist.Data().specialBattleType = "oie";
    tourist.Data().fixedEnemyString = "busho50001";
    EnterBattle(tourist).Choose("skillButton").Wait(0.2f).Submit();
    tourist.Shoot("no-mp").Submit().Wait(0.5f).Cancel().Choose("runButton");
    // Looks for the text in the language being played, so the same wait serves both languages.
    tourist.WaitUntil([&] { return tourist.Sees(tourist.TheGame().localization.Tr("Battle_CannotEscape")); });
    tourist.Shoot("no-escape").Wait(0.5f).Submit();
    // Auto battle, asked to stop at the end of the round.
    tourist.WaitUntil([&] { return tourist.Node("runButton")->IsLit(); });
    tourist.Choose("autoButton").Submit();
    tourist.Shoot("auto-stopping");
});

// The defeat rests on the gap in levels: a campaign with the default settings meets enemies forced
// to level 60. Raising the defaults may turn it into a win.
const TourLeg kDefeat("battle-defeat", [](Tourist& tourist) {
    BeginCampaign(tourist, {});
    tourist.Data().isDungeonBattle = true;
    tourist.Data().fixedEnemyString = "107_106";
    tourist.Data().forcedEnemyLevel = 60;
    EnterBattle(tourist).Press(Key::Q).WaitFor("nextMark", 300);
    tourist.Shoot("defeat");
});

}  // namespace
}  // namespace gorvane::testing
