/*
 * Draws the panel of a single unit: portrait, name, gauges, buff icons, frame and passing effects.
 * The base class holds what both sides share and is told what to show. An ally panel keeps a
 * reference to its status and rereads it on each text update, whereas an enemy panel takes name,
 * level, weapon and portrait once, at construction. Timed effects and changing portraits run as
 * coroutines in the panel's own sequences.
 */
#include "battle/display/info_displays.h"

#include "battle/rules/modifiers.h"
#include "platform/ui/flipbook.h"
#include "services/widgets/names.h"

namespace gorvane {
namespace {

constexpr float BUFF_THRESHOLD = 1.1f;
constexpr float DEBUFF_THRESHOLD = 0.9f;
constexpr int kBlinks = 2;
constexpr float kEffectLingerSeconds = 0.1f;
constexpr float kPortraitCycleSeconds = 1;

/// Each stat the battle raises or lowers, with the tuning names of its two icons, spelt out so that a search finds
/// them.
struct BuffSprites {
    std::string_view stat;
    std::string_view raised;
    std::string_view lowered;
};
// Sized by kModifiableStats: if that list grows without a new row here, the last entry is left
// with empty names.
constexpr std::array<BuffSprites, kModifiableStats.size()> kBuffSprites{{
    {"atk", "atkBuffSprite", "atkDebuffSprite"},
    {"spell", "spellBuffSprite", "spellDebuffSprite"},
    {"def", "defBuffSprite", "defDebuffSprite"},
    {"spd", "spdBuffSprite", "spdDebuffSprite"},
}};

/// The tuning names of the weapon icons, of weapon types 1 to 4, spelt out so that a search finds them.
constexpr std::array<std::string_view, 4> kWeaponTypeSprites{"weaponTypeSprite1", "weaponTypeSprite2",
                                                             "weaponTypeSprite3", "weaponTypeSprite4"};

// Only an enemy flagged isBusho is looked up among the officers; one missing from the table is not
// a ronin.
bool IsRonin(const BattleEnemy& enemy, const MasterTables& tables) {
    const AllyData* officer = enemy.isBusho ? tables.FindAlly(enemy.enemy_id) : nullptr;
    return officer && officer->shikanID == 0;
}

Sequence<> DestroyAfter(ui::Ref<> node, float seconds) {
    co_await Seconds(seconds);
    node->Destroy();
}

// Loops without end and needs at least one picture. The list is taken by value because the
// coroutine outlives the caller's copy. Three pictures show as 0, 1, 2, 0, one second each.
Sequence<> PlayPortraitSequence(ui::Ref<ui::Image> image, std::vector<std::string> pictures) {
    for (int i = 0;; i = Wrap(i + 1, Count(pictures))) {
        image->SetPicture(pictures[i]);
        co_await Seconds(kPortraitCycleSeconds);
    }
}

}  // namespace

void InfoDisplay::SetGauge(const ui::Ref<ui::Image>& gauge, int now, int max) {
    // The maximum is raised to at least 1 to avoid dividing by zero, and the share is clamped: 30
    // of 120 fills 0.25, and -5 of 120 fills nothing.
    gauge->SetFill(Clamp01(static_cast<float>(now) / static_cast<float>(std::max(max, 1))));
}

void InfoDisplay::UpdateBuffIcons(const IStatusWithMods& status) {
    buffIconPanel->Clear();
    for (const BuffSprites& sprites : kBuffSprites) {
        const float factor = CombinedFactor(status, sprites.stat);
        // Small changes get no icon: a combined factor of 1.05 is skipped, 1.2 shows the raised
        // icon and 0.8 the lowered one.
        if (factor > DEBUFF_THRESHOLD && factor < BUFF_THRESHOLD) continue;
        const std::string_view sprite = factor > 1 ? sprites.raised : sprites.lowered;
        buffIconPanel->Add<ui::Image>("BuffIcon")->SetPicture(buffIconPanel->Tuning<std::string>(sprite, ""));
    }
}

void InfoDisplay::SetDeadAppearance(bool fallen) {
    portraitImage->SetShown(!fallen);
    // The shade borrows whichever picture the portrait has at this moment, and is emptied again
    // for a unit that stands.
    shadeImage->SetPicture(fallen ? portraitImage->PictureName() : "");
    stand->SetState(fallen ? "fallen" : "");
}

void InfoDisplay::SetFrameVisibility(bool visible) {
    frameRect->SetShown(visible);
    root->SetLit(visible);
}

void InfoDisplay::SpawnEffect(std::string_view effectTemplate, std::optional<float> seconds) {
    if (effectTemplate.empty()) return;
    const auto effect = effects->Add<ui::Flipbook>(effectTemplate);
    // Without a given time, the effect stays for its own duration plus a short linger. Each has
    // its own coroutine, so effects may overlap.
    sequences.Start(DestroyAfter(effect, seconds.value_or(effect->Duration() + kEffectLingerSeconds)));
}

// Four steps, shown on the even ones: at 0.1 seconds a step, the blinking lasts 0.4 seconds.
// Colour and visibility are put back afterwards, so a frame that was highlighted before stays so.
Sequence<> InfoDisplay::BlinkFrame(ui::Color color, float stepSeconds) {
    const ui::Color usualColor = frameRect->GetColor();
    const bool wasShown = frameRect->IsShown();
    frameRect->SetColor(color);
    for (int step = 0; step < 2 * kBlinks; ++step) {
        frameRect->SetShown(step % 2 == 0);
        co_await Seconds(stepSeconds);
    }
    frameRect->SetColor(usualColor);
    frameRect->SetShown(wasShown);
}

AllyInfoDisplay::AllyInfoDisplay(Game& owner, const ui::Ref<>& slot, const AllyStatus& shownAlly)
    : InfoDisplay(owner, slot), ally(shownAlly) {
    portraitImage->TrySetPicture(game.portraits.Load(ally.chara_img));
    nameText->SetText(OfficerName(game, ally));
    UpdateHPMPText();
}

void AllyInfoDisplay::UpdateHPMPText() {
    hpText->SetText(fmt::format("HP: {}/{}", ally.currentHP, ally.current_maxHP));
    mpText->SetText(fmt::format("MP: {}/{}", ally.currentMP, ally.current_maxMP));
    SetGauge(mpNowImage, ally.currentMP, ally.current_maxMP);
    // The bound counts as low: with a share of 0.25 and a maximum of 200, 50 HP is low and 51 is
    // not. Under the fallback share of 0, a positive HP never is.
    const bool low = static_cast<float>(ally.currentHP) <= lowHPShare * static_cast<float>(ally.current_maxHP);
    hpRow->SetState(low ? "low" : "");
}

EnemyInfoDisplay::EnemyInfoDisplay(Game& owner, const ui::Ref<>& slot, const BattleEnemy& enemy)
    : InfoDisplay(owner, slot) {
    nameText->SetText(Format(Tuning<std::string>("nameFormat", "{0}  Lv{1}"), Literal(enemy.enemyName), enemy.level));
    Find("Heart")->SetShown(IsRonin(enemy, game.masterData));
    UpdateWeaponIcon(enemy.weapon_type);
    ShowPortrait(enemy);
}

void EnemyInfoDisplay::UpdateWeaponIcon(int weaponType) {
    // Types 1 to 4 map to entries 0 to 3. Any other type, or one without a tuned picture, hides
    // the icon.
    const bool known = weaponType >= 1 && weaponType <= static_cast<int>(kWeaponTypeSprites.size());
    const auto picture = known ? Tuning<std::string>(kWeaponTypeSprites[weaponType - 1], "") : std::string();
    const auto icon = Find<ui::Image>("weaponIcon");
    icon->SetPicture(picture);
    icon->SetShown(!picture.empty());
}

// One image name may list several pictures joined by "&", so "a&b" gives two. Those that fail to
// load are logged and left out. Each success is set at once, so a single picture needs no further
// step, and the cycle starts only when there are at least two.
void EnemyInfoDisplay::ShowPortrait(const BattleEnemy& enemy) {
    std::vector<std::string> pictures;
    for (const std::string_view key : Split(FileStem(enemy.image), "&")) {
        std::string picture = fmt::format("Images/{}/{}", enemy.isBusho ? "Ally" : "Enemy", key);
        if (portraitImage->TrySetPicture(picture)) {
            pictures.push_back(std::move(picture));
        } else {
            log::Warning("Enemy画像が見つかりません: Images/Enemy/{}", key);
        }
    }
    if (pictures.size() > 1) sequences.Start(PlayPortraitSequence(portraitImage, std::move(pictures)));
}

}  // namespace gorvane
