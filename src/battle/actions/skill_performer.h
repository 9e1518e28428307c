#pragma once

#include "battle/battle_presenter.h"
#include "battle/rules/modifiers.h"

namespace gorvane {

/// How a panel shows what a skill did to its unit: the colour of its blink, and a sound.
struct Cue {
    ui::Color color;
    std::string_view sound;
};
inline constexpr Cue kHealCue{{0, 1, 1, 1}, "AllyHealSE"};
inline constexpr Cue kBuffCue{{0, 1, 0, 1}, "AllyBuffSE"};
inline constexpr Cue kDebuffCue{{0.7f, 0.5f, 0.9f, 1}, "EnemyDebuffSE"};
inline constexpr Cue kDispelCue{{1, 235 / 255.0f, 4 / 255.0f, 1}, "EnemyDebuffSE"};

/// The steps that the skills of both sides are made of.
class SkillPerformer : public BattlePresenter {
public:
    SkillPerformer(Battle& shared, ModifierEngine& engine) : BattlePresenter(shared), modifiers(engine) {}

protected:
    ~SkillPerformer() = default;

    /// With its line, its element's effect and sound, and its debuffs.
    void Hit(Unit target, int damage, const SkillData& skill);
    /// With its buffs. Answers the HP gained.
    int Heal(Unit target, int amount, const SkillData& skill);
    void ApplyTokens(Unit target, ModType type, const SkillData& skill);
    /// A dispel or a cleanse. One aimed at a single unit finds its own, among those who have something to lose.
    Sequence<> Strip(Side side, ModType type, const SkillData& skill);
    Sequence<> BlinkFrameAndPlaySE(Unit target, Cue cue);

private:
    ModifierEngine& modifiers;
};

}  // namespace gorvane
