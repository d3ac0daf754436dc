#pragma once

// The dates of published draw histories: "2024-03-07" (or with "/" or "."), "03/07/2024" read month first
// or day first, "07-Mar-2024", "Mar 7, 2024" and "March 7th, 2024", each with or without a weekday name
// ("Thu 2024-03-07", "Thursday, March 7, 2024"), and a time after the date ("2024-03-07T21:00:00",
// "03/07/2024 22:59") ignored. Two-digit years are read as the game import reads them (49 ... 99 as 1949
// ... 1999, 0 ... 48 as 2000 ... 2048).

#include "dates.h"

#include <optional>
#include <string_view>

namespace karvo::game {

// Which of the first two numbers of an all-number date that ends with its year is the month.
enum class DateOrder
{
    unknown,    // not decided: the dates do not tell and nobody said
    monthFirst, // 03/07/2024 is March 7
    dayFirst    // 03/07/2024 is July 3
};

// The shape of one date text.
enum class DateShape
{
    none,      // not a date
    yearFirst, // year, month, day: no order needed
    named,     // the month is a name: no order needed
    numeric    // two numbers, then the year: the order decides
};

struct DateClues
{
    DateShape shape = DateShape::none;
    bool firstAbove12 = false;  // a numeric date whose first number can only be a day
    bool secondAbove12 = false; // ... whose second number can only be a day
};

DateClues dateClues(std::string_view text);

// The date the text holds, read with the order given for numeric dates (none while it is unknown).
std::optional<Date> parseCsvDate(std::string_view text, DateOrder order);

// "month first" / "day first" / "not decided".
const char* dateOrderName(DateOrder order);

} // namespace karvo::game
