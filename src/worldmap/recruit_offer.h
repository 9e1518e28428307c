#pragma once

#include "services/widgets/yes_no_text.h"
#include "worldmap/map_context.h"
#include "worldmap/map_panel.h"

namespace gorvane {

/// An officer who was beaten in the last battle names his price.
class RecruitOffer : public MapPiece {
public:
    explicit RecruitOffer(MapContext& context) : MapPiece(context) {}

    bool IsPending() const { return data.pendingBushoCharaId != -1; }
    /// Uses the offer up, whatever the answer.
    Sequence<> Offer();

private:
    /// Does what was answered, and gives the lines that say so.
    std::string Settle(AllyData& officer, int level, bool accepted);

    MapPanel joinAllyPanel{game, Find("joinAllyPanel")};
    ui::Ref<ui::Image> joinAllyImage = Find<ui::Image>("joinAllyImage");
    ui::Ref<ui::Label> joinAllyText = Find<ui::Label>("joinAllyText");
    YesNoText choice{game, joinAllyText, kMapYesNo, {map.inputDeadzone}};
    Clip recruitBushoSEClip = Tuning<Clip>("recruitBushoSEClip", "");
};

}  // namespace gorvane
