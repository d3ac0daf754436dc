#pragma once

// The cells of a CSV file as its rows hold them: quoting as RFC 4180 has it (a quoted field may hold the
// delimiter, line ends and doubled quotes), a UTF-8 byte order mark stepped over, the delimiter ("," ";" or
// a tab) found from the first lines, and CR LF, LF or a lone CR taken as a line end. Cells keep their bytes
// (the windows decode them); blanks around an unquoted cell are trimmed.

#include "base/failure.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace karvo::game {

struct CsvRow
{
    unsigned line = 0; // the 1-based line of the file where the row starts
    std::vector<std::string> cells;
    // True when every cell is empty (a blank line, or one of delimiters only).
    bool blank() const;
};

struct CsvTable
{
    char delimiter = ',';
    bool byteOrderMark = false;
    std::vector<CsvRow> rows; // blank lines included, so that line numbers stay those of the file
};

// Title of the failures and problems the CSV readers report.
inline constexpr char kCsvTitle[] = "CSV Import";

// Refuses an empty file, a file with a NUL byte (no text) and a quoted field that is never closed (with
// the line it opens on).
Result<CsvTable> readCsv(std::span<const std::uint8_t> bytes);

// The delimiter the first lines use most consistently: "," ";" or a tab; "," when none occurs.
char detectDelimiter(std::span<const std::uint8_t> bytes);

// How a delimiter is shown: "," ";" or "tab".
const char* delimiterName(char delimiter);

} // namespace karvo::game
