/*
 * Loads the two event tables from CSV into plain structs, in file order, and looks campaign events
 * up by id. Each table has its own loader, so a missing file empties that table and leaves the
 * other intact. A campaign row without an integer id is dropped with a warning, whereas a field
 * row of sufficient length is kept whatever its cells hold, and its switch decides whether it can
 * happen.
 */
#include "worldmap/rules/event_tables.h"

#include "core/masterdata/data_files.h"
#include "core/masterdata/find_row.h"
#include "core/masterdata/table.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

constexpr std::string_view kEventFile = "event_master.csv";
constexpr std::string_view kFieldEventFile = "fieldevent_master.csv";
// The English text, which comes last in both tables, may be left out.
constexpr int kEventCells = 6;
// These counts are also the minimum: a shorter row is skipped without a message. The readers are
// given one cell more as the maximum, for the English text.
constexpr int kFieldEventCells = 8;

std::string UnquoteKeepDoubleQuotes(std::string_view cell) {
    cell = Trim(cell);
    // The size test keeps a lone quote mark from counting as both the opening and the closing one.
    // Doubled quotes inside stay doubled: "a ""b"" c" becomes a ""b"" c.
    if (cell.size() > 1 && cell.front() == '"' && cell.back() == '"') cell = cell.substr(1, cell.size() - 2);
    return std::string(Trim(cell));
}

std::vector<EventData> LoadEvents(const DataFiles& files) {
    const auto rows =
        ReadTable(files, kEventFile, {.cells = {.quotes = CsvQuotes::KeepDoubled}, .mostCells = kEventCells + 1});
    if (!rows) {
        log::Warning("[EventManager] CSV が見つかりません: {}", files.PathOf(kEventFile));
        return {};
    }
    std::vector<EventData> events;
    for (const TableRow& row : *rows) {
        if (row.CellCount() < kEventCells) continue;
        const auto cell = [&](int position) { return UnquoteKeepDoubleQuotes(row.At(position)); };
        const std::optional<int> id = ParseInt(cell(0));
        if (!id) {
            log::Warning("[EventManager] {}, line {}: the id \"{}\" is not an integer", kEventFile, row.Line(),
                         cell(0));
            continue;
        }
        // The fields follow the struct, not the file. Counted from 0, the type and the effect are
        // in columns 4 and 5, and the English text comes after them in column 6.
        events.push_back({.id = *id,
                          .name = cell(1),
                          .image = cell(2),
                          .text = WithLineBreaks(cell(3)),
                          .text_en = WithLineBreaks(cell(6)),
                          .eventType = cell(4),
                          .effectExpr = cell(5)});
    }
    log::Info("[EventManager] event_master 読込: {} 件", events.size());
    return events;
}

/// A switch that says neither yes nor no, such as a full-width １, is read as no, so that the event never happens,
/// and logged with its place.
bool Enabled(const TableRow& row) {
    // Case and surrounding blanks do not matter, so " Yes " switches the event on.
    const std::string word = ToLower(Trim(row.At(1)));
    const bool yes = word == "1" || word == "true" || word == "yes" || word == "y";
    if (!yes && word != "0" && word != "false" && word != "no" && word != "n") {
        log::Warning("{}, line {}, column 2 (enabled): \"{}\" is neither 1 nor 0, so the event never happens",
                     row.File(), row.Line(), row.At(1));
    }
    return yes;
}

std::vector<FieldEventRow> LoadFieldEvents(const DataFiles& files) {
    const auto rows =
        ReadTable(files, kFieldEventFile, {.cells = {}, .trimLines = true, .mostCells = kFieldEventCells + 1});
    if (!rows) {
        log::Warning("[FieldEvent] fieldevent_master.csv not found: {}", files.PathOf(kFieldEventFile));
        return {};
    }
    std::vector<FieldEventRow> events;
    for (const TableRow& row : *rows) {
        if (row.CellCount() < kFieldEventCells) continue;
        // A row that is switched off is still loaded; `DrawFieldEvent` is what leaves it out.
        events.push_back({.id = row.LenientInt(0),
                          .enabled = Enabled(row),
                          .weight = row.LenientInt(2),
                          .condition = UnquoteCsvField(row.At(3)),
                          .type = std::string(Trim(row.At(4))),
                          .arg = UnquoteCsvField(row.At(5)),
                          .image = std::string(Trim(row.At(6))),
                          .text_ja = UnquoteCsvField(row.At(7)),
                          .text_en = UnquoteCsvField(row.At(8))});
    }
    log::Info("[FieldEvent] Loaded master: count={}", events.size());
    return events;
}

}  // namespace

// Null when no event has that id. The pointer leads into `eventList`, so it holds only as long as
// that list is not changed.
const EventData* EventTables::FindEvent(int id) const {
    return FindRow(eventList, &EventData::id, id);
}

EventTables LoadEventTables(const DataFiles& files) {
    return {LoadEvents(files), LoadFieldEvents(files)};
}

}  // namespace gorvane
