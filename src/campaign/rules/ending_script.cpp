/*
 * Reads a CSV script into endings with sorted slides, and offers the helpers that turn a raw cell
 * into text or a resource path. The text is split into lines and joined again into records, since
 * a quoted cell can hold line breaks; each record then becomes a slide of the ending that its
 * first cell names. Slides keep their text uncleaned, so whoever shows one must clean it.
 */
#include "campaign/rules/ending_script.h"

#include <algorithm>
#include <span>

#include "core/masterdata/csv.h"
#include "core/masterdata/data_files.h"
#include "platform/base/file_system.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

using Cells = std::vector<std::string>;

// The first four columns are found by position, whatever the header calls them. The fifth is read
// as the time when no header names that column.
enum Column : std::size_t { kId, kOrder, kImage, kText, kUnnamedSeconds };

/// The two columns that are found by name; past the end of any row when absent.
struct NamedColumns {
    std::size_t textEn = std::string::npos;
    std::size_t seconds = std::string::npos;
};

/// What the first row tells when it names the columns.
struct Header {
    NamedColumns named;
    std::size_t mostCells = kUnnamedSeconds + 1;
};

bool NamesColumns(std::string_view row) {
    return ToLower(row).find("ending_id") != std::string::npos;
}

Header ReadHeader(std::string_view row) {
    const Cells header = SplitCsv(row);
    return {{ColumnOf(header, "text_en"), ColumnOf(header, "auto_next_seconds")}, header.size()};
}

/// The lines of the file that a record spans.
int LinesOf(std::string_view record) {
    return 1 + static_cast<int>(std::ranges::count(record, '\n'));
}

/// An order or a time that is not a number is read as before, and logged with its line.
Slide ReadSlide(const Cells& cells, const NamedColumns& named, int position, std::string_view file, int line) {
    // The lambda covers cells that may be absent. Order, image and text are indexed directly, so
    // the caller must pass more than `kText` cells.
    const auto at = [&](std::size_t column) { return column < cells.size() ? cells[column] : std::string(); };
    const std::optional<int> order = ParseInt(cells[kOrder]);
    if (!order) {
        log::Warning("{}, line {}: the order \"{}\" is not an integer, so the slide is placed by its line in the file",
                     file, line, cells[kOrder]);
    }
    // The fifth cell also stands in when the row ends before the named column. It may hold
    // something else, so text there that is not a number brings no warning, and the slide waits
    // for a key.
    const std::string seconds = at(named.seconds < cells.size() ? named.seconds : kUnnamedSeconds);
    const std::optional<float> wait = ParseFloat(seconds);
    // A row may end before a time it does not need.
    if (!wait && named.seconds < cells.size() && !IsBlank(seconds)) {
        log::Warning("{}, line {}: the auto_next_seconds \"{}\" is not a number, so the slide waits for a key", file,
                     line, seconds);
    }
    return {.order = order.value_or(position),
            .imagePath = std::string(Trim(cells[kImage])),
            .text = cells[kText],
            .textEn = at(named.textEn),
            .autoNextSeconds = wait.value_or(0)};
}

auto HasId(std::string_view id) {
    return [id = Trim(id)](const Ending& ending) { return EqualsIgnoringCase(ending.id, id); };
}

// The reference is good until another ending is added, as growth can move the vector; the parser
// uses it at once.
Ending& FindOrAdd(std::vector<Ending>& endings, std::string_view id) {
    const auto found = std::ranges::find_if(endings, HasId(id));
    return found != endings.end() ? *found : endings.emplace_back(Ending{std::string(Trim(id)), {}});
}

}  // namespace

const Ending* EndingScript::Find(std::string_view id) const {
    const auto found = std::ranges::find_if(endings, HasId(id));
    return found == endings.end() ? nullptr : &*found;
}

EndingScript ParseEndingScript(std::string_view text, std::string_view file) {
    const std::string normalized = NormalizeCsvText(text);
    const std::vector<std::string_view> lines = Split(normalized, "\n");
    const std::vector<std::string> records = AssembleCsvRecords(Cells(lines.begin(), lines.end()));
    std::span<const std::string> rows(records);

    Header header;
    int line = 1;
    if (!rows.empty() && NamesColumns(rows.front())) {
        header = ReadHeader(rows.front());
        line += LinesOf(rows.front());
        rows = rows.subspan(1);
    }

    EndingScript script;
    for (int i = 0; i < Count(rows); line += LinesOf(rows[i]), ++i) {
        const Cells cells = SplitCsv(rows[i]);
        // A spreadsheet writes a row it holds no slide on as its commas alone.
        if (std::ranges::all_of(cells, [](std::string_view cell) { return IsBlank(cell); })) continue;
        if (cells.size() > header.mostCells) {
            log::Warning(
                "{}, line {}: {} cells where the script has {} columns; a text that holds a comma must be in "
                "double quotes",
                file, line, cells.size(), header.mostCells);
        }
        // A row of three cells or fewer has no text, so it adds neither a slide nor an ending.
        if (cells.size() > kText)
            FindOrAdd(script.endings, cells[kId]).slides.push_back(ReadSlide(cells, header.named, i + 1, file, line));
    }
    for (Ending& ending : script.endings) std::ranges::stable_sort(ending.slides, {}, &Slide::order);
    return script;
}

EndingScript LoadEndingScript(const DataFiles& files, std::string_view streamingCsvPath) {
    std::string_view name = Trim(streamingCsvPath);
    // "/data/end.csv" is looked up as "data/end.csv". In a name of slashes alone the search finds
    // nothing, and `min` keeps the cut within the name.
    name.remove_prefix(std::min(name.find_first_not_of("/\\"), name.size()));
    const std::string path = files.PathOf(name);
    try {
        return ParseEndingScript(Join(files.SafeReadAllLines(path), "\n"), name);
    } catch (const IoError& error) {
        log::Error("CSV読込に失敗：{}\n{}", path, error.what());
        return {};
    }
}

std::string CleanCsvCell(std::string_view cell) {
    return WithLineBreaks(UnquoteCsvField(cell));
}

std::string BuildResourcePath(std::string_view cell, std::string_view resourcesBasePath) {
    const std::string_view trimmed = Trim(cell);
    // Without a dot, `rfind` gives `npos` and the whole name is kept. The base is not added twice:
    // with base "Endings", both "dawn.png" and "Endings/dawn.png" give "Endings/dawn".
    const std::string name(trimmed.substr(0, trimmed.rfind('.')));
    const std::string prefix = resourcesBasePath.empty() ? "" : std::string(resourcesBasePath) + "/";
    return name.starts_with(prefix) ? name : prefix + name;
}

}  // namespace gorvane
