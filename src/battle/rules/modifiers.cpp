/*
 * Reads effect tokens such as "atk+20%" and keeps the resulting modifiers on units.
 * ModifierEngine::Apply turns a token into a factor, KeepBestMod decides whether it enters the
 * unit's list, and RecomputeFromBase then rewrites the unit's stats from the figures saved at its
 * first change. The lists live on the units while the saved figures live in the engine, so one
 * engine has to serve the whole battle. The remaining functions only query the lists or the
 * tokens, apart from RevertAllBuffsAndDebuffs, which resets the party without the engine.
 */
#include "battle/rules/modifiers.h"

#include "battle/rules/skills.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

std::vector<StatMod>& ListOf(IStatusWithMods& status, ModType type) {
    return type == ModType::Buff ? status.activeBuffs : status.activeDebuffs;
}

/// Empty when the token lacks the sign of that type.
std::string_view KindOf(std::string_view token, ModType type) {
    // The sign is part of the kind: "atk+20%" gives "atk+" when read as a buff, and nothing when
    // read as a debuff.
    const std::size_t sign = token.find(type == ModType::Buff ? '+' : '-');
    return sign == token.npos ? std::string_view() : token.substr(0, sign + 1);
}

bool IsModifiable(std::string_view kind) {
    // Drops the sign and compares the whole stat name, so a longer name that merely begins with
    // "atk" is refused.
    return !kind.empty() && std::ranges::count(kModifiableStats, kind.substr(0, kind.size() - 1)) > 0;
}

bool IsPlainDecimal(std::string_view text) {
    // Digits with at most one point: "12" and "12.5" pass, while "1.2.3", "-5" and "1e3" fail.
    const auto parts = Split(text, ".");
    return parts.size() <= 2 && std::ranges::all_of(parts, [](std::string_view digits) {
               return !digits.empty() && digits.find_first_not_of("0123456789") == digits.npos;
           });
}

/// A token of some other stat changes nothing; one whose number can't be read has no factor.
std::optional<float> FactorOf(std::string_view token, ModType type) {
    const std::string_view kind = KindOf(token, type);
    if (!IsModifiable(kind)) return 1.0f;
    const std::optional<float> percent = ParseFloat(ReplaceAll(token.substr(kind.size()), "%", ""));
    if (!percent) return std::nullopt;
    // "atk+20%" becomes 1.2 and "atk-20%" becomes 0.8. The percent sign is optional here, unlike
    // in TryParseCoreStatPercent.
    return *percent / (type == ModType::Buff ? 100.0f : -100.0f) + 1;
}

auto OfKind(std::string_view kind) {
    // The lambda holds only a view, so the text behind the kind must outlive it.
    return [kind](const StatMod& mod) { return mod.effect.starts_with(kind); };
}

/// Says whether the list changed.
bool KeepBestMod(std::vector<StatMod>& list, const StatMod& mod, ModType type) {
    const auto held = std::ranges::find_if(list, OfKind(KindOf(mod.effect, type)));
    if (held == list.end()) {
        list.push_back(mod);
        return true;
    }
    // For buffs the larger factor is stronger, for debuffs the smaller: 0.7 replaces 0.8. The
    // comparison is strict, so an equal modifier leaves the list as it was and spares a
    // recalculation.
    const bool stronger = type == ModType::Buff ? mod.factor > held->factor : mod.factor < held->factor;
    if (stronger) *held = mod;
    return stronger;
}

}  // namespace

const std::vector<StatMod>& ModsOf(const IStatusWithMods& status, ModType type) {
    return type == ModType::Buff ? status.activeBuffs : status.activeDebuffs;
}

float CombinedFactor(const IStatusWithMods& status, std::string_view stat) {
    float factor = 1;
    for (const ModType type : {ModType::Buff, ModType::Debuff}) {
        for (const StatMod& mod : ModsOf(status, type)) {
            // A prefix is enough, because no modifiable stat's name begins with another's. Factors
            // multiply: "atk+50%" and "atk-20%" give 1.5 * 0.8 = 1.2.
            if (mod.effect.starts_with(stat)) factor *= mod.factor;
        }
    }
    return factor;
}

ModKinds KindsOf(const SkillData& skill, ModType type) {
    ModKinds kinds;
    for (const std::string& token : EffectTokens(skill)) {
        // Any token with the sign of this type counts here, whatever its stat or number.
        if (const std::string_view kind = KindOf(token, type); !kind.empty()) kinds.emplace_back(kind);
    }
    return kinds;
}

ModKinds ExtractEffectPrefixes(const SkillData& skill, ModType type) {
    ModKinds kinds;
    for (const std::string& token : EffectTokens(skill)) {
        const std::optional<StatPercent> read = TryParseCoreStatPercent(token);
        if (read && read->type == type) kinds.push_back(read->kind);
    }
    return kinds;
}

bool LacksAnyKind(const IStatusWithMods& status, ModType type, const ModKinds& kinds) {
    // Only the kind is compared, so a weaker modifier already held counts as present. An empty
    // list of kinds gives false.
    return std::ranges::any_of(
        kinds, [&](const std::string& kind) { return std::ranges::none_of(ModsOf(status, type), OfKind(kind)); });
}

std::optional<StatPercent> TryParseCoreStatPercent(std::string_view token) {
    token = Trim(token);
    if (!token.ends_with('%')) return std::nullopt;
    token.remove_suffix(1);
    for (const ModType type : {ModType::Buff, ModType::Debuff}) {
        const std::string_view kind = KindOf(token, type);
        const std::string_view number = token.substr(kind.size());
        if (IsModifiable(kind) && IsPlainDecimal(number)) {
            // The percentage carries no sign: "def-15%" yields the kind "def-", Debuff and 15. The
            // direction is in the type alone, so SumPercent gives a positive total for debuffs
            // too.
            return StatPercent{std::string(kind), type, ParseFloat(number).value_or(0)};
        }
    }
    return std::nullopt;
}

float SumPercent(const IStatusWithMods& status, ModType type) {
    float sum = 0;
    for (const StatMod& mod : ModsOf(status, type)) {
        const std::optional<StatPercent> read = TryParseCoreStatPercent(mod.effect);
        if (read && read->type == type) sum += read->percent;
    }
    return sum;
}

void ModifierEngine::Apply(Unit unit, ModType type, std::string_view token) {
    const std::optional<float> factor = FactorOf(token, type);
    if (!factor) return log::Warning("[BattleActionExecutor] Effect \"{}\" has no readable number.", token);
    if (KeepBestMod(ListOf(field.Mods(unit), type), {std::string(token), *factor}, type)) RecomputeFromBase(unit);
}

void ModifierEngine::RemoveAll(Unit unit, ModType type) {
    ListOf(field.Mods(unit), type).clear();
    // Modifiers of the other type are still in their list, so the new stats keep their effect.
    RecomputeFromBase(unit);
}

ModifierEngine::Stats ModifierEngine::StatsOf(Unit unit) const {
    if (unit.IsAlly()) {
        const AllyStatus& ally = *field.battleAllies[unit.index];
        return {ally.atk, ally.def, ally.spell, ally.spd};
    }
    const BattleEnemy& enemy = field.battleEnemies[unit.index];
    return {enemy.power, enemy.def, enemy.spell, enemy.Spd()};
}

void ModifierEngine::SetStats(Unit unit, const Stats& stats) {
    if (unit.IsAlly()) {
        AllyStatus& ally = *field.battleAllies[unit.index];
        ally.atk = stats.atk;
        ally.def = stats.def;
        ally.spell = stats.spell;
        ally.spd = stats.spd;
    } else {
        BattleEnemy& enemy = field.battleEnemies[unit.index];
        enemy.power = stats.atk;
        enemy.def = stats.def;
        enemy.spell = stats.spell;
        enemy.SetSpd(stats.spd);
    }
}

void ModifierEngine::RecomputeFromBase(Unit unit) {
    // try_emplace stores the stats on the first call for a unit and ignores the new reading on
    // later ones. The stored stats are unmodified because the callers change only the lists before
    // this point. Starting from them each time keeps modifiers from compounding and rounding
    // errors from piling up.
    const Stats& base = baseStats.try_emplace(unit, StatsOf(unit)).first->second;
    const auto modified = [&](std::string_view stat, int value) {
        const int result = RoundToInt(CombinedFactor(field.Mods(unit), stat) * static_cast<float>(value));
        // A positive stat is not rounded away to nothing: 1 * 0.3 rounds to 0 and becomes 1. A
        // base of 0 stays 0.
        return result == 0 && value > 0 ? 1 : result;
    };
    SetStats(unit, {.atk = modified("atk", base.atk),
                    .def = modified("def", base.def),
                    .spell = modified("spell", base.spell),
                    .spd = modified("spd", base.spd)});
}

void RevertAllBuffsAndDebuffs(Battlefield& field, const StatSources& sources) {
    for (AllyStatus* ally : field.battleAllies) {
        ally->activeBuffs.clear();
        ally->activeDebuffs.clear();
        // Rebuilt from the sources and not from the engine's saved stats. Enemies are left as they
        // are.
        ally->RecalculateFinalStats(sources);
    }
}

}  // namespace gorvane
