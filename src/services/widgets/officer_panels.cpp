/*
 * Fills a status panel and a biography panel from an officer's data, and writes them again when
 * the language changes. The status panel keeps a copy of the officer, so such a rewrite shows him
 * as he was at the last call to show him; the biography panel keeps an id and looks the row up
 * again. A style fixed at construction decides which figures, marks and skill rows the status
 * panel gives.
 */
#include "services/widgets/officer_panels.h"

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "services/widgets/names.h"

namespace gorvane {
namespace {

// The text goes in as it is, so it must hold no markup of its own; the caller passes digits.
std::string Highlighted(std::string_view text) {
    return fmt::format("<color=#5FDFFF>{}</color>", text);
}

}  // namespace

// The views refer to the fields of `ally`, so they last no longer than it does.
std::array<std::string_view, 6> SkillSlots(const AllyStatus& ally) {
    return {ally.skill_a, ally.skill_b, ally.skill_c, ally.skill_d, ally.skill_e, ally.skill_f};
}

OfficerStatusPanel::OfficerStatusPanel(Game& owner, ui::Ref<> panel, StatusStyle statusStyle)
    : Presenter(owner, std::move(panel)), style(statusStyle) {
    // Nobody is shown yet, so this sets the blank state and no more.
    Write();
    OnLanguageChanged([this] { Write(); });
}

void OfficerStatusPanel::Show(const AllyStatus* ally, std::optional<int> litSkill) {
    // A copy, because the language may change after the caller's object has gone.
    shown = ally ? std::optional(*ally) : std::nullopt;
    litSlot = litSkill;
    Write();

    // The portrait does not depend on the language, so it is set here and not in Write.
    const std::string picture = ally ? game.portraits.Load(ally->chara_img) : "";
    Find<ui::Image>("BarCharacterImage")->SetPicture(picture);
    // Past this line there is an officer whose portrait gave no picture. A Candidate panel says
    // nothing about that.
    if (!ally || !picture.empty()) return;
    if (style == StatusStyle::Bar) log::Warning("キャラクター画像の読み込みに失敗しました: {}", ally->chara_img);
    if (style == StatusStyle::Roster) log::Warning("[BushoList] 画像読み込み失敗: {}", ally->chara_img);
}

void OfficerStatusPanel::Write() {
    root->SetState(shown ? "" : "blank");
    if (!shown) return;
    Find<ui::Label>("statusName")->SetText(OfficerName(game, *shown));
    WriteFigures(*shown);
    WriteStrength("statusPower", shown->GetInitialPower(), shown->raw_power);
    WriteStrength("statusMag", shown->GetInitialMag(), shown->raw_mag);
    WriteStrength("statusAgi", shown->GetInitialAgi(), shown->raw_agi);
    WriteSkills(*shown);
}

void OfficerStatusPanel::WriteFigures(const AllyStatus& ally) {
    const bool isCandidate = style == StatusStyle::Candidate;
    const std::string fullHP = std::to_string(ally.current_maxHP);
    Find<ui::Label>("statusLevel/figure")->SetText(std::to_string(ally.current_level));
    // With 30 of 50 HP a candidate reads "30/50", the other styles "50".
    Find<ui::Label>("statusHP/figure")->SetText(isCandidate ? fmt::format("{}/{}", ally.currentHP, fullHP) : fullHP);
    Find<ui::Label>("statusMP/figure")->SetText(std::to_string(ally.current_maxMP));
    Find("statusMP")->SetShown(!isCandidate);
}

// With own 60, raw 75 and a full strength of 100, "raised" fills to 0.75 and "own" to 0.6, and the
// figure is coloured. With raw 50 both fill to 0.5 and the figure stays plain. A candidate's value
// is `own` itself, so it is not coloured.
void OfficerStatusPanel::WriteStrength(std::string_view row, int own, int raw) {
    const int value = style == StatusStyle::Candidate ? own : raw;
    const std::string digits = std::to_string(value);
    const ui::Ref<> node = Find(row);
    node->Find<ui::Label>("figure")->SetText(value > own ? Highlighted(digits) : digits);
    node->Find<ui::Image>("raised")->SetFill(static_cast<float>(value) / fullStrength);
    node->Find<ui::Image>("own")->SetFill(static_cast<float>(std::min(own, value)) / fullStrength);
}

void OfficerStatusPanel::WriteSkills(const AllyStatus& ally) {
    const auto slots = SkillSlots(ally);
    const ui::Ref<> rows = Find("statusSkills");
    rows->Resize(Count(slots), "StatusSkill");
    for (int slot = 0; slot < Count(slots); ++slot) {
        // Trimmed first, so a slot that holds just white space counts as not learned.
        std::string name = LocalizeSkillName(game, Trim(slots[slot]));
        const ui::Ref<> row = rows->Child(slot);
        row->SetShown(!name.empty() || style != StatusStyle::Roster);
        row->SetState(name.empty() ? "unlearned" : "");
        if (slot == litSlot) row->SetLit(true);
        // The dash goes in after the state has been set; earlier, it would make the row count as
        // learned.
        if (name.empty() && style == StatusStyle::Candidate) name = "-";
        const char mark = style == StatusStyle::Roster ? '.' : ':';
        row->Find<ui::Label>("skill")->SetText(fmt::format("{}{} {}", slot + 1, mark, name));
    }
}

RetsudenPanel::RetsudenPanel(Game& owner, ui::Ref<> panel) : Presenter(owner, std::move(panel)) {
    Hide();
    OnLanguageChanged([this] {
        // Show would bring a hidden panel back onto the screen, so a hidden one is left alone.
        if (root->IsShown()) Show(shownId);
    });
}

void RetsudenPanel::Show(int charaId) {
    // Kept even when the table has no such officer: the panel is hidden then, and a change of
    // language passes it by.
    shownId = charaId;
    const AllyData* row = game.masterData.FindAlly(charaId);
    root->SetShown(row != nullptr);
    if (!row) return;
    Find<ui::Label>("RetsudenNameKanji")->SetText(Literal(row->chara_name));
    // In English the English name takes the place of the reading, while the line above it stays
    // Japanese.
    Find<ui::Label>("RetsudenNameYomi")->SetText(Literal(IsEnglish() ? row->chara_name_en : row->chara_name_kana));
    Find<ui::Label>("RetsudenText")->SetText(Literal(WithLineBreaks(IsEnglish() ? row->retsuden_en : row->retsuden)));
}

}  // namespace gorvane
