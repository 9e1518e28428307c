/*
 * Writes a member's values as a column of text, and beside it a second column with the values he
 * would have in another item. Setup chooses the member and hides the comparison; Preview fills and
 * shows it again. Both columns come from the same line builder, so their rows match. The member is
 * kept by pointer, so he must stay where he is while shown.
 */
#include "menus/equipment/ally_equip_display.h"

#include "services/widgets/names.h"

namespace gorvane {
namespace {

/// One value to a line, in the order of the panel's captions, each as `tentative` has it compared with `now`.
std::string StatusLines(const AllyStatus& now, const AllyStatus& tentative, const ComparisonColors& colors) {
    using A = AllyStatus;
    // Takes a pointer to member, so one stat is read from both statuses and the two can't be mixed
    // up.
    const auto value = [&](int A::*stat) { return MakeColoredString(now.*stat, tentative.*stat, colors); };
    // Only the maximum is compared: 80 HP with a maximum going from 120 to 150 reads 80/150(+30).
    // The empty string leaves a blank line that keeps later values level with their captions.
    const std::array lines{
        fmt::format("{}/{}", now.currentHP, value(&A::current_maxHP)),
        fmt::format("{}/{}", now.currentMP, value(&A::current_maxMP)),
        value(&A::raw_power),
        value(&A::raw_mag),
        value(&A::raw_agi),
        std::string(),
        value(&A::atk),
        value(&A::spell),
        value(&A::def),
        value(&A::spd),
        value(&A::resist_fire),
        value(&A::resist_light),
        value(&A::resist_ice),
        value(&A::resist_holy),
    };
    return Join(lines, "\n");
}

}  // namespace

// Going from 120 to 135 gives 135(+15) in the gain colour, and from 120 to 112 gives 112(-8) in
// the loss colour.
std::string MakeColoredString(int currentValue, int tentativeValue, const ComparisonColors& colors) {
    // Widened before subtracting, since the difference of two ints may not fit in an int.
    const std::int64_t change = std::int64_t{tentativeValue} - currentValue;
    if (change == 0) return std::to_string(tentativeValue);
    return fmt::format("<color={}>{}({:+})</color>", change > 0 ? colors.gain : colors.loss, tentativeValue, change);
}

void AllyEquipDisplay::Setup(AllyStatus& ally) {
    currentAllyStatus = &ally;
    const std::string portrait = game.portraits.Load(ally.chara_img);
    Find<ui::Image>("portraitImage")->SetPicture(portrait.empty() ? Tuning<std::string>("noPortrait", "") : portrait);
    comparison->Hide();
    UpdateDisplay();
}

void AllyEquipDisplay::UpdateDisplay() {
    if (!currentAllyStatus) return;
    AllyStatus& ally = *currentAllyStatus;
    game.roster.Refresh(ally);
    Find<ui::Label>("nameText")->SetText(OfficerName(game, ally));
    // Compared with himself he shows no change, so this column stays free of colour.
    Find<ui::Label>("statusText")->SetText(StatusLines(ally, ally, colors));
}

void AllyEquipDisplay::Preview(EquipSlot slot, const InventoryRecord& item) {
    if (!currentAllyStatus) return log::Warning("現在のキャラステータスが見つかりません。");
    const AllyStatus& ally = *currentAllyStatus;
    log::Info("仮装備するアイテム: {} (inv_id: {})", item.displayName, item.inv_id);
    const AllyStatus tentative = TryOn(game, ally, slot, item.inv_id);
    log::Info("現在のATK: {}, 仮装備後のATK: {}", ally.atk, tentative.atk);

    const std::string text = StatusLines(ally, tentative, colors);
    log::Info("プレビュー更新: {}", text);
    Find<ui::Label>("AllySampleStatusText")->SetText(text);
    comparison->Show();
}

}  // namespace gorvane
