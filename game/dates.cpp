#include "dates.h"

#include "game_header.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>

namespace karvo::game {
namespace {

constexpr std::array<int, 12> kDaysBeforeMonth{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr std::array<int, 12> kDaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<const char*, 7> kWeekdayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonthNames{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
constexpr std::array<const char*, 12> kMonthAbbreviations{"Jan.", "Feb.", "Mar.", "Apr.", "May.", "Jun.",
                                                          "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};

// Months outside 1 ... 12 never come from a checked game; they are clamped so that no table is read
// outside its bounds.
std::size_t monthIndex(int month)
{
    return static_cast<std::size_t>(std::clamp(month, 1, 12) - 1);
}

int clampWeekday(int weekday)
{
    return std::clamp(weekday, 0, 6);
}

// Day and year values far beyond any calendar are held here, so that no sum of them overflows.
constexpr long long kFieldLimit = 1'000'000'000;

// Reads a decimal integer the way "%d" does: blanks first, an optional sign, then digits. Values beyond
// kFieldLimit are held at it.
bool readInt(std::string_view text, std::size_t& pos, int& value)
{
    std::size_t p = pos;
    while (p < text.size() && (text[p] == ' ' || (text[p] >= '\t' && text[p] <= '\r')))
        ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '-' || text[p] == '+')) {
        negative = text[p] == '-';
        ++p;
    }
    if (p >= text.size() || text[p] < '0' || text[p] > '9')
        return false;
    long long magnitude = 0;
    for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p)
        magnitude = std::min(magnitude * 10 + (text[p] - '0'), kFieldLimit);
    value = static_cast<int>(negative ? -magnitude : magnitude);
    pos = p;
    return true;
}

// The weekday of a day counted from year 0, January 1; only its remainder modulo 7 matters.
int weekdayOfDayNumber(long long dayNumber)
{
    const long long w = dayNumber % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

long long leapYearsBefore(long long year)
{
    if (year <= 1)
        return 0;
    const long long y = year - 1;
    return y / 4 - y / 100 + y / 400;
}

int daysInYear(int year)
{
    return isLeapYear(year) ? 366 : 365;
}

// Day of year of the first day of a month (1 ... 12).
int firstDayOfMonth(int year, int month)
{
    return dayOfYear(year, month, 1);
}

} // namespace

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    const std::size_t m = monthIndex(month);
    return kDaysInMonth[m] + (m == 1 && isLeapYear(year) ? 1 : 0);
}

int dayOfYear(int year, int month, int day)
{
    const std::size_t m = monthIndex(month);
    const int d = static_cast<int>(std::clamp<long long>(day, -kFieldLimit, kFieldLimit));
    return kDaysBeforeMonth[m] + d + (m > 1 && isLeapYear(year) ? 1 : 0);
}

int dayOfWeek(const Date& date)
{
    const long long d = dayOfYear(date.year, date.month, date.day);
    return weekdayOfDayNumber(static_cast<long long>(date.year) * 365 + d - 1 + leapYearsBefore(date.year));
}

std::optional<Date> parseDateText(std::string_view text)
{
    // Three numbers, each of the two between them followed by exactly one separator of any kind.
    Date date;
    std::size_t pos = 0;
    if (!readInt(text, pos, date.year) || pos >= text.size())
        return std::nullopt;
    ++pos;
    if (!readInt(text, pos, date.month) || pos >= text.size())
        return std::nullopt;
    ++pos;
    if (!readInt(text, pos, date.day))
        return std::nullopt;
    return date;
}

std::string formatDateText(const Date& date)
{
    char text[40];
    std::snprintf(text, sizeof text, "%d/%d/%d", date.year, date.month, date.day);
    return text;
}

int dayOfWeek(std::string_view dateText)
{
    const std::optional<Date> date = parseDateText(dateText);
    return date ? dayOfWeek(*date) : 0;
}

int nextDrawWeekday(int weekday, std::uint16_t dayMask)
{
    int first = -1;
    for (int w = 0; w < 7 && first < 0; ++w)
        if (dayMask & dayBit(static_cast<unsigned>(w)))
            first = w;
    if (first < 0)
        return clampWeekday(weekday); // no drawing day at all: the same weekday a week later
    for (int w = std::max(weekday + 1, 0); w <= 6; ++w)
        if (dayMask & dayBit(static_cast<unsigned>(w)))
            return w;
    return first;
}

Date nextDrawDate(const Date& date, int targetWeekday)
{
    const int target = clampWeekday(targetWeekday);
    int year = date.year;
    int day = dayOfYear(year, date.month, date.day);
    const int yearLength = daysInYear(year);
    const int weekday = dayOfWeek(date);
    day += weekday < target ? target - weekday : target + 7 - weekday;
    if (day > yearLength) {
        day -= yearLength;
        year = year < INT_MAX ? year + 1 : year;
    }
    int month = 1;
    for (int m = 2; m <= 12; ++m)
        if (firstDayOfMonth(year, m) <= day)
            month = m;
    return Date{year, month, day - firstDayOfMonth(year, month) + 1};
}

std::string nextDrawDate(std::string_view dateText, int targetWeekday)
{
    const std::optional<Date> date = parseDateText(dateText);
    return date ? formatDateText(nextDrawDate(*date, targetWeekday)) : std::string();
}

const char* weekdayName(int weekday)
{
    return weekday >= 0 && weekday <= 6 ? kWeekdayNames[static_cast<std::size_t>(weekday)] : "";
}

const char* monthName(int month)
{
    return month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month - 1)] : "";
}

const char* monthAbbreviation(int month)
{
    return month >= 1 && month <= 12 ? kMonthAbbreviations[static_cast<std::size_t>(month - 1)] : "";
}

} // namespace karvo::game
