#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/masterdata/csv.h"

namespace gorvane {

class DataFiles;
struct TableHeader;

/// A table that cannot be used. The message names the file and, for a bad cell, its line, column and value.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How the first line gives the columns their names.
enum class HeaderRule {
    AsSplit,
    Cleaned,        ///< Each name is trimmed and unquoted.
    WithoutBlanks,  ///< Blank names take up no position.
};

struct TableFormat {
    CsvRules cells;
    HeaderRule header = HeaderRule::AsSplit;
    bool trimLines = false;
    bool cellsSpanLines = false;
    /// A row with more cells is logged, as a comma has split one of its texts in two: 0 sets no bound.
    int mostCells = 0;
};

/// As many cells as the header has names.
inline constexpr int kHeaderWidth = -1;

/// Trimmed lines, split at every comma.
inline constexpr TableFormat kPlainTable{.cells = {.quotes = CsvQuotes::Plain}, .trimLines = true};
/// As `kPlainTable`, with rows of at most that many cells.
constexpr TableFormat PlainTableOfWidth(int mostCells) {
    return {.cells = {.quotes = CsvQuotes::Plain}, .trimLines = true, .mostCells = mostCells};
}
/// One record to a line, with quoted cells, none past the header's last name.
inline constexpr TableFormat kQuotedTable{.header = HeaderRule::Cleaned, .mostCells = kHeaderWidth};

/// One data row of a table, read by position or by column name.
class TableRow {
public:
    TableRow(std::shared_ptr<const TableHeader> tableHeader, int lineNumber, std::vector<std::string> rowCells);

    /// Its line in the file, counting from 1.
    int Line() const { return line; }
    int CellCount() const { return static_cast<int>(cells.size()); }
    int ColumnCount() const;
    const std::string& File() const;
    /// Whether double quotes protect the commas of a cell.
    bool TakesQuotes() const;
    const std::vector<std::string>& Cells() const { return cells; }

    /// The cell as split; empty past the end of the row.
    std::string_view At(int position) const;
    /// These throw `DataError` when the cell is not a number.
    int StrictInt(int position) const;
    float StrictFloat(int position) const;
    /// `fallback` unless the cell is an integer; a cell that is empty or not an integer is logged as a warning.
    int LenientInt(int position, int fallback = 0) const;
    [[noreturn]] void Reject(int position, std::string_view reason) const;

    /// Empty when the column or the cell is missing. In a table with quoting it is unquoted and trimmed.
    std::string Text(std::string_view column) const;
    /// `fallback` unless the cell exists and is an integer. A column the header lacks, and a cell that is empty or not
    /// an integer, are logged as warnings that name the file and the place.
    int Int(std::string_view column, int fallback = 0) const;

private:
    /// The column's position; a column the header lacks is logged once for the table.
    std::optional<int> Position(std::string_view column) const;
    std::string_view Named(std::string_view column) const;
    /// The file, the line, the column and the cell, for a message.
    std::string Describe(int position) const;

    friend std::optional<std::vector<TableRow>> ReadTable(const DataFiles& files, std::string_view name,
                                                          const TableFormat& format);

    std::shared_ptr<const TableHeader> header;
    int line;
    std::vector<std::string> cells;
    /// Past the table's last column, as when a comma has split a cell.
    int extraCells = 0;
};

/// Logs an id that a table gives to two rows, with the lines of both.
class IdWatch {
public:
    explicit IdWatch(std::string_view idColumn) : column(idColumn) {}
    void Note(const TableRow& row, std::string_view id);

private:
    std::string column;
    std::map<std::string, int, std::less<>> firstLines;
};

/// The rows after the header line, blank ones left out; none when the data folder has no such file.
/// Throws `DataError` when the file is there but cannot be read.
std::optional<std::vector<TableRow>> ReadTable(const DataFiles& files, std::string_view name,
                                               const TableFormat& format);

/// As `ReadTable`, but a missing file is logged as an error and has no rows, and a file without rows as a warning.
std::vector<TableRow> ReadRequiredTable(const DataFiles& files, std::string_view name, const TableFormat& format);

}  // namespace gorvane
