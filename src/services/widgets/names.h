#pragma once

#include "core/core.h"
#include "platform/ui/label.h"

namespace gorvane {

/// In English, the English name of the row with that id, or else of a row with that Japanese name.
/// Otherwise `fallbackJa`.
std::string LocalizeCharaName(const Core& core, int charaId, std::string_view fallbackJa);
/// Characters know their skills by the Japanese names; one that has no English name comes back as it is.
std::string LocalizeSkillName(const Core& core, std::string_view ja);
/// In the current language.
std::string SkillName(const Core& core, const SkillData& skill);

/// A character's name in the current language, safe to put into a label whatever the player called him.
std::string OfficerName(const Core& core, const AllyStatus& ally);
std::string OfficerName(const Core& core, const AllyData& row);

struct Shortening {
    std::string_view suffix;
    /// No white space is left before the suffix.
    bool trims;
    /// When not even the suffix fits: the whole name, or else nothing.
    bool keepsWholeWithoutRoom;
};

inline constexpr Shortening kWithDots{"...", true, false};
inline constexpr Shortening kWithEllipsis{"…", false, true};

/// `name` on one line if it fits the label's width, else its longest beginning that fits together with the suffix.
/// `name` is plain text, and what comes back is safe to put into the label.
std::string TruncateToFitSingleLine(const ui::Ref<ui::Label>& label, std::string_view name, Shortening rule);

}  // namespace gorvane
