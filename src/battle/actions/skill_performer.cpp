/*
 * Holds the steps shared by both sides' skills: each changes the field first, then refreshes the
 * panel, so that what is shown matches the new state. Hit and Heal return at once, while Strip and
 * the blink are awaited.
 */
#include "battle/actions/skill_performer.h"

#include "battle/rules/targets.h"

namespace gorvane {
namespace {

constexpr float kBlinkStepSeconds = 0.1f;

struct Element {
    std::string_view word;
    std::string_view effectTemplate;
    std::string_view sound;
};
constexpr std::array<Element, 5> kElements{{
    {"fire", "FireEffect", "FireSkillSE"},
    {"ice", "IceEffect", "IceSkillSE"},
    {"light", "LightEffect", "LightSkillSE"},
    {"holy", "HolyEffect", "HolySkillSE"},
    {"none", "NoneEffect", "NoneSkillSE"},
}};

// An attribute outside the table gets no effect name and the general skill sound, whereas "none"
// is an entry with an effect of its own.
Element ElementOf(const SkillData& skill) {
    const auto* const found = std::ranges::find(kElements, skill.skill_att, &Element::word);
    return found != kElements.end() ? *found : Element{"", "", "AllySkillSE"};
}

}  // namespace

void SkillPerformer::Hit(Unit target, int damage, const SkillData& skill) {
    // The log shows what the field reports as taken, which need not equal the damage passed in.
    const int taken = field.Hurt(target, damage);
    battleLog.LogSecondLine(
        Line(HasEffect(skill) ? "Battle_SkillDamageWithDebuff" : "Battle_SkillDamage", NameOf(target), taken));
    panels.Refresh(target);
    if (HasEffect(skill)) ApplyTokens(target, ModType::Debuff, skill);

    const Element element = ElementOf(skill);
    panels.Of(target).SpawnEffect(element.effectTemplate, slashEffectDuration);
    music.PlaySE(Sound(element.sound));
}

int SkillPerformer::Heal(Unit target, int amount, const SkillData& skill) {
    const int gain = field.Heal(target, amount);
    panels.Refresh(target);
    if (HasEffect(skill)) ApplyTokens(target, ModType::Buff, skill);
    return gain;
}

void SkillPerformer::ApplyTokens(Unit target, ModType type, const SkillData& skill) {
    for (const std::string& token : EffectTokens(skill)) modifiers.Apply(target, type, token);
    panels.Refresh(target);
}

Sequence<> SkillPerformer::Strip(Side side, ModType type, const SkillData& skill) {
    const auto holdsAny = [&](Unit unit) { return !ModsOf(field.Mods(unit), type).empty(); };
    Units targets;
    if (AimsAtAll(skill)) {
        // Includes the fallen, so their modifiers go too; the blink below is kept for the living.
        targets = field.Everyone(side);
    } else if (const std::optional<Unit> target = PickPreferring(field, side, holdsAny, random)) {
        targets = {*target};
    }

    for (const Unit target : targets) modifiers.RemoveAll(target, type);
    panels.RefreshAll(side);
    for (const Unit target : targets) {
        // Losing buffs shows the dispel cue; losing debuffs is good news and shows the healing
        // one.
        if (field.IsLiving(target)) co_await BlinkFrameAndPlaySE(target, type == ModType::Buff ? kDispelCue : kHealCue);
    }
}

Sequence<> SkillPerformer::BlinkFrameAndPlaySE(Unit target, Cue cue) {
    music.PlaySE(Sound(cue.sound));
    co_await panels.Of(target).BlinkFrame(cue.color, ScaledSeconds(data, kBlinkStepSeconds));
}

}  // namespace gorvane
