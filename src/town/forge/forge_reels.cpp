/*
 * Builds lists of localized names and flickers through them at random before settling on the names
 * it was given. The lists are filled on construction and again when the language changes; CoReel
 * then runs Spin on one reel after another, with a pause between them. The result is decided by
 * the caller, and the random names are for show.
 */
#include "town/forge/forge_reels.h"

#include <set>

namespace gorvane {
namespace {

constexpr float kPauseAfterLastReel = 0.2f;

}  // namespace

ForgeReels::ForgeReels(Game& owner, ui::Ref<> panel) : Presenter(owner, std::move(panel)) {
    Hide();
    InitializeReelNameLists();
    OnLanguageChanged([this] { InitializeReelNameLists(); });
}

void ForgeReels::InitializeReelNameLists() {
    const MasterTables& tables = game.masterData;
    const auto add = [this](Reel& reel, std::string_view ja, std::string_view en) {
        reel.fillers.push_back(game.localization.Pick(ja, en, Fallback::JapaneseOnly));
    };
    // This runs again on a language change, and without clearing the names of both languages would
    // mix.
    for (Reel* reel : {&quality, &prefix, &base}) reel->fillers.clear();

    for (const QualityData& row : tables.qualityDataList) {
        if (row.quality_level > 0) add(quality, row.quarity_name, row.quarity_name_en);
    }
    for (const PrefixData& row : tables.prefixDataList) {
        if (row.prefix_id > 0) add(prefix, row.prefix_name, row.prefix_name_en);
    }
    // A set, so that an id in both the normal and the rare list gives one filler and is not drawn
    // twice as often.
    std::set<std::string_view> itemIds(tables.forgeNormalItemIds.begin(), tables.forgeNormalItemIds.end());
    itemIds.insert(tables.forgeRareItemIds.begin(), tables.forgeRareItemIds.end());
    for (const std::string_view itemId : itemIds) {
        if (const ItemData* row = tables.FindItem(itemId)) add(base, row->name, row->name_en);
    }
}

// With the default timings three spins take about 2.6 seconds (3 x 0.7, 2 x 0.15 and 0.2), and a
// reforge, with two, about 1.9.
Sequence<> ForgeReels::CoReel(ItemNameParts names, bool spinBase) {
    root->Show();
    quality.label->SetText(Tr("forge.reel.quality_label"));
    prefix.label->SetText(Tr("forge.reel.prefix_label"));
    base.label->SetText(Tr("forge.reel.base_label"));

    co_await Spin(quality, names.quality);
    co_await Seconds(reelStopInterval);
    co_await Spin(prefix, names.prefix);
    co_await Seconds(reelStopInterval);
    if (spinBase) {
        co_await Spin(base, names.base);
    } else {
        base.label->SetText(names.base);
    }
    co_await Seconds(kPauseAfterLastReel);
}

Sequence<> ForgeReels::Spin(const Reel& reel, std::string result) {
    const ui::Ref<> window = reel.label->Parent();
    window->SetLit(true);
    float spun = 0;
    while (spun < reelSpinDuration) {
        // The dashes stand in when the table gave no names, since there is nothing to pick from.
        reel.label->SetText(reel.fillers.empty() ? "---" : game.random.Pick(reel.fillers));
        spun += clock.Delta();
        co_await NextFrame();
    }
    window->SetLit(false);
    reel.label->SetText(result);
    if (reelStopSE.empty()) {
        music.PlaySelectOrEnterSE();
    } else {
        music.PlaySystemSE(reelStopSE);
    }
}

}  // namespace gorvane
