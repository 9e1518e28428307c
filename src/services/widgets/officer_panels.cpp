#include "services/widgets/officer_panels.h"

#include "services/widgets/names.h"

namespace gorvane {
namespace {

std::string Highlighted(std::string_view text) {
    return fmt::format("<color=#5FDFFF>{}</color>", text);
}

}  // namespace

std::array<std::string_view, 6> SkillSlots(const AllyStatus& ally) {
    return {ally.skill_a, ally.skill_b, ally.skill_c, ally.skill_d, ally.skill_e, ally.skill_f};
}

OfficerStatusPanel::OfficerStatusPanel(Game& owner, ui::Ref<> panel, StatusStyle statusStyle)
    : Presenter(owner, std::move(panel)), style(statusStyle) {
    Write();
    OnLanguageChanged([this] { Write(); });
}

void OfficerStatusPanel::Show(const AllyStatus* ally, std::optional<int> litSkill) {
    shown = ally ? std::optional(*ally) : std::nullopt;
    litSlot = litSkill;
    Write();

    const std::string picture = ally ? game.portraits.Load(ally->chara_img) : "";
    Find<ui::Image>("BarCharacterImage")->SetPicture(picture);
    if (!ally || !picture.empty()) return;
    if (style == StatusStyle::Bar) log::Warning("キャラクター画像の読み込みに失敗しました: {}", ally->chara_img);
    if (style == StatusStyle::Roster) log::Warning("[BushoList] 画像読み込み失敗: {}", ally->chara_img);
}

void OfficerStatusPanel::Write() {
    Find<ui::Label>("statusName")->SetText(shown ? OfficerName(game, *shown) : "");
    Find<ui::Label>("statusFigures")->SetText(shown ? Figures() : "");
    Find<ui::Label>("statusSkills")->SetText(shown ? Skills() : "");
}

std::string OfficerStatusPanel::Figures() const {
    const AllyStatus& ally = *shown;
    std::vector<std::string> lines;
    const auto add = [&](std::string_view key, const auto& value) {
        lines.push_back(fmt::format("{} {}", Tr(key), value));
    };
    const auto addStat = [&](std::string_view key, int initial, int raw) {
        if (style == StatusStyle::Candidate) return add(key, initial);
        add(key, raw > initial ? Highlighted(std::to_string(raw)) : std::to_string(raw));
    };

    add("Label_Lv", ally.current_level);
    if (style == StatusStyle::Candidate) {
        add("Label_HP", fmt::format("{}/{}", ally.currentHP, ally.current_maxHP));
    } else {
        add("Label_HP", ally.current_maxHP);
        add("Label_MP", ally.current_maxMP);
    }
    addStat("Label_STR", ally.GetInitialPower(), ally.raw_power);
    addStat("Label_INT", ally.GetInitialMag(), ally.raw_mag);
    addStat("Label_AGI", ally.GetInitialAgi(), ally.raw_agi);
    return Join(lines, "\n");
}

std::string OfficerStatusPanel::Skills() const {
    const auto slots = SkillSlots(*shown);
    std::vector<std::string> lines;
    for (int slot = 0; slot < Count(slots); ++slot) {
        std::string name = LocalizeSkillName(game, Trim(slots[slot]));
        if (name.empty() && style == StatusStyle::Roster) continue;
        if (name.empty() && style == StatusStyle::Candidate) name = "-";
        if (slot == litSlot) name = Highlighted(name);
        lines.push_back(fmt::format("{}{} {}", slot + 1, style == StatusStyle::Roster ? '.' : ':', name));
    }
    return Join(lines, "\n");
}

RetsudenPanel::RetsudenPanel(Game& owner, ui::Ref<> panel) : Presenter(owner, std::move(panel)) {
    Hide();
    OnLanguageChanged([this] {
        if (root->IsShown()) Show(shownId);
    });
}

void RetsudenPanel::Show(int charaId) {
    shownId = charaId;
    const AllyData* row = game.masterData.FindAlly(charaId);
    root->SetShown(row != nullptr);
    if (!row) return;
    Find<ui::Label>("RetsudenNameKanji")->SetText(Literal(row->chara_name));
    Find<ui::Label>("RetsudenNameYomi")->SetText(Literal(IsEnglish() ? row->chara_name_en : row->chara_name_kana));
    Find<ui::Label>("RetsudenText")->SetText(Literal(WithLineBreaks(IsEnglish() ? row->retsuden_en : row->retsuden)));
}

}  // namespace gorvane
