#include "csv_table.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace karvo::game {
namespace {

constexpr std::size_t kSampleLines = 20;
constexpr std::array<char, 3> kDelimiters{',', ';', '\t'};

bool hasByteOrderMark(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
}

std::string trimmed(const std::string& cell)
{
    std::size_t begin = 0;
    std::size_t end = cell.size();
    while (begin < end && (cell[begin] == ' ' || cell[begin] == '\t'))
        ++begin;
    while (end > begin && (cell[end - 1] == ' ' || cell[end - 1] == '\t'))
        --end;
    return cell.substr(begin, end - begin);
}

// Steps over one line end at pos (CR LF, LF or CR); false when there is none.
bool skipLineEnd(std::span<const std::uint8_t> bytes, std::size_t& pos)
{
    if (pos >= bytes.size())
        return false;
    if (bytes[pos] == '\n') {
        ++pos;
        return true;
    }
    if (bytes[pos] == '\r') {
        ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
        return true;
    }
    return false;
}

} // namespace

bool CsvRow::blank() const
{
    return std::all_of(cells.begin(), cells.end(), [](const std::string& cell) { return cell.empty(); });
}

const char* delimiterName(char delimiter)
{
    switch (delimiter) {
    case '\t':
        return "tab";
    case ';':
        return ";";
    default:
        return ",";
    }
}

char detectDelimiter(std::span<const std::uint8_t> bytes)
{
    // Counts of each delimiter outside quotes, line by line, over the first non-blank lines.
    std::vector<std::array<unsigned, kDelimiters.size()>> counts;
    std::array<unsigned, kDelimiters.size()> line{};
    bool quoted = false;
    bool content = false;
    std::size_t pos = hasByteOrderMark(bytes) ? 3 : 0;
    while (pos <= bytes.size() && counts.size() < kSampleLines) {
        if (pos == bytes.size() || (!quoted && (bytes[pos] == '\n' || bytes[pos] == '\r'))) {
            if (content)
                counts.push_back(line);
            line = {};
            content = false;
            if (pos == bytes.size())
                break;
            skipLineEnd(bytes, pos);
            continue;
        }
        const std::uint8_t c = bytes[pos++];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            for (std::size_t d = 0; d < kDelimiters.size(); ++d)
                line[d] += c == static_cast<std::uint8_t>(kDelimiters[d]);
        }
        content = content || (c != ' ' && c != '\t');
    }
    // The delimiter found on most lines as often as on the first one wins; then the one found more often.
    char best = ',';
    std::pair<unsigned, unsigned> bestScore{0, 0};
    for (std::size_t d = 0; d < kDelimiters.size(); ++d) {
        if (counts.empty() || counts.front()[d] == 0)
            continue;
        const unsigned first = counts.front()[d];
        const auto steady = static_cast<unsigned>(std::count_if(
            counts.begin(), counts.end(), [&](const auto& lineCounts) { return lineCounts[d] == first; }));
        const std::pair<unsigned, unsigned> score{steady, first};
        if (score > bestScore) {
            bestScore = score;
            best = kDelimiters[d];
        }
    }
    return best;
}

Result<CsvTable> readCsv(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return Failure{kCsvTitle, "The file is empty."};
    if (std::find(bytes.begin(), bytes.end(), std::uint8_t{0}) != bytes.end())
        return Failure{kCsvTitle, "The file is not a text file: it holds a NUL byte."};

    CsvTable table;
    table.byteOrderMark = hasByteOrderMark(bytes);
    table.delimiter = detectDelimiter(bytes);
    const auto delimiter = static_cast<std::uint8_t>(table.delimiter);
    table.rows.reserve(bytes.size() / 32 + 1);

    std::size_t pos = table.byteOrderMark ? 3 : 0;
    unsigned line = 1;
    while (pos < bytes.size()) {
        CsvRow row;
        row.line = line;
        std::string cell;
        bool cellQuoted = false;
        bool endOfRow = false;
        while (!endOfRow) {
            if (pos >= bytes.size()) {
                endOfRow = true;
            } else if (bytes[pos] == '"' && trimmed(cell).empty() && !cellQuoted) {
                // A quoted field: everything up to the closing quote, "" standing for one quote.
                cell.clear();
                cellQuoted = true;
                const unsigned opened = line;
                ++pos;
                for (;;) {
                    if (pos >= bytes.size()) {
                        return Failure{kCsvTitle,
                                       "Line " + std::to_string(opened) + ": a quoted field is not closed."};
                    }
                    const std::uint8_t c = bytes[pos];
                    if (c == '"') {
                        if (pos + 1 < bytes.size() && bytes[pos + 1] == '"') {
                            cell += '"';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    if (c == '\r' || c == '\n') {
                        skipLineEnd(bytes, pos);
                        cell += '\n';
                        ++line;
                        continue;
                    }
                    cell += static_cast<char>(c);
                    ++pos;
                }
            } else if (bytes[pos] == delimiter) {
                row.cells.push_back(cellQuoted ? std::move(cell) : trimmed(cell));
                cell.clear();
                cellQuoted = false;
                ++pos;
            } else if (skipLineEnd(bytes, pos)) {
                ++line;
                endOfRow = true;
            } else {
                // Text after a closing quote is kept with the cell, as spreadsheets do.
                cell += static_cast<char>(bytes[pos++]);
            }
        }
        row.cells.push_back(cellQuoted ? std::move(cell) : trimmed(cell));
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace karvo::game
