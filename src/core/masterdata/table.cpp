/*
 * Turns a CSV file of the data folder into rows that can be read by position or by column name.
 * `ReadTable` takes the first record as the header and makes a `TableRow` of each later record
 * that is not blank, all sharing one header object. The row's readers then convert cells: the
 * strict ones throw `DataError`, the lenient ones log and give a fallback. Line numbers are
 * carried along so that messages point at the place in the file.
 */
#include "core/masterdata/table.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

#include "core/masterdata/data_files.h"
#include "platform/base/file_system.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace gorvane {

// Shared by the table's rows and kept alive by them after `ReadTable` returns. `missing` is
// mutable because rows hold the header as const.
struct TableHeader {
    std::string file;
    bool quoted = false;
    std::vector<std::string> names;
    std::map<std::string, int, std::less<>> positions;
    /// The columns asked for that the header lacks, each logged once.
    mutable std::set<std::string, std::less<>> missing;
};

namespace {

std::shared_ptr<const TableHeader> ParseHeader(std::string_view file, std::string_view line,
                                               const TableFormat& format) {
    auto header = std::make_shared<TableHeader>();
    header->file = file;
    header->quoted = format.cells.quotes != CsvQuotes::Plain;
    for (std::string& name : SplitCsv(format.trimLines ? Trim(line) : line, format.cells)) {
        if (format.header == HeaderRule::WithoutBlanks && IsBlank(name)) continue;
        if (format.header == HeaderRule::Cleaned) name = std::string(Trim(UnquoteCsvField(name)));
        // The count before the name is added is its index. With blanks left out, "a,,b" puts `b`
        // at position 1, and a name given twice points at its last column.
        header->positions[name] = Count(header->names);
        header->names.push_back(std::move(name));
    }
    return header;
}

std::vector<std::string> ReadRecords(const DataFiles& files, const std::string& path, const TableFormat& format) {
    try {
        std::vector<std::string> lines = files.SafeReadAllLines(path);
        if (format.cellsSpanLines) return AssembleCsvRecords(lines);
        return lines;
    } catch (const IoError& error) {
        // Callers thus have one type to catch for a file that cannot be used.
        throw DataError(fmt::format("{} cannot be read: {}", path, error.what()));
    }
}

/// Empty cells past the last column, as a comma at the end of a row gives, are harmless.
bool HasExtraCells(const TableRow& row, int mostCells) {
    if (mostCells <= 0 || row.CellCount() <= mostCells) return false;
    // The check above guarantees that there are cells past the bound, as `subspan` needs. With a
    // bound of 3, "a,b,c," passes and "a,b,c,d" is reported.
    const auto extra = std::span(row.Cells()).subspan(mostCells);
    return !std::ranges::all_of(extra, [](std::string_view cell) { return IsBlank(cell); });
}

void WarnOfExtraCells(const TableRow& row, int mostCells) {
    log::Warning("{}, line {}: {} cells where the table has {} columns; {}", row.File(), row.Line(), row.CellCount(),
                 mostCells,
                 row.TakesQuotes() ? "a text that holds a comma must be in double quotes"
                                   : "a text in this table cannot hold a comma");
}

/// A quote never closed takes in the rest of the file, and the empty line after its last newline is none of it.
void WarnOfUnclosedQuote(std::string_view file, int line, std::string_view record) {
    // Three newlines with one of them at the end give 2: the record took in two lines after its
    // own.
    const auto taken = std::ranges::count(record, '\n') - (record.ends_with('\n') ? 1 : 0);
    log::Warning("{}, line {}: a double quote is never closed, so {}", file, line,
                 taken == 0   ? std::string("the rest of the line was read as one cell")
                 : taken == 1 ? std::string("the line after it was read into this row")
                              : fmt::format("the {} lines after it were read into this row", taken));
}

}  // namespace

TableRow::TableRow(std::shared_ptr<const TableHeader> tableHeader, int lineNumber, std::vector<std::string> rowCells)
    : header(std::move(tableHeader)), line(lineNumber), cells(std::move(rowCells)) {}

int TableRow::ColumnCount() const {
    return Count(header->names);
}

const std::string& TableRow::File() const {
    return header->file;
}

bool TableRow::TakesQuotes() const {
    return header->quoted;
}

std::string_view TableRow::At(int position) const {
    // A position outside the row reads as an empty cell, so short rows need no check by the
    // caller. The view points into this row and must not outlive it.
    return position >= 0 && position < CellCount() ? std::string_view(cells[position]) : std::string_view();
}

int TableRow::StrictInt(int position) const {
    if (const auto value = ParseInt(At(position))) return *value;
    Reject(position, "is not an integer");
}

float TableRow::StrictFloat(int position) const {
    if (const auto value = ParseFloat(At(position))) return *value;
    Reject(position, "is not a number");
}

int TableRow::LenientInt(int position, int fallback) const {
    if (const auto value = ParseInt(At(position))) return *value;
    log::Warning("{} is not an integer and is read as {}", Describe(position), fallback);
    return fallback;
}

void TableRow::Reject(int position, std::string_view reason) const {
    // `extraCells` is above 0 only when `ReadTable` found cells past the bound, a likely reason
    // why a text sits where a number belongs.
    const std::string split = extraCells > 0
                                  ? fmt::format("; the row has {} too many, as if a comma had split one of its cells",
                                                extraCells == 1 ? "a cell" : fmt::format("{} cells", extraCells))
                                  : "";
    throw DataError(fmt::format("{} {}{}", Describe(position), reason, split));
}

std::string TableRow::Describe(int position) const {
    const std::string name = position < ColumnCount() ? fmt::format(" ({})", header->names[position]) : "";
    return fmt::format("{}, line {}, column {}{}: \"{}\"", header->file, line, position + 1, name, At(position));
}

std::optional<int> TableRow::Position(std::string_view column) const {
    if (const auto found = header->positions.find(column); found != header->positions.end()) return found->second;
    // `emplace` succeeds only the first time, and the set is shared by the rows, so a thousand
    // rows give one warning.
    if (header->missing.emplace(column).second) log::Warning("{} has no column \"{}\"", header->file, column);
    return std::nullopt;
}

std::string_view TableRow::Named(std::string_view column) const {
    const auto position = Position(column);
    return position ? At(*position) : std::string_view();
}

std::string TableRow::Text(std::string_view column) const {
    if (!header->quoted) return std::string(Named(column));
    // Trimming comes after unquoting, so blanks just inside the quotes go too.
    return std::string(Trim(UnquoteCsvField(Named(column))));
}

int TableRow::Int(std::string_view column, int fallback) const {
    const auto position = Position(column);
    return position ? LenientInt(*position, fallback) : fallback;
}

void IdWatch::Note(const TableRow& row, std::string_view id) {
    const auto [first, isNew] = firstLines.emplace(id, row.Line());
    if (!isNew) {
        log::Warning("{}, line {}: the {} {} is there twice, first on line {}", row.File(), row.Line(), column, id,
                     first->second);
    }
}

std::optional<std::vector<TableRow>> ReadTable(const DataFiles& files, std::string_view name,
                                               const TableFormat& format) {
    const std::string path = files.PathOf(name);
    if (!files.DataFileExists(path)) return std::nullopt;

    std::vector<TableRow> rows;
    std::shared_ptr<const TableHeader> header;
    int line = 1;
    for (const std::string& record : ReadRecords(files, path, format)) {
        const int linesJoined = static_cast<int>(std::ranges::count(record, '\n'));
        // A quote within a quoted cell is written twice, so a record whose quotes are all closed
        // has an even number.
        const bool unclosed = format.cells.quotes != CsvQuotes::Plain && std::ranges::count(record, '"') % 2 != 0;
        if (unclosed) WarnOfUnclosedQuote(name, line, record);
        if (!header) {
            header = ParseHeader(name, record, format);
        } else if (!IsBlank(record)) {
            TableRow& row =
                rows.emplace_back(header, line, SplitCsv(format.trimLines ? Trim(record) : record, format.cells));
            const int mostCells = format.mostCells == kHeaderWidth ? row.ColumnCount() : format.mostCells;
            // An unclosed quote has been reported already and can explain a wrong cell count by
            // itself, so no comma is blamed.
            if (!unclosed && HasExtraCells(row, mostCells)) {
                WarnOfExtraCells(row, mostCells);
                row.extraCells = row.CellCount() - mostCells;
            }
        }
        line += 1 + linesJoined;
    }
    return rows;
}

std::vector<TableRow> ReadRequiredTable(const DataFiles& files, std::string_view name, const TableFormat& format) {
    auto rows = ReadTable(files, name, format);
    if (!rows) {
        log::Error("{} not found: {}", name, files.PathOf(name));
        return {};
    }
    if (rows->empty()) log::Warning("{} has no rows: {}", name, files.PathOf(name));
    // `*rows` is not a local variable's name, so without the move the rows would be copied.
    return std::move(*rows);
}

}  // namespace gorvane
