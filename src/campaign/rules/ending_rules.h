#pragma once

#include <string>

#include "campaign/rules/ending_script.h"
#include "core/core.h"

namespace gorvane {

/// A slide's text as markup, in the current language, with the hero, his two successors and a surviving daimyo
/// named in it. The survivor is drawn anew on every call.
std::string SlideText(Core& core, const Slide& slide);

/// Stores what outlives a finished campaign: the playthrough count, the cleared daimyo, the items to carry over and
/// the created hero's freedom.
void RecordProgress(Core& core);

}  // namespace gorvane
