#pragma once

#include <deque>

#include "battle/display/info_displays.h"
#include "battle/rules/battlefield.h"

namespace gorvane {

/// The two rows of panels, one for each unit of the battlefield.
class BattlePanels : public Presenter {
public:
    BattlePanels(Game& owner, ui::Ref<> sceneRoot, const Battlefield& battlefield)
        : Presenter(owner, std::move(sceneRoot)), field(battlefield) {}

    /// Once both sides have been mustered.
    void Setup();
    /// Keeps the allies' HP and MP texts current.
    void Update();

    InfoDisplay& Of(Unit unit);
    /// Its HP gauge and its icons.
    void Refresh(Unit unit);
    void RefreshAll(Side side);
    /// As he is now: fallen or standing.
    void RefreshPortrait(Unit unit) { Of(unit).SetDeadAppearance(!field.IsLiving(unit)); }

    void HighlightActor(Unit actor);
    void ClearAllHighlights();
    /// Marks these as the targets being chosen, and nobody else of that side.
    void HighlightTargets(Side side, const Units& targets);

private:
    const Battlefield& field;
    std::deque<AllyInfoDisplay> allies;
    std::deque<EnemyInfoDisplay> enemies;
};

}  // namespace gorvane
