/*
 * Runs the town menu: the constructor fills in the place name and the collection figures, and Run
 * then loops over the rows until one other than the inn is chosen. The inn plays out within the
 * scene and returns to the menu, while other rows write what the next scene needs into the shared
 * hand-over or save data and then load it. As the cursor moves, the scene behind its row is
 * announced to the engine ahead of time.
 */
#include "town/menu/town_manager.h"

#include <cmath>

#include "core/state/collections.h"
#include "town/message_wait.h"

namespace gorvane {
namespace {

/// What the labels of each of `kCollections` are named after.
constexpr std::array<std::string_view, kCollections.size()> kCollectionNames{"ranged", "spear", "cavalry", "other"};

/// One decimal, a share exactly halfway between two tenths going up: 6.25 gives "6.3%".
std::string PerCent(float share) {
    // 0.0625 becomes 6.25, then 62.5, which std::round takes away from zero to 63, shown as 6.3.
    const double tenths = std::round(static_cast<double>(share * 100) * 10);
    return fmt::format("{:.1f}%", tenths / 10);
}

}  // namespace

TownManager::TownManager(Game& owner, ui::Ref<> sceneRoot) : Screen(owner, std::move(sceneRoot)) {
    log::Info("[TownManager] UI 初期化完了");
    UpdateWeaponTypeCollectionUI();
    UpdatePlaceNameText();
    OnLanguageChanged([this] { UpdatePlaceNameText(); });
    // The request is cleared as it is read, so the overlays appear for one visit. A layout may
    // lack either image.
    if (std::exchange(data.showTownOverlayRequest, false)) {
        for (const char* overlay : {"townOverlayImage1", "townOverlayImage2"}) {
            if (const ui::Ref<> image = root->TryFind(overlay)) image->Show();
        }
    }
}

Sequence<> TownManager::Run() {
    // The flag is cleared at once, so the inn runs unasked a single time, before the menu opens.
    if (std::exchange(data.shouldAutoRunInn, false)) co_await InnFunction();
    Row row = Row::Inn;
    while ((row = co_await ChooseRow()) == Row::Inn) co_await InnFunction();
    // Waits for the press that chose the row to end, so that it does not carry over into the next
    // scene.
    co_await input.SubmitReleased();
    Visit(row);
}

Sequence<TownManager::Row> TownManager::ChooseRow() {
    rows->SetPointerEnabled(true);
    ForeseeRow();
    const bool submitted = co_await cursor.Choose([this](CursorEvent event) {
        if (event == CursorEvent::Moved) ForeseeRow();
    });
    rows->SetPointerEnabled(false);
    // Cancel is turned into a choice of Exit, so Run needs no separate case for it.
    if (!submitted) cursor.MoveTo(static_cast<int>(Row::Exit));
    // A click has a sound of its own.
    if (!submitted || input.SubmitPressedThisFrame()) music.PlayEnterSE();
    // The cursor's index is taken as a Row, so the order of the enum has to match the order of the
    // rows in the layout.
    co_return static_cast<Row>(cursor.Index());
}

Sequence<> TownManager::InnFunction() {
    co_await input.SubmitReleased();
    music.StopBGM();
    music.PlaySystemSE(innSEClip);
    co_await fader.FadeOut();
    // Done between the two fades, while the screen is dark.
    for (AllyStatus& ally : game.roster.allyStatusList) ally.RestoreFully();
    co_await fader.FadeIn();

    // The mark that asks for a press waits with the message, which no press closes before its time.
    innNextMark->Hide();
    innTextPanel->Show();
    // Counted in real time. A press during this wait does not close the message, as
    // MessageDismissed is not asked until afterwards.
    co_await RealSeconds(innMessageMinDisplay);
    innNextMark->Show();
    co_await MessageDismissed(input);
    innTextPanel->Hide();
    music.ResumeBGM();
    // A stick dismisses the message at a slight lean, and the rest of that push is not for the menu.
    co_await input.EverythingReleased(PlayerInputFacade::kAtRest);
    cursor.LockAxes();
}

std::string_view TownManager::SceneBehind(Row row) {
    switch (row) {
        case Row::Inn: return "";
        case Row::Naisei: return "Naisei";
        case Row::Bar: return "Bar";
        case Row::Forge: return "Forge";
        case Row::BushoList: return "BushoList";
        case Row::Training: return "Training";
        case Row::Tutorial: return "Tutorial";
        case Row::Exit: return "MainMap";
        case Row::Equip: return "Menu2";
    }
    return "";
}

void TownManager::ForeseeRow() const {
    const std::string_view scene = SceneBehind(static_cast<Row>(cursor.Index()));
    // The inn has no scene behind it and gives an empty name, which must not reach Foresee.
    if (!scene.empty()) game.engine.scenes.Foresee(scene);
}

// The hand-over has to be written before LoadScene. Rows under `default` need nothing set here.
void TownManager::Visit(Row row) {
    HandOver& handOver = game.handOver;
    switch (row) {
        case Row::BushoList:
        case Row::Training: handOver.bushoList.ReturnTo = "Town"; break;
        case Row::Tutorial: handOver.tutorial.ReturnTo = "Town"; break;
        case Row::Exit: data.townVisitFromTown = false; break;
        case Row::Equip:
            handOver.menu2.ReturnTo = "Town";
            data.selectedAllyID = data.mainCharaId;
            break;
        default: break;
    }
    if (row != Row::Inn) LoadScene(SceneBehind(row));
}

void TownManager::UpdatePlaceNameText() {
    const GameLanguage language = game.localization.Current();
    const StrategyTables& places = game.strategyData;
    // The same flag picks the table and the id: a town by currentTownID, or else a castle by
    // selectedShiroId. Visit clears it on Exit.
    const std::string name = data.townVisitFromTown ? places.GetTownDisplayName(data.currentTownID, language)
                                                    : places.GetShiroDisplayName(data.selectedShiroId, language);
    Find<ui::Label>("placeNameText")->SetText(name);
}

void TownManager::UpdateWeaponTypeCollectionUI() {
    // Companions met since the last count raise everyone's maximum MP now, before the inn fills it.
    game.roster.RecountCollections();
    // The index ties a collection to its name in kCollectionNames, so both must keep the same
    // order: "spear" leads to "spearBushoText" and "spearBonusText". The bonus is read through a
    // member pointer, after the recount above has refreshed it.
    for (std::size_t i = 0; i < kCollections.size(); ++i) {
        const Collection& collection = kCollections[i];
        const auto recruited = std::ranges::count_if(game.masterData.allyDataList, [&](const AllyData& row) {
            return row.nakama_flag == 1 && row.weapon_type == collection.weaponType;
        });
        const std::string name(kCollectionNames[i]);
        Find<ui::Label>(name + "BushoText")->SetText(fmt::format("{} / {}", recruited, collection.officers));
        Find<ui::Label>(name + "BonusText")->SetText(PerCent(data.*collection.bonus));
    }
}

}  // namespace gorvane
