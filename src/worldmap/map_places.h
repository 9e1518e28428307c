#pragma once

#include "services/widgets/yes_no_text.h"
#include "worldmap/map_context.h"
#include "worldmap/map_panel.h"

namespace gorvane {

/// What castles, towns, landmarks and dungeons do when the hero steps on them.
class MapPlaces : public MapPiece {
public:
    explicit MapPlaces(MapContext& context) : MapPiece(context) {}

    /// False for a landmark already seen, whose cell is like any other.
    Sequence<bool> Enter(const Place& place);

    /// The landmarks' panel, which the shogunate's rewards use too. `image` is a file name of Images/EventMap/.
    Sequence<> ShowMeishoPanel(std::string image, std::string text);

private:
    Sequence<> EnterCastle(const Place& castle);
    void VisitOwnCastle(const Place& castle);
    Sequence<> RefuseAttack();
    Sequence<> PromptAttack(int shiroId);
    std::string AttackPrompt(int shiroId) const;
    void StartFinalBattle();

    void EnterTown(int townId);
    void LoadTown(bool fromTownTile);
    void EnterDungeon(int dungeonId);
    void LoadDungeon();
    Sequence<> VisitLandmark(const Place& landmark);

    MapPanel attackCastlePanel{game, Find("attackCastlePanel")};
    ui::Ref<ui::Label> attackText = Find<ui::Label>("attackText");
    YesNoText attackChoice{game, Find<ui::Label>("yesNoText"), kMapYesNo, {map.inputDeadzone}};
    MapPanel cantAttackPanel{game, Find("cantAttackPanel")};
    StoryPanel meishoPanel{game, Find("meishoPanel"), "meishoImage", "meishoText"};

    Clip dungeonEnterSEClip = Tuning<Clip>("dungeonEnterSEClip", "");
    Clip meishoSEClip = Tuning("meishoSEClip", Tuning<Clip>("additionalMessageSEClip", ""));
};

/// A castle's name in the current language, or the text of `fallbackKey` when it has none.
std::string CastleName(const Core& core, int shiroId, std::string_view fallbackKey);

}  // namespace gorvane
