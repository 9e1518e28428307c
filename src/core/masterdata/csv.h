#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gorvane {

enum class CsvQuotes {
    Plain,        ///< A double quote is a character like any other.
    Standard,     ///< Quotes protect separators and are dropped; a doubled one inside quotes gives one.
    KeepDoubled,  ///< As `Standard`, but a doubled quote stays doubled.
};

struct CsvRules {
    CsvQuotes quotes = CsvQuotes::Standard;
    bool trimCells = false;
    std::string_view separators = ",";
};

/// The cells of one record: always at least one. An unclosed quote makes the rest one cell.
std::vector<std::string> SplitCsv(std::string_view record, const CsvRules& rules = {});
/// `SplitCsv` by the standard rules, after a leading byte-order mark is dropped.
std::vector<std::string> SplitCsvPreservingQuotes(std::string_view record);

/// Trims a cell, removes one pair of enclosing quotes and makes doubled quotes single.
std::string UnquoteCsvField(std::string_view cell);
/// Without any of the double quotes at either end.
std::string_view StripQuotes(std::string_view cell);

/// The first column of that name, ignoring case and blanks; `npos`, which lies past any row, when there is none.
std::size_t ColumnOf(std::span<const std::string> header, std::string_view name);

/// Drops a byte-order mark and makes every line end a line feed.
std::string NormalizeCsvText(std::string_view text);
/// Joins the lines that a quoted cell spans. A blank line outside quotes gives an empty record.
std::vector<std::string> AssembleCsvRecords(std::span<const std::string> lines);

}  // namespace gorvane
