/*
 * Turns a campaign event into a filled text with its random choices, and carries out its effect in
 * a separate call. `PrepareEvent` draws the officer, item or battle and writes the names into the
 * text; `ApplyEventEffect` takes the same `PreparedEvent`, so the effect matches those names. That
 * object holds a reference to its `EventData`, which has to outlive it. Gold is not drawn
 * beforehand: its change is worked out when the effect is applied, from the castles held at that
 * moment.
 */
#include "worldmap/rules/event_effects.h"

#include <regex>

#include "core/inventory/item_rules.h"
#include "core/state/ids.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "worldmap/rules/company.h"
#include "worldmap/rules/lists.h"

namespace gorvane {
namespace {

constexpr std::string_view kAddAlly = "add_ally:";

void Fill(PreparedEvent& event, std::string_view placeholder, std::string_view value) {
    event.text = ReplaceAll(event.text, placeholder, value);
}

/// The id of "add_ally:101"; 0 for any other expression.
int NamedAlly(std::string_view expression) {
    // Case is ignored in the prefix. A number that cannot be parsed gives 0, which the callers
    // treat as nobody named.
    return ToLower(expression).starts_with(kAddAlly) ? ParseInt(expression.substr(kAddAlly.size())).value_or(0) : 0;
}

void Introduce(const Core& core, PreparedEvent& event, int charaId) {
    event.allyId = charaId;
    Fill(event, "[chara_name]", LocalizeCharaNameById(core, charaId));
}

void PrepareAlly(Core& core, PreparedEvent& event) {
    const int named = NamedAlly(event.data.effectExpr);
    // A named officer counts only if the ally table has his row; otherwise one is drawn from the
    // unbound. When there are none of those either, `allyId` stays 0 and `ApplyAllyRecruitEffect`
    // goes back to the expression.
    if (named > 0 && core.masterData.FindAlly(named)) return Introduce(core, event, named);
    const std::vector<const AllyData*> unbound = UnboundOfficers(core.masterData);
    if (!unbound.empty()) Introduce(core, event, core.random.Pick(unbound)->chara_id);
}

void PrepareKonoe(Core& core, PreparedEvent& event) {
    if (!core.masterData.FindAlly(KONOE_ALLY_ID)) core.masterData.ReloadAllyData();
    if (core.masterData.FindAlly(KONOE_ALLY_ID)) return Introduce(core, event, KONOE_ALLY_ID);
    log::Error("[EventManager] konoe: AllyData not found: chara_id={}", KONOE_ALLY_ID);
}

std::string HomeCastleName(const Core& core) {
    const std::vector<int>& castles = core.gameData.playerCastleIds;
    // The first castle in the list counts as home. Without one, or when its id is not found, the
    // general word for a home castle is used.
    const ShiroData* home = castles.empty() ? nullptr : core.strategyData.FindShiro(castles.front());
    return core.strategyData.LocalizeShiroName(home ? home->shiro_name : "居城", core.localization.Current());
}

void PrepareItem(Core& core, PreparedEvent& event) {
    const std::vector<std::string> pool = GiftPool(event.data.effectExpr);
    if (pool.empty())
        return log::Warning("[EventManager] item イベントの effectExpr が空です: {}", event.data.effectExpr);

    PreparedItem item;
    // Base, quality and prefix take their random numbers in this order, so reordering them changes
    // what the same sequence of numbers yields. The display name is built once and kept, and
    // `ApplyItemEffect` hands that same name to the inventory.
    item.baseId = core.random.Pick(pool);
    item.quality = RollQualityLevel(core.masterData, core.random, Rates::Shares);
    item.prefixId = RollPrefixId(core.masterData, core.random, Rates::Shares);
    item.displayName =
        BuildItemDisplayName(core.masterData, item.baseId, item.quality, item.prefixId, core.localization.Current());
    Fill(event, "[居城]", HomeCastleName(core));
    Fill(event, "[item_name]", item.displayName);
    event.item = std::move(item);
}

bool PrepareBattle(Core& core, PreparedEvent& event) {
    event.battle = PlanSpecialBattle(core, event.data.name);
    if (!event.battle) return false;
    // The encirclement gets no officer's name filled in. For the other kinds the first officer is
    // named, so their plan must hold at least one.
    if (event.battle->type != kEncirclement) {
        Fill(event, event.battle->type == kRebellion ? "[謀反武将名]" : "[chara_name]",
             LocalizeCharaNameById(core, event.battle->officers.front()));
    }
    return true;
}

void ApplyGoldEffect(Core& core, std::string_view expression) {
    const std::optional<int> delta = GoldDelta(expression, Count(core.gameData.playerCastleIds));
    if (!delta) return log::Warning("[EventEffect] 解析失敗: {}", expression);
    const int before = core.roster.gold;
    // Gold stops at 0: with 250 in hand and a change of -300, nothing is left. The log shows the
    // full change that was asked for.
    core.roster.gold = std::max(0, SaturatingAdd(before, *delta));
    log::Info("[EventEffect] Gold {:+} : {} → {}", *delta, before, core.roster.gold);
}

AllyStatus& JoinFromEvent(Core& core, AllyData& row, AllyJob job, std::string_view logAs) {
    AllyStatus& ally = Enlist(core, row, job);
    BringToLevel(core, ally, RecruitLevel(HeroLevel(core)));
    log::Info("[EventEffect] {} recruited: {} (ID={}, shikanID={}, party_flag={}, Lv={})", logAs, row.chara_name,
              row.chara_id, row.shikanID, static_cast<int>(job), ally.current_level);
    return ally;
}

void RecruitAllyIntoRoster(Core& core, int charaId) {
    AllyData* row = core.masterData.FindAlly(charaId);
    if (!row) return log::Error("[EventEffect] AllyData が見つかりません: chara_id={}", charaId);
    const AllyStatus* known = core.roster.Find(charaId);
    // Settled before enlisting, so that an officer who already marches in the party stays there;
    // for anyone else the flag in his row decides.
    const bool inParty = known && known->party_flag == AllyJob::Party;
    JoinFromEvent(core, *row, inParty ? AllyJob::Party : row->party_flag, "Ally");
}

void ApplyAllyRecruitEffect(Core& core, const PreparedEvent& event) {
    const int charaId = event.allyId > 0 ? event.allyId : NamedAlly(event.data.effectExpr);
    if (charaId > 0) return RecruitAllyIntoRoster(core, charaId);
    log::Warning("[EventEffect] ally指定が見つかりません: event_id={} effect={}", event.data.id, event.data.effectExpr);
}

void ApplyKonoeRecruitEffect(Core& core) {
    AllyData* row = core.masterData.FindAlly(KONOE_ALLY_ID);
    if (!row) return log::Error("[EventEffect] konoe: AllyData が見つかりません: chara_id={}", KONOE_ALLY_ID);
    // A negative daimyo id is stored as 0. The table row and the roster entry both get the value,
    // so that they agree on whom he serves.
    row->shikanID = std::max(0, core.gameData.playerDaimyoId);
    JoinFromEvent(core, *row, JobForNewcomer(core), "konoe").shikanID = row->shikanID;
}

void ApplyItemEffect(Core& core, const PreparedItem& item) {
    core.inventory.AddItem(item.baseId, item.quality, item.prefixId, item.displayName);
    log::Info("[EventEffect] Item acquired: {}", item.displayName);
}

std::string TextWithoutHero(const Core& core, const EventData& event) {
    const std::string opponent =
        core.strategyData.LocalizeDaimyoName(core.gameData.specialDungeonOpponentName, core.localization.Current());
    const std::string text = core.localization.Pick(event.text, event.text_en, Fallback::JapaneseOnly);
    return ReplaceAll(text, "[決戦相手]", Literal(opponent));
}

std::string WithHeroName(Core& core, std::string_view text) {
    const AllyStatus* hero = core.roster.Hero();
    return ReplaceAll(text, "[主人公の名前]",
                      LocalizeCharaNameById(core, core.gameData.mainCharaId, hero ? hero->chara_name : "主人公"));
}

}  // namespace

// Makes no draws, so placeholders for an officer, an item or the home castle stay in the text as
// written.
std::string EventText(Core& core, const EventData& event) {
    return WithHeroName(core, TextWithoutHero(core, event));
}

std::optional<PreparedEvent> PrepareEvent(Core& core, const EventData& event) {
    PreparedEvent prepared{event, TextWithoutHero(core, event)};
    if (event.eventType == "ally") PrepareAlly(core, prepared);
    if (event.eventType == "konoe") PrepareKonoe(core, prepared);
    if (event.eventType == "item") PrepareItem(core, prepared);
    if (event.eventType == "battle" && !PrepareBattle(core, prepared)) return std::nullopt;
    // Last, so that the other placeholders are not looked for in a name that the player wrote.
    prepared.text = WithHeroName(core, prepared.text);
    return prepared;
}

void ApplyEventEffect(Core& core, const PreparedEvent& event) {
    const std::string& type = event.data.eventType;
    if (type == "gold") ApplyGoldEffect(core, event.data.effectExpr);
    if (type == "ally") ApplyAllyRecruitEffect(core, event);
    if (type == "konoe") ApplyKonoeRecruitEffect(core);
    // Items and battles go by what was prepared, not by the type, so an item event whose pool was
    // empty does nothing here.
    if (event.item) ApplyItemEffect(core, *event.item);
    if (event.battle) StartSpecialBattle(core, *event.battle);
}

std::optional<int> GoldDelta(std::string_view expression, int castles) {
    const std::regex effectRx(R"(gold:([+-])\[([^\]]{1,64})\]\*(\d{1,64}))");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(expression.begin(), expression.end(), match, effectRx)) return std::nullopt;
    // "gold:-[castles]*100" with 3 castles gives -300. A number too large for an int counts as
    // INT_MAX and the product saturates, so the negation below cannot overflow. Any bracketed word
    // other than "castles" gives a change of 0, not none.
    const int amount =
        SaturatingMultiply(ParseInt(match.str(3)).value_or(INT_MAX), match[2] == "castles" ? castles : 0);
    return match[1] == "-" ? -amount : amount;
}

std::vector<std::string> GiftPool(std::string_view expression) {
    // Each "item:" is removed, not just a leading one, so "item:w_001&item:w_002" gives the same
    // two ids.
    return Entries(ReplaceAll(expression, "item:", ""), "&");
}

}  // namespace gorvane
