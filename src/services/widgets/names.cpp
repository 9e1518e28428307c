/*
 * Chooses names for the current language and shortens text to the width of a label. An English
 * name is looked up by id or by the Japanese text, and the given name comes back when neither
 * finds one. The officer and shortening functions pass names through Literal for use in a label,
 * while the others return them as plain text.
 */
#include "services/widgets/names.h"

#include "platform/base/text.h"
#include "platform/base/unicode.h"

namespace gorvane {
namespace {

// A row without an English name is passed over, so a later row with the same Japanese name can
// still answer. An empty name comes back empty, even if a row has an empty Japanese name.
template <class Row>
std::string EnglishFor(std::string_view name, const std::vector<Row>& rows, std::string Row::*ja,
                       std::string Row::*en) {
    const auto found =
        std::ranges::find_if(rows, [&](const Row& row) { return row.*ja == name && !(row.*en).empty(); });
    return name.empty() || found == rows.end() ? std::string(name) : (*found).*en;
}

}  // namespace

std::string LocalizeCharaName(const Core& core, int charaId, std::string_view fallbackJa) {
    if (!core.localization.IsEnglish()) return std::string(fallbackJa);
    const AllyData* row = core.masterData.FindAlly(charaId);
    // A row that lacks an English name does not end the search; the Japanese name is tried next.
    if (row && !row->chara_name_en.empty()) return row->chara_name_en;
    return EnglishFor(fallbackJa, core.masterData.allyDataList, &AllyData::chara_name, &AllyData::chara_name_en);
}

std::string LocalizeSkillName(const Core& core, std::string_view ja) {
    if (!core.localization.IsEnglish()) return std::string(ja);
    return EnglishFor(ja, core.masterData.skillDataList, &SkillData::skill_name, &SkillData::skill_name_en);
}

std::string SkillName(const Core& core, const SkillData& skill) {
    return core.localization.Pick(skill.skill_name, skill.skill_name_en);
}

std::string OfficerName(const Core& core, const AllyStatus& ally) {
    return Literal(LocalizeCharaName(core, ally.chara_id, ally.chara_name));
}

std::string OfficerName(const Core& core, const AllyData& row) {
    return Literal(LocalizeCharaName(core, row.chara_id, row.chara_name));
}

std::string TruncateToFitSingleLine(const ui::Ref<ui::Label>& label, std::string_view name, Shortening rule) {
    const float width = label->Size().x;
    const auto fits = [&](std::string_view text) { return label->PreferredWidth(text) <= width; };
    const std::string line = ReplaceAll(ReplaceAll(name, "\r", ""), "\n", " ");
    // Measured after Literal, since that is the form the label receives.
    std::string whole = Literal(line);
    if (fits(whole)) return whole;
    if (!fits(rule.suffix)) return rule.keepsWholeWithoutRoom ? whole : "";

    // Cutting by decoded characters keeps a cut from falling inside a UTF-8 sequence.
    const std::u32string characters = unicode::Decode(line);
    // With `trims`, cutting "ab cd" at 3 steps back over the space and gives "ab...".
    const auto cutAt = [&](std::size_t length) {
        while (rule.trims && length > 0 && unicode::IsWhiteSpace(characters[length - 1])) --length;
        return Literal(unicode::Encode(characters.substr(0, length))).append(rule.suffix);
    };
    // Halves the range between a length that fits and one that does not. Length 0 is the suffix
    // alone, which was found to fit. With ten characters and room for six, the middles are 5, 7
    // and 6, and the search stops at 6 and 7.
    std::size_t fitting = 0;
    std::size_t tooLong = characters.size();
    while (fitting + 1 < tooLong) {
        const std::size_t middle = (fitting + tooLong) / 2;
        (fits(cutAt(middle)) ? fitting : tooLong) = middle;
    }
    return cutAt(fitting);
}

}  // namespace gorvane
