#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvane {

class DataFiles;

/// One row of the ending script. Its cells are as written; `CleanCsvCell` and `BuildResourcePath` interpret them.
struct Slide {
    int order = 0;
    std::string imagePath;
    std::string text;
    std::string textEn;
    /// Above 0, the next slide comes by itself this long after the text is complete; else it waits for a key.
    float autoNextSeconds = 0;
};

struct Ending {
    std::string id;
    /// In playing order. Those of equal `order` keep the order of the file.
    std::vector<Slide> slides;
};

/// Every ending of the game, in the order the file first names them.
struct EndingScript {
    std::vector<Ending> endings;

    /// Ignoring case and surrounding blanks; null when there is none.
    const Ending* Find(std::string_view id) const;
};

EndingScript ParseEndingScript(std::string_view text, std::string_view file = "the ending script");
/// A file that cannot be read is logged and has no endings.
EndingScript LoadEndingScript(const DataFiles& files, std::string_view streamingCsvPath);

std::string CleanCsvCell(std::string_view cell);
/// "dawn.png" gives "<base>/dawn".
std::string BuildResourcePath(std::string_view cell, std::string_view resourcesBasePath);

}  // namespace gorvane
