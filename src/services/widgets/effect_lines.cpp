/*
 * Ends the unbreakable span before each separator and starts a new one after it, so lines wrap
 * only there.
 */
#include "services/widgets/effect_lines.h"

#include <fmt/format.h>

#include "platform/base/text.h"

namespace gorvane {

std::string WithEntriesUnbroken(std::string effects) {
    for (const std::string_view separator : {", ", "、"}) {
        effects = ReplaceAll(effects, separator, fmt::format("</nobr>{}<nobr>", separator));
    }
    return "<nobr>" + effects + "</nobr>";
}

}  // namespace gorvane
