/*
 * Reads the effect strings of dungeon events, such as "recover_hp_20%&get_gold_100", and applies
 * them. ApplyDungeonEffect removes quotes and splits at "&"; ApplySingleEffect splits each part at
 * "_" into action, target and value, then sends it to the company's gold or to each party member.
 * A part that cannot be read is skipped and those after it still run. DungeonEventText works out
 * level-scaled gold with the same LevelScaledGold that pays it.
 */
#include "worldmap/rules/dungeon_effects.h"

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "worldmap/rules/company.h"

namespace gorvane {
namespace {

struct Amount {
    // A percentage is held as a fraction, so "25%" is 0.25.
    float value = 0;
    bool isPercent = false;

    // At 25%, a whole of 80 gives 20; a fixed 25 gives 25 whatever the whole is.
    int Of(int whole) const { return RoundToInt(isPercent ? static_cast<float>(whole) * value : value); }
};

/// A member's HP or MP.
struct Pool {
    std::string_view word;
    // Refers to the member's own field, so a change made through the pool changes the member.
    int& current;
    int maximum;
};

std::string Unquoted(std::string_view expression) {
    return std::string(Trim(ReplaceAll(expression, "\"", "")));
}

int GetHeroLevelSafe(Core& core) {
    const std::vector<AllyStatus*> party = PartyMembers(core);
    // Without a hero the first party member's level counts, and with an empty party it is 1. The
    // outer bound also lifts a stored level below 1.
    return std::max(1, core.roster.Hero() || party.empty() ? HeroLevel(core) : party.front()->current_level);
}

bool ScalesWithLevel(std::string_view value) {
    // Case and spaces do not matter: "50 * Lv" is tested as "50*lv".
    const std::string plain = ReplaceAll(ToLower(value), " ", "");
    return plain.ends_with("*level") || plain.ends_with("*lv");
}

std::optional<float> Coefficient(std::string_view value) {
    // Takes what stands before the first '*', so "50*level" gives 50. Without a '*' the whole
    // value is read.
    return ParseFloat(Trim(value.substr(0, value.find('*'))));
}

int LevelScaledGold(Core& core, float coefficient) {
    return RoundToInt(coefficient * static_cast<float>(GetHeroLevelSafe(core)));
}

void GainLevelScaledGold(Core& core, std::string_view value) {
    const std::optional<float> coefficient = Coefficient(value);
    if (!coefficient) return log::Warning("[ApplySingleEffect] Failed to parse gold coef => \"{}\"", value);
    const int gold = LevelScaledGold(core, *coefficient);
    log::Info(" -> Gold +{} (coef={}, heroLv={})", gold, *coefficient, GetHeroLevelSafe(core));
    core.roster.AddGold(gold);
}

std::optional<Amount> ParseAmount(std::string_view value) {
    const bool isPercent = value.ends_with('%');
    // The last character is cut only when it is a percent sign, so an empty value does not make
    // the length wrap below zero.
    const std::optional<float> number = ParseFloat(Trim(value.substr(0, value.size() - (isPercent ? 1 : 0))));
    if (number) return Amount{isPercent ? *number / 100 : *number, isPercent};
    log::Warning("[ApplySingleEffect] Failed to parse {} => \"{}\"", isPercent ? "percent" : "float", value);
    return std::nullopt;
}

void RecoverOrDamage(AllyStatus& ally, std::string_view target, Amount amount, bool recovers) {
    if (target != "hp" && target != "mp") return;
    const Pool pool = target == "hp" ? Pool{"HP", ally.currentHP, ally.current_maxHP}
                                     : Pool{"MP", ally.currentMP, ally.current_maxMP};
    if (recovers) {
        // Recovery takes its percentage of the maximum, damage of what is left. At 40 of 100 HP,
        // recovering 20% adds 20 and gives 60, while 20% damage takes 8 and leaves 32.
        const int gain = amount.Of(pool.maximum);
        log::Info(" -> {}: {} +{} (before={}, max={})", ally.chara_name, pool.word, gain, pool.current, pool.maximum);
        // The sum saturates before it is capped, so a huge gain cannot overflow past the maximum.
        pool.current = std::min(SaturatingAdd(pool.current, gain), pool.maximum);
    } else {
        const int loss = amount.Of(pool.current);
        log::Info(" -> {}: {} -{} (before={})", ally.chara_name, pool.word, loss, pool.current);
        pool.current = std::max(0, SaturatingSubtract(pool.current, loss));
    }
    log::Info(" -> {}: {} after={}", ally.chara_name, pool.word, pool.current);
}

void ChangeExp(Core& core, AllyStatus& ally, int points, bool isInc) {
    if (isInc) {
        ally.AddExp(points, core.statSources);
    } else {
        // Only the sum is lowered, to 0 at the least; the level is not worked out again here.
        ally.sum_exp = std::max(0, SaturatingSubtract(ally.sum_exp, points));
    }
}

void IncreaseOrDecreaseBaseParam(Core& core, AllyStatus& ally, std::string_view target, Amount amount, bool isInc) {
    // Handled before the sign is turned below, because ChangeExp subtracts by itself.
    if (target == "exp") return ChangeExp(core, ally, RoundToInt(amount.value), isInc);

    if (!isInc) amount.value = -amount.value;
    // The percentage is taken of the base value: "dec" with 10% on a base of 50 gives -5 and
    // leaves 45. The new base is returned, so the lines below can cap current HP and MP by it;
    // raising a maximum therefore heals nobody. Only the maxima have a floor, 1 for HP and 0 for
    // MP.
    const auto change = [&](int& base, int lowest = INT_MIN) {
        return base = std::max(lowest, SaturatingAdd(base, amount.Of(base)));
    };
    // clang-format off
    if (target == "maxHP") ally.currentHP = std::min(ally.currentHP, change(ally.base_maxHP, 1));
    else if (target == "maxMP") ally.currentMP = std::min(ally.currentMP, change(ally.base_maxMP, 0));
    else if (target == "power") ally.current_power = change(ally.base_power);
    else if (target == "mag") ally.current_mag = change(ally.base_mag);
    else if (target == "agi") ally.current_agi = change(ally.base_agi);
    else return;
    // clang-format on
    core.roster.Refresh(ally);
}

void ApplyToMember(Core& core, AllyStatus& ally, std::string_view action, std::string_view target, Amount amount) {
    if (action == "recover" || action == "damage") return RecoverOrDamage(ally, target, amount, action == "recover");
    if (action != "inc" && action != "dec") {
        return log::Warning("[ApplySingleEffect] Unknown action in loop => \"{}\"", action);
    }
    log::Info(" -> {}: {}_{} valF={}, isPercent={}", ally.chara_name, action, target, amount.value, amount.isPercent);
    IncreaseOrDecreaseBaseParam(core, ally, target, amount, action == "inc");
}

void ApplySingleEffect(Core& core, std::string_view effect) {
    if (effect.empty()) return log::Info("[ApplySingleEffect] singleEffect is null or empty => skip");
    const std::vector<std::string_view> parts = Split(effect, "_");
    // Action, target and value are required; further parts are ignored.
    if (parts.size() < 3) return log::Warning("[ApplySingleEffect] Invalid format => \"{}\"", effect);

    const std::string_view action = Trim(parts[0]);
    const std::string_view target = Trim(parts[1]);
    const std::string_view value = Trim(parts[2]);
    const bool getsGold = action == "get" && target == "gold";
    // Caught before ParseAmount, which expects a plain number or a percentage and not a product
    // such as "50*level".
    if (getsGold && ScalesWithLevel(value)) return GainLevelScaledGold(core, value);

    const std::optional<Amount> amount = ParseAmount(value);
    if (!amount) return;
    log::Info("[ApplySingleEffect] action={}, target={}, isPercent={}, valF={}", action, target, amount->isPercent,
              amount->value);
    // Gold belongs to the company, so it is added once here and not for each member in the loop
    // below.
    if (getsGold) {
        const int gold = RoundToInt(amount->value);
        log::Info(" -> Gold +{}", gold);
        return core.roster.AddGold(gold);
    }
    for (AllyStatus* member : PartyMembers(core)) ApplyToMember(core, *member, action, target, *amount);
}

}  // namespace

const DungeonEventData* RollDungeonEvent(Core& core) {
    const std::vector<DungeonEventData>& events = core.masterData.dungeonEventDataList;
    // The pointer leads into the master list, so it holds only while that list is unchanged. An
    // empty list gives null, which the caller must expect.
    if (!events.empty()) return &core.random.Pick(events);
    log::Warning("[DungeonManager] dungeon_event_master が空です");
    return nullptr;
}

std::string DungeonEventText(Core& core, const DungeonEventData& event) {
    constexpr std::string_view kGetGold = "get_gold_";
    std::string text = WithLineBreaks(core.localization.Pick(event.dungeon_event_text, event.dungeon_event_text_en));
    const std::string effect = ToLower(Unquoted(event.dungeon_event_effect));
    // Other effects return their text with any "{amount}" left in place. For "get_gold_50*level"
    // at level 4 the mark becomes 200.
    if (!effect.starts_with(kGetGold) || !ScalesWithLevel(effect)) return text;
    const std::optional<float> coefficient = Coefficient(effect.substr(kGetGold.size()));
    return coefficient ? ReplaceAll(text, "{amount}", std::to_string(LevelScaledGold(core, *coefficient))) : text;
}

void ApplyDungeonEffect(Core& core, std::string_view expression) {
    if (expression.empty()) return log::Info("[ApplyEventEffect] eventEffect is null or empty => No effect");
    // The views from Split point into this string, so it must outlive the loop.
    const std::string effects = Unquoted(expression);
    log::Info("[ApplyEventEffect] Start => \"{}\"", effects);
    // Effects apply from left to right, so a later one works on values that an earlier one has
    // already changed.
    for (const std::string_view effect : Split(effects, "&")) {
        log::Info("[ApplyEventEffect] Processing singleEffect => \"{}\"", Trim(effect));
        ApplySingleEffect(core, Trim(effect));
    }
}

}  // namespace gorvane
