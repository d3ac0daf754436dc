#pragma once

// What a CSV file of draws holds and where: its header line, the kind of each column, and the mapping
// that says which column is the date and which columns' numbers go to which set of the game.
//
// Columns are told apart by their names first ("Draw Date"; "Ball 1", "N2", "Winning Numbers"; "Bonus",
// "Powerball", "Mega Ball", "Lucky Star 1"; "Jackpot", "Multiplier", "Draw Machine" and anything else
// unknown is not used), then by their cells when the file has no header. A column whose cells hold
// several numbers (separated by blanks, dashes, commas or "+") gives all of them to its set; when its name
// also names a bonus ("Numbers + Bonus") its last number goes to a set of its own, and so it does when the
// cells show it: the last number repeats one of the others in some line (the others never repeat), the
// others stand in ascending order and the last breaks it, or the last stays in a much smaller range.
// A column of a name the reader does not know ("Zahl 1") holding one small whole number in every line is
// taken as numbers, and one holding dates in most lines as the dates.
//
// The mapping's text form, used on the command line and kept in the profile, has items separated by ";":
//   date:C       the date is in column C (1-based); "date:C:mdy" or "date:C:dmy" fixes the day/month order
//   setK:C,D,... set K (1 ... 6) takes the numbers of columns C, D, ... in that order;
//                "C.last" takes only the last number of column C, which the other mention of C then leaves
// e.g. "date:1;set1:2,3,4,5,6,7;set2:8" or "date:2:dmy;set1:3;set2:3.last".

#include "base/failure.h"
#include "csv_dates.h"
#include "csv_table.h"
#include "game_header.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvo::game {

enum class ColumnKind
{
    unused,
    date,
    ball,    // one main number per cell
    bonus,   // one extra number per cell, a set of its own
    numbers, // several numbers per cell
};

struct CsvColumn
{
    std::string name; // the header's text, or "Column N" without a header
    ColumnKind kind = ColumnKind::unused;
};

// Where one set's numbers come from.
struct NumberSource
{
    std::size_t column = 0; // 0-based
    bool lastOnly = false;  // only the cell's last number
    friend bool operator==(const NumberSource&, const NumberSource&) = default;
};

struct CsvMapping
{
    std::optional<std::size_t> dateColumn; // 0-based
    DateOrder dateOrder = DateOrder::unknown;
    std::vector<std::vector<NumberSource>> sets; // set 1 first
    friend bool operator==(const CsvMapping&, const CsvMapping&) = default;

    // Whether column c gives its last number to another set than the one that takes its others.
    bool lastGoesElsewhere(std::size_t column) const;
};

std::string formatMapping(const CsvMapping& mapping);
// A mapping text; failures name the item that cannot be read.
Result<CsvMapping> parseMapping(std::string_view text);
// Why the mapping cannot be used on a file of `columns` columns (a column it names does not exist, no
// date, no set, a date column that is also a set's), or nothing.
std::optional<std::string> mappingFault(const CsvMapping& mapping, std::size_t columns);

struct CsvLayout
{
    char delimiter = ',';
    bool byteOrderMark = false;
    std::optional<std::size_t> headerRow; // index into the table's rows
    std::vector<CsvColumn> columns;
    // The day/month order the dates show (unknown when no date tells it), and the line that shows it.
    DateOrder dateOrder = DateOrder::unknown;
    unsigned dateOrderLine = 0;
    // True when the dates need an order and none of them tells it: the user is asked.
    bool dateOrderAsked = false;
    CsvMapping mapping; // the detected mapping, with dateOrder as detected
    // What the reader judged from the cells rather than the names, one sentence each, for the user to
    // check: a column of unknown name taken as numbers or dates, a last number taken as an extra ball.
    std::vector<std::string> findings;
};

CsvLayout detectLayout(const CsvTable& table);

// The day/month order the date column's cells show; `line` is set to the first line that shows it.
// Unknown with asked == true when every date could be read either way.
struct OrderEvidence
{
    DateOrder order = DateOrder::unknown;
    unsigned line = 0;
    bool asked = false;
};
OrderEvidence dateOrderOf(const CsvTable& table, std::optional<std::size_t> headerRow, std::size_t column);

// The numbers a cell holds (blank, "-", ",", "+" or "|" separated); none when anything else stands in it, or
// when a "-" stands before a number but after no number ("-6", "4, -6"): a minus sign, not a dash.
bool splitNumbers(std::string_view cell, std::vector<int>& numbers);

// A short description of the layout: the column kinds in words.
const char* columnKindName(ColumnKind kind);

} // namespace karvo::game
