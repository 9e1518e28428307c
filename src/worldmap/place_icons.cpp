/*
 * Puts one icon on the map for each place of the country and keeps it in step with the game. The
 * nodes are built once, in the constructor; afterwards only their visibility, state and name
 * change. `RefreshIcons` has to be called after a conquest, a visit or the reveal, because nothing
 * here watches `GameData` for them.
 */
#include "worldmap/place_icons.h"

#include "core/state/ids.h"
#include "worldmap/rules/conquest.h"

namespace gorvane {
namespace {

bool IsFinalCastle(const Place& place) {
    return place.kind == PlaceKind::Castle && place.id == kFinalCastleId;
}

// The result picks the layout that `parent->Add` is asked for, so these words have to match the
// layout's names, with the suffix added.
std::string KindName(const Place& place) {
    switch (place.kind) {
        case PlaceKind::Castle: return IsFinalCastle(place) ? "FinalCastle" : "Castle";
        case PlaceKind::Town: return "Town";
        case PlaceKind::Landmark: return "Landmark";
        case PlaceKind::Dungeon: return "Dungeon";
    }
    return {};
}

}  // namespace

PlaceIcons::PlaceIcons(Game& owner, const ui::Ref<ui::Camera>& camera) : Presenter(owner, camera) {
    const ui::Ref<> parent = Find("places");
    const auto suffix = Tuning<std::string>("iconSuffix", "");
    const std::vector<Place>& places = game.Country().places;
    // From the north, so that the nearer of two neighbours is drawn in front.
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        const std::string kind = KindName(*place) + suffix;
        const ui::Ref<> node = parent->Add(kind);
        // Kind and id together name the node: with no suffix, castle 12 becomes "Castle12".
        node->SetName(kind + std::to_string(place->id));
        camera->Put(node, place->cell.Centre());
        icons.push_back({*place, node});
    }
    // Needs the finished list, so it follows the loop; a change of language then rewrites the
    // names on the same nodes.
    WriteNames();
    OnLanguageChanged([this] { WriteNames(); });
}

void PlaceIcons::RefreshIcons() {
    for (const auto& [place, node] : icons) {
        // Comes before the general castle test, which the final castle would also pass: it is
        // hidden or shown, and gets no "own" state. Towns and dungeons are left as they were
        // built.
        if (IsFinalCastle(place)) {
            node->SetShown(data.specialDungeonRevealed);
        } else if (place.kind == PlaceKind::Castle) {
            node->SetState(OwnsCastle(data, place.id) ? "own" : "");
        } else if (place.kind == PlaceKind::Landmark) {
            node->SetShown(!data.visitedMeishoIds.contains(place.id));
        }
    }
}

// A hidden icon does not count, so a landmark already visited or an unrevealed castle does not
// light the halo.
bool PlaceIcons::IsShownAt(Cell cell) const {
    return std::ranges::any_of(icons,
                               [&](const Icon& icon) { return icon.place.cell == cell && icon.node->IsShown(); });
}

void PlaceIcons::WriteNames() {
    for (const auto& [place, node] : icons) node->TryFind<ui::Label>("placeName")->SetText(NameOf(place));
}

std::string PlaceIcons::NameOf(const Place& place) const {
    const GameLanguage language = game.localization.Current();
    switch (place.kind) {
        case PlaceKind::Castle: return game.strategyData.GetShiroDisplayName(place.id, language);
        case PlaceKind::Town: return game.strategyData.GetTownDisplayName(place.id, language);
        case PlaceKind::Landmark: {
            // A landmark's text begins with its name, on a line of its own.
            const std::string text = game.strategyData.GetShiroDisplayName(place.shiroRefId, language);
            // Looks for a backslash followed by an n, as written in the data, not for a real line
            // break. `Falls\nA tall one` gives "Falls"; without the mark, `find` returns `npos`
            // and the whole text is kept.
            return text.substr(0, text.find("\\n"));
        }
        case PlaceKind::Dungeon: {
            const DungeonData* dungeon = game.masterData.FindDungeon(place.id);
            // An unknown dungeon gets an empty name, and its icon stays.
            return dungeon ? game.localization.Pick(dungeon->dungeon_name, dungeon->dungeon_name_en) : "";
        }
    }
    return {};
}

}  // namespace gorvane
