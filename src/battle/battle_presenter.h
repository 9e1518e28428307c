#pragma once

#include "battle/display/battle_log.h"
#include "battle/display/battle_panels.h"
#include "battle/rules/battle_tuning.h"
#include "battle/rules/orders.h"

namespace gorvane {

/// What the pieces of one battle share. `BattleManager` owns it.
struct Battle {
    Battle(Game& owner, const ui::Ref<>& sceneRoot);

    Game& game;
    const ui::Ref<> root;
    const BattleTuning tuning;
    /// Where on the map it began.
    const MapPosition encounterPosition;
    Battlefield field;
    Orders orders;
    BattlePanels panels{game, root, field};
    BattleLog battleLog{game, root};
};

/// The base of a piece that has one duty in a battle.
class BattlePresenter : public Presenter {
public:
    explicit BattlePresenter(Battle& shared) : Presenter(shared.game, shared.root), battle(shared) {}

protected:
    /// The usual pause after a line or a deed.
    static constexpr float kBeatSeconds = 0.5f;

    ~BattlePresenter() = default;

    Wait WaitScaled(float seconds) const { return Seconds(ScaledSeconds(data, seconds)); }
    /// The sound that the scene's tuning gives that name.
    Clip Sound(std::string_view name) const { return Tuning<Clip>(name, ""); }

    template <class... Values>
    std::string Line(std::string_view key, const Values&... values) const {
        return Format(Tr(key), values...);
    }
    /// As the log writes it, in its side's colour.
    std::string NameOf(Unit unit) const;
    std::string NameOf(const AllyStatus& ally) const;
    std::string NameOf(const SkillData& skill) const;
    /// Says so under the first line, and takes his portrait away.
    void AnnounceIfDefeated(Unit unit);
    /// However the battle ends, the party leaves its buffs and debuffs behind.
    void DropModifiers();

    Battle& battle;
    const BattleTuning& tuning = battle.tuning;
    /// How long the effect of a blow or of a skill's element plays over its target's panel.
    const float slashEffectDuration = Tuning("slashEffectDuration", 0.3f);
    Battlefield& field = battle.field;
    Orders& orders = battle.orders;
    BattlePanels& panels = battle.panels;
    BattleLog& battleLog = battle.battleLog;
    Random& random = game.random;
};

}  // namespace gorvane
