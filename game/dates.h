#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace karvo::game {

// Calendar dates of the draws (proleptic Gregorian). Weekday 0 is Sunday ... 6 Saturday.
struct Date
{
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const Date&, const Date&) = default;
    friend auto operator<=>(const Date&, const Date&) = default;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);        // 28 ... 31
int dayOfYear(int year, int month, int day); // 1 ... 366
int dayOfWeek(const Date& date);
// Date text: year, month, day separated by any one character each ("1995/3/7", "1995-3-7").
std::optional<Date> parseDateText(std::string_view text);
std::string formatDateText(const Date& date); // "1995/3/7": "/" and no leading zeros
int dayOfWeek(std::string_view dateText);
// The weekday of the first drawing day after weekday w, given the drawDays mask.
int nextDrawWeekday(int weekday, std::uint16_t dayMask);
// The first date after the given one that falls on weekday t (a week later when it already does).
Date nextDrawDate(const Date& date, int targetWeekday);
std::string nextDrawDate(std::string_view dateText, int targetWeekday);

const char* weekdayName(int weekday);     // "Sunday" ...
const char* monthName(int month);         // "January" ... (month 1 ... 12)
const char* monthAbbreviation(int month); // "Jan." ... "Dec."

} // namespace karvo::game
