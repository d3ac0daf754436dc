/*
 * Turns the raw bytes of a CSV file into rows of cells in one forward pass. readCsv first turns
 * away input it can't treat as text, then has detectDelimiter sample the start of the file, and
 * finally splits the bytes with the delimiter found. Both walks skip a leading byte order mark and
 * share skipLineEnd, so they agree on what ends a line. While splitting, a byte position and a
 * line counter advance together, which keeps row numbers right even when a quoted field spans
 * lines.
 */
#include "csv_table.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace karvo::game {
namespace {

// Counted in non-blank lines as detectDelimiter sees them: a quoted field with line ends in it
// stays within one.
constexpr std::size_t kSampleLines = 20;
constexpr std::array<char, 3> kDelimiters{',', ';', '\t'};

bool hasByteOrderMark(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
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
        // CR LF has to be taken as one end; stopping after the CR would make the LF a further
        // blank line and shift later line numbers.
        if (pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
        return true;
    }
    return false;
}

} // namespace

bool CsvRow::blank() const
{
    // A row without cells counts as blank too, since all_of is true for an empty range.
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
    // The end position itself is let in so that a last line without a line end is still counted.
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
            // A doubled quote flips this twice and so leaves the state as it was, which is enough
            // for counting.
            quoted = !quoted;
        } else if (!quoted) {
            for (std::size_t d = 0; d < kDelimiters.size(); ++d)
                line[d] += c == static_cast<std::uint8_t>(kDelimiters[d]);
        }
        // Delimiters other than the tab count as content, so a line of commas is sampled while one
        // of only blanks and tabs is not.
        content = content || (c != ' ' && c != '\t');
    }
    // The delimiter found on most lines as often as on the first one wins; then the one found more often.
    char best = ',';
    std::pair<unsigned, unsigned> bestScore{0, 0};
    for (std::size_t d = 0; d < kDelimiters.size(); ++d) {
        // A delimiter missing from the first sampled line is out of the running, however often it
        // occurs later.
        if (counts.empty() || counts.front()[d] == 0)
            continue;
        const unsigned first = counts.front()[d];
        const auto steady = static_cast<unsigned>(std::count_if(
            counts.begin(), counts.end(), [&](const auto& lineCounts) { return lineCounts[d] == first; }));
        // Pairs compare by steady first. With 20 lines that each hold 6 commas and 1 semicolon,
        // the scores are (20, 6) and (20, 1), and the comma wins. An exact tie keeps the earlier
        // entry of kDelimiters, because only a greater score replaces the best.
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
    // Only a guess at the row length to save reallocations; the vector grows when rows are
    // shorter.
    table.rows.reserve(bytes.size() / 32 + 1);

    // A file that holds nothing but the byte order mark passes the checks above and gives a table
    // without rows.
    std::size_t pos = table.byteOrderMark ? 3 : 0;
    const std::size_t size = bytes.size();
    const char* text = reinterpret_cast<const char*>(bytes.data());
    auto blankAt = [&](std::size_t p) { return bytes[p] == ' ' || bytes[p] == '\t'; };
    auto cellEndAt = [&](std::size_t p) {
        return bytes[p] == delimiter || bytes[p] == '\n' || bytes[p] == '\r';
    };
    unsigned line = 1;
    std::size_t width = 0;
    while (pos < size) {
        // The reference stays valid because no other row is added until this one is complete.
        CsvRow& row = table.rows.emplace_back();
        row.line = line;
        row.cells.reserve(width);
        for (;;) {
            const std::size_t begin = pos;
            while (pos < size && blankAt(pos))
                ++pos;
            if (pos < size && bytes[pos] == '"') {
                // A quoted field: everything up to the closing quote, "" standing for one quote; text after
                // the closing quote is kept with the cell, as spreadsheets do.
                std::string cell;
                // Kept apart because line moves on inside the field, while the failure must name
                // where the quote was opened.
                const unsigned opened = line;
                ++pos;
                for (;;) {
                    if (pos >= size)
                        return Failure{kCsvTitle,
                                       "Line " + std::to_string(opened) + ": a quoted field is not closed."};
                    const std::uint8_t c = bytes[pos];
                    if (c == '"') {
                        if (pos + 1 < size && bytes[pos + 1] == '"') {
                            cell += '"';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    if (c == '\r' || c == '\n') {
                        // CR LF, LF and CR inside quotes are all stored as a single '\n', and each
                        // still counts as a line of the file.
                        skipLineEnd(bytes, pos);
                        cell += '\n';
                        ++line;
                        continue;
                    }
                    cell += static_cast<char>(c);
                    ++pos;
                }
                // With "12"x before a delimiter, the cell becomes 12x. A quote in this tail is an
                // ordinary character and opens nothing.
                const std::size_t rest = pos;
                while (pos < size && !cellEndAt(pos))
                    ++pos;
                cell.append(text + rest, pos - rest);
                row.cells.push_back(std::move(cell));
            } else {
                while (pos < size && !cellEndAt(pos))
                    ++pos;
                // Trimming from the back is bounded by begin, and from the front by the new end,
                // so a cell of blanks only shrinks to an empty one.
                std::size_t end = pos;
                while (end > begin && blankAt(end - 1))
                    --end;
                std::size_t first = begin;
                while (first < end && blankAt(first))
                    ++first;
                row.cells.emplace_back(text + first, end - first);
            }
            // A delimiter always promises another cell, even at the end of the data: "1,2," gives
            // three cells, the last one empty.
            if (pos < size && bytes[pos] == delimiter) {
                ++pos;
                continue;
            }
            // Here pos is at a line end or at the end of the data. An empty line has already given
            // one empty cell, and a final line end adds no further row because the outer loop
            // stops.
            if (skipLineEnd(bytes, pos))
                ++line;
            break;
        }
        // The next row reserves as many cells as this one had, as rows tend to be equally wide.
        width = row.cells.size();
    }
    return table;
}

} // namespace karvo::game
