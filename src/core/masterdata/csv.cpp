/*
 * Cuts CSV text into cells in stages that keep no state between calls. Normalised text is split
 * into lines, lines are joined into records, and a record is cut into cells. Joining has to come
 * before cutting, because a quoted cell may run over a line break. The remaining helpers clean
 * single cells or look up a header column.
 */
#include "core/masterdata/csv.h"

#include <algorithm>

#include "platform/base/text.h"

namespace gorvane {
namespace {

constexpr char kQuote = '"';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

}  // namespace

std::vector<std::string> SplitCsv(std::string_view record, const CsvRules& rules) {
    std::vector<std::string> cells(1);
    bool inQuotes = false;
    for (std::size_t at = 0; at < record.size(); ++at) {
        const char c = record[at];
        if (c == kQuote && rules.quotes != CsvQuotes::Plain) {
            // Only inside quotes does a pair count as a doubled quote, so `"a,""b""",c` gives the
            // cells `a,"b"` and `c`, while `""` on its own opens and closes an empty cell.
            if (inQuotes && record.substr(at + 1).starts_with(kQuote)) {
                cells.back().append(rules.quotes == CsvQuotes::KeepDoubled ? 2 : 1, kQuote);
                ++at;
            } else {
                inQuotes = !inQuotes;
            }
        } else if (!inQuotes && std::ranges::find(rules.separators, c) != rules.separators.end()) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    if (rules.trimCells) {
        for (std::string& cell : cells) cell = std::string(Trim(cell));
    }
    return cells;
}

std::vector<std::string> SplitCsvPreservingQuotes(std::string_view record) {
    return SplitCsv(WithoutByteOrderMark(record));
}

std::string UnquoteCsvField(std::string_view cell) {
    cell = Trim(WithoutByteOrderMark(cell));
    // The size check keeps a lone quote from counting as both ends of a pair.
    if (cell.size() >= 2 && cell.front() == kQuote && cell.back() == kQuote) cell = cell.substr(1, cell.size() - 2);
    return ReplaceAll(cell, "\"\"", "\"");
}

std::string_view StripQuotes(std::string_view cell) {
    while (cell.starts_with(kQuote)) cell.remove_prefix(1);
    while (cell.ends_with(kQuote)) cell.remove_suffix(1);
    return cell;
}

std::size_t ColumnOf(std::span<const std::string> header, std::string_view name) {
    for (std::size_t column = 0; column < header.size(); ++column) {
        if (EqualsIgnoringCase(Trim(header[column]), name)) return column;
    }
    return std::string::npos;
}

std::string NormalizeCsvText(std::string_view text) {
    // The pairs go first; otherwise each CR LF would become two line feeds and add a blank line.
    return ReplaceAll(ReplaceAll(WithoutByteOrderMark(text), "\r\n", "\n"), "\r", "\n");
}

std::vector<std::string> AssembleCsvRecords(std::span<const std::string> lines) {
    std::vector<std::string> records;
    bool inQuotes = false;
    for (std::string_view line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (inQuotes) {
            records.back().append("\n").append(line);
        } else {
            records.emplace_back(line);
        }
        // A doubled quote adds two and leaves the parity alone, so an odd count means that the
        // line opens or closes a quoted cell.
        if (std::ranges::count(line, kQuote) % 2 != 0) inQuotes = !inQuotes;
    }
    return records;
}

}  // namespace gorvane
