#pragma once

#include "battle/rules/battle_enemy.h"
#include "services/screen.h"

namespace gorvane {

/// What the panels of both sides have in common. A panel only displays.
class InfoDisplay : public Presenter {
public:
    InfoDisplay(Game& owner, const ui::Ref<>& slot)
        : Presenter(owner, slot->Find("card")), stand(slot->Find("stand")) {}

    /// The button that a click on this panel lands on.
    ui::Ref<> Card() const { return root; }
    void SetHP(int now, int max) { SetGauge(hpNowImage, now, max); }
    void UpdateBuffIcons(const IStatusWithMods& status);
    /// The portrait of one who has fallen is hidden, and only its shade is left in the frame.
    void SetDeadAppearance(bool fallen);
    void SetFrameVisibility(bool visible);
    /// Plays an effect template over the portrait, for a while or else to the end of its animation.
    void SpawnEffect(std::string_view effectTemplate, std::optional<float> seconds = {});
    /// Flashes the frame twice in that colour.
    Sequence<> BlinkFrame(ui::Color color, float stepSeconds);

protected:
    ~InfoDisplay() = default;

    static void SetGauge(const ui::Ref<ui::Image>& gauge, int now, int max);

    ui::Ref<ui::Image> portraitImage = Find<ui::Image>("portraitImage");
    ui::Ref<ui::Label> nameText = Find<ui::Label>("nameText");
    Sequences sequences{game.engine.scheduler};

private:
    /// Around the card, whose own state belongs to the cursor and the pointer.
    ui::Ref<> stand;
    ui::Ref<ui::Image> shadeImage = Find<ui::Image>("shadeImage");
    ui::Ref<ui::Image> frameRect = Find<ui::Image>("FrameRect");
    ui::Ref<ui::Image> hpNowImage = Find<ui::Image>("hpNowImage");
    ui::Ref<> buffIconPanel = Find("BuffIconPanel");
    ui::Ref<> effects = Find("effects");
};

class AllyInfoDisplay : public InfoDisplay {
public:
    AllyInfoDisplay(Game& owner, const ui::Ref<>& slot, const AllyStatus& shownAlly);

    void UpdateHPMPText();
    /// The frame of a skill's target, which is not that of the ally whose turn it is.
    void SetSkillTarget(bool targeted) { skillSelectFrame->SetShown(targeted); }

private:
    const AllyStatus& ally;
    ui::Ref<> hpRow = Find("hpRow");
    ui::Ref<ui::Label> hpText = Find<ui::Label>("hpText");
    ui::Ref<ui::Label> mpText = Find<ui::Label>("mpText");
    ui::Ref<ui::Image> mpNowImage = Find<ui::Image>("mpNowImage");
    ui::Ref<> skillSelectFrame = Find("SkillSelectFrame");
    float lowHPShare = Tuning("lowHPShare", 0.0f);
};

class EnemyInfoDisplay : public InfoDisplay {
public:
    EnemyInfoDisplay(Game& owner, const ui::Ref<>& slot, const BattleEnemy& enemy);

private:
    void UpdateWeaponIcon(int weaponType);
    void ShowPortrait(const BattleEnemy& enemy);
};

}  // namespace gorvane
