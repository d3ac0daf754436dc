#include "game/dates.h"

#include <climits>
#include <gtest/gtest.h>

using namespace karvo::game;

namespace {

constexpr std::uint16_t kWednesday = 0x10;
constexpr std::uint16_t kSaturday = 0x02;

} // namespace

TEST(Dates, LeapYearsAndMonthLengths)
{
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_TRUE(isLeapYear(2024));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_FALSE(isLeapYear(2023));
    EXPECT_EQ(daysInMonth(2100, 2), 28);
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    EXPECT_EQ(daysInMonth(2023, 4), 30);
    EXPECT_EQ(daysInMonth(2023, 12), 31);
    EXPECT_EQ(dayOfYear(2024, 3, 1), 61);
    EXPECT_EQ(dayOfYear(2023, 3, 1), 60);
    EXPECT_EQ(dayOfYear(2024, 12, 31), 366);
}

TEST(Dates, DayOfWeek)
{
    struct Case
    {
        const char* text;
        int weekday;
    };
    for (const Case& c : {Case{"1995/1/1", 0}, Case{"2024/1/1", 1}, Case{"2000/2/29", 2}, Case{"1900/3/1", 4},
                          Case{"1995/3/7", 2}, Case{"1995-3-7", 2}, Case{"2024/12/31", 2}}) {
        EXPECT_EQ(dayOfWeek(std::string_view(c.text)), c.weekday) << c.text;
    }
}

TEST(Dates, DateTextIsReadWithAnySeparatorAndWrittenWithSlashes)
{
    EXPECT_EQ(parseDateText("1995-3-7"), (Date{1995, 3, 7}));
    EXPECT_EQ(parseDateText("1995/03/07"), (Date{1995, 3, 7}));
    EXPECT_EQ(parseDateText("1995.3x7"), (Date{1995, 3, 7}));
    EXPECT_EQ(parseDateText("1995/3"), std::nullopt);
    EXPECT_EQ(parseDateText("1995//3/7"), std::nullopt);
    EXPECT_EQ(parseDateText(""), std::nullopt);
    EXPECT_EQ(formatDateText(Date{1995, 3, 7}), "1995/3/7");
}

TEST(Dates, NextDrawWeekday)
{
    EXPECT_EQ(nextDrawWeekday(3, kWednesday), 3);
    EXPECT_EQ(nextDrawWeekday(3, kWednesday | kSaturday), 6);
    EXPECT_EQ(nextDrawWeekday(6, kWednesday | kSaturday), 3);
    EXPECT_EQ(nextDrawWeekday(4, kWednesday | kSaturday), 6);
    EXPECT_EQ(nextDrawWeekday(0, 0xFE), 1); // every day
}

TEST(Dates, NextDrawDate)
{
    struct Case
    {
        const char* from;
        int weekday;
        const char* next;
    };
    for (const Case& c : {Case{"1999/12/29", 6, "2000/1/1"}, Case{"2024/2/24", 4, "2024/2/29"},
                          Case{"2024/2/29", 6, "2024/3/2"}, Case{"2024/11/27", 6, "2024/11/30"},
                          Case{"2023/12/30", 6, "2024/1/6"}, Case{"2023/2/28", 3, "2023/3/1"},
                          Case{"1995-3-7", 2, "1995/3/14"}}) {
        EXPECT_EQ(nextDrawDate(std::string_view(c.from), c.weekday), c.next) << c.from;
    }
    EXPECT_EQ(nextDrawDate(Date{2024, 12, 31}, 3), (Date{2025, 1, 1}));
}

TEST(Dates, Names)
{
    EXPECT_STREQ(weekdayName(0), "Sunday");
    EXPECT_STREQ(weekdayName(6), "Saturday");
    EXPECT_STREQ(monthName(1), "January");
    EXPECT_STREQ(monthName(12), "December");
    EXPECT_STREQ(monthAbbreviation(5), "May.");
    EXPECT_STREQ(monthAbbreviation(9), "Sep.");
}

// Values no checked game holds give some answer, never a read outside the tables (the sanitizer build
// watches this).
TEST(Dates, InvalidInputStaysInsideTheTables)
{
    for (int month : {INT_MIN, -1, 0, 13, 255, INT_MAX}) {
        const int days = daysInMonth(2024, month);
        EXPECT_TRUE(days >= 28 && days <= 31) << month;
        const int weekday = dayOfWeek(Date{2024, month, 40});
        EXPECT_TRUE(weekday >= 0 && weekday <= 6) << month;
        (void)dayOfYear(INT_MIN, month, INT_MAX);
        (void)nextDrawDate(Date{INT_MAX, month, INT_MIN}, 9);
        EXPECT_STREQ(monthName(month), "");
        EXPECT_STREQ(monthAbbreviation(month), "");
    }
    for (int weekday : {-100, -1, 7, 100}) {
        EXPECT_STREQ(weekdayName(weekday), "");
        const int next = nextDrawWeekday(weekday, 0x12);
        EXPECT_TRUE(next >= 0 && next <= 6) << weekday;
    }
    EXPECT_EQ(nextDrawWeekday(2, 0), 2); // no drawing day: the same weekday a week later
    EXPECT_EQ(dayOfWeek(std::string_view("garbage")), 0);
    EXPECT_EQ(nextDrawDate(std::string_view("99999999999999999999/1/1"), 3).empty(), false);
    EXPECT_EQ(nextDrawDate(std::string_view("x"), 3), "");
}
