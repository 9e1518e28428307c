#include "campaign/rules/hero_name.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/base/unicode.h"

namespace gorvane {
namespace {

constexpr int kNameWidthMax = 12;
constexpr char32_t kLastOfBasicPlane = 0xFFFF;

constexpr std::pair<char32_t, char32_t> kFullWidthRanges[] = {
    {0x1100, 0x115F}, {0x2E80, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
    {0xFE10, 0xFE19}, {0xFE30, 0xFE6F}, {0xFF01, 0xFF60}, {0xFFE0, 0xFFE6},
};

}  // namespace

bool IsFullWidthChar(char32_t c) {
    return std::ranges::any_of(kFullWidthRanges,
                               [c](const auto& range) { return c >= range.first && c <= range.second; });
}

std::string ClampNameToWidthRules(std::string_view text) {
    std::u32string kept;
    int width = 0;
    for (const char32_t c : unicode::Decode(text)) {
        width += IsFullWidthChar(c) ? 2 : 1;
        if (width > kNameWidthMax) break;
        kept += c;
    }
    return unicode::Encode(kept);
}

std::string SanitizePlayerName(std::string_view text) {
    std::u32string characters = unicode::Decode(unicode::Nfkc(text));
    // Characters meant to show as nothing, such as the joiners and selectors that an emoji leaves behind, would be
    // drawn as boxes, or give a name that nobody can see.
    std::erase_if(characters, [](char32_t c) {
        return unicode::IsControl(c) || c > kLastOfBasicPlane || unicode::IsDefaultIgnorable(c);
    });
    // Spaces that stood beside a dropped character, or where the name was cut, would show in every text he is named in.
    const std::string encoded = unicode::Encode(characters);
    return std::string(Trim(ClampNameToWidthRules(Trim(encoded))));
}

}  // namespace gorvane
