#include "game/draw_entry.h"
#include "testing/game_builder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <unistd.h>
#include <vector>

using namespace karvo;
using namespace karvo::game;

namespace {

constexpr std::uint16_t kWednesdaySaturday = 0x10 | 0x02;
constexpr Date kToday{2024, 3, 6}; // a Wednesday
const TestClock kClock{kToday};

struct SetShape
{
    std::uint8_t picks, low, high, cage;
};

// A game drawn on Wednesdays and Saturdays whose block holds `capacity` records; draws are added with add().
struct Game
{
    GameBlock block;

    Game(std::initializer_list<SetShape> sets, std::size_t capacity)
    {
        test::GameBuilder game;
        for (const SetShape& s : sets)
            game.set(SetRecord{s.cage, s.picks, s.low, s.high, s.picks, s.picks});
        block = game.days(kWednesdaySaturday).room(capacity).attached().build();
    }
    Game& add(Date date, std::vector<std::uint8_t> numbers)
    {
        DrawRecord d{static_cast<std::uint16_t>(date.year),
                     static_cast<std::uint8_t>(date.month),
                     static_cast<std::uint8_t>(date.day),
                     {}};
        std::copy(numbers.begin(), numbers.end(), d.numbers.begin());
        const std::uint16_t count = block.drawCount();
        block.setDraw(count, d);
        block.setDrawCount(static_cast<std::uint16_t>(count + 1));
        return *this;
    }
    GameHeader header() const { return block.header(); }
};

Game lotto()
{
    Game g({{6, 1, 49, 1}}, 10);
    g.add({2024, 2, 28}, {3, 9, 17, 22, 35, 48}).add({2024, 3, 2}, {4, 11, 23, 35, 40, 47});
    return g;
}

DrawRecord drawOf(Date date, std::vector<std::uint8_t> numbers)
{
    DrawRecord d{static_cast<std::uint16_t>(date.year),
                 static_cast<std::uint8_t>(date.month),
                 static_cast<std::uint8_t>(date.day),
                 {}};
    std::copy(numbers.begin(), numbers.end(), d.numbers.begin());
    return d;
}

DrawSlots slotsWith(std::vector<int> values)
{
    DrawSlots slots;
    std::copy(values.begin(), values.end(), slots.values.begin());
    return slots;
}

std::vector<std::uint8_t> imageOf(const GameBlock& block)
{
    return {block.image().begin(), block.image().end()};
}

} // namespace

TEST(AppendDraw, RefusesWithTheMessageOfTheFirstFailedCheckAndChangesNothing)
{
    struct Case
    {
        const char* name;
        Date date;
        std::vector<std::uint8_t> numbers;
        Failure refusal;
    };
    const Failure notLater{"Incorrect Date", "New date must be later than the last date in the game file."};
    const Failure future{"Incorrect Date", "New date must be earlier, or the same as, today's date."};
    const std::vector<Case> cases = {
        {"same day as the last draw", {2024, 3, 2}, {1, 2, 3, 4, 5, 6}, notLater},
        {"before the last draw", {2024, 2, 29}, {1, 2, 3, 4, 5, 6}, notLater},
        {"an earlier year", {2023, 12, 31}, {1, 2, 3, 4, 5, 6}, notLater},
        {"tomorrow", {2024, 3, 7}, {1, 2, 3, 4, 5, 6}, future},
        {"next year", {2025, 1, 1}, {1, 2, 3, 4, 5, 6}, future},
        {"a number twice",
         kToday,
         {12, 5, 33, 5, 40, 41},
         {"Draw Number Error", "Duplicate Draw Number = 5"}},
        {"the last draw in another order",
         kToday,
         {47, 4, 40, 11, 35, 23},
         {"Probable Finger Slip * Re-enter Numbers", "Draw #2 compares exactly with draw #3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g = lotto();
        const auto before = imageOf(g.block);
        const Status s = appendDraw(g.block, drawOf(c.date, c.numbers), kClock);
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.failure(), c.refusal);
        EXPECT_EQ(imageOf(g.block), before);
    }
}

TEST(AppendDraw, StoresTheSortedDrawOnTodayOrWhenTheClockCannotBeRead)
{
    Game g = lotto();
    ASSERT_TRUE(appendDraw(g.block, drawOf(kToday, {12, 5, 33, 6, 40, 41}), kClock).ok());
    EXPECT_EQ(g.block.drawCount(), 3);
    EXPECT_EQ(g.block.draw(2), drawOf(kToday, {5, 6, 12, 33, 40, 41}));

    // No date from the clock: only the order of the dates is checked.
    ASSERT_TRUE(appendDraw(g.block, drawOf({2030, 1, 1}, {1, 2, 3, 4, 5, 6}), TestClock{}).ok());
    EXPECT_EQ(g.block.drawCount(), 4);
}

TEST(AppendDraw, RepeatsAreAllowedAcrossCagesOnly)
{
    Game threeCages({{1, 0, 9, 1}, {1, 0, 9, 2}, {1, 0, 9, 3}}, 5);
    threeCages.add({2024, 3, 2}, {1, 2, 3});
    EXPECT_TRUE(appendDraw(threeCages.block, drawOf(kToday, {7, 7, 7}), kClock).ok());

    Game oneCage({{1, 0, 9, 1}, {1, 0, 9, 1}, {1, 0, 9, 1}}, 5);
    oneCage.add({2024, 3, 2}, {1, 2, 3});
    const Status s = appendDraw(oneCage.block, drawOf(kToday, {7, 7, 7}), kClock);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.failure().text, "Duplicate Draw Number = 7");

    // Sets are sorted each within its own slots: 5 + 1 keeps the bonus number in slot 5.
    Game bonus({{5, 1, 39, 1}, {1, 1, 39, 2}}, 5);
    bonus.add({2024, 3, 2}, {1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(appendDraw(bonus.block, drawOf(kToday, {30, 20, 10, 9, 8, 1}), kClock).ok());
    EXPECT_EQ(bonus.block.draw(1), drawOf(kToday, {8, 9, 10, 20, 30, 1}));
}

TEST(AppendDraw, GrowsAFullBlockByTenRecords)
{
    Game g({{6, 1, 49, 1}}, 5); // 280 bytes: five records
    g.add({2024, 2, 21}, {1, 2, 3, 4, 5, 6}).add({2024, 2, 24}, {1, 2, 3, 4, 5, 7});
    g.add({2024, 2, 28}, {1, 2, 3, 4, 5, 8});
    const Date dates[] = {{2024, 3, 2}, {2024, 3, 6}, {2024, 3, 9}};
    const TestClock later{Date{2024, 12, 31}};
    std::vector<std::size_t> capacities;
    for (std::uint8_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(
            appendDraw(g.block, drawOf(dates[i], {1, 2, 3, 4, 5, static_cast<std::uint8_t>(20 + i)}), later)
                .ok());
        capacities.push_back(g.block.capacity());
    }
    EXPECT_EQ(capacities, (std::vector<std::size_t>{280, 280, 160 + 24 * 5 + 240}));
    EXPECT_EQ(g.block.drawCount(), 6);
    EXPECT_EQ(g.block.draw(0), drawOf({2024, 2, 21}, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(g.block.draw(5), drawOf({2024, 3, 9}, {1, 2, 3, 4, 5, 22}));
}

TEST(AppendDraw, AGameOf65535DrawsTakesNoMore)
{
    Game g({{1, 0, 9, 1}}, kMaxDraws);
    g.block.setDrawCount(static_cast<std::uint16_t>(kMaxDraws));
    const Status s = makeRoomForDraw(g.block);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.failure(),
              (Failure{"Memory Allocation Error", "Cannot Get Additional Memory for New Entry"}));
    EXPECT_EQ(g.block.drawCount(), kMaxDraws);
}

TEST(AppendDraw, AGameWithoutDrawsTakesItsFirst)
{
    Game g({{6, 1, 49, 1}}, 5);
    EXPECT_EQ(proposedDrawDate(g.block, kClock), kToday);
    EXPECT_EQ(proposedDrawDate(g.block, TestClock{}), (Date{1950, 1, 1}));
    ASSERT_TRUE(appendDraw(g.block, drawOf(kToday, {1, 2, 3, 4, 5, 6}), kClock).ok());
    EXPECT_EQ(g.block.drawCount(), 1);
}

TEST(DrawEntry, ProposesTheNextDrawingDay)
{
    Game g = lotto(); // last draw Saturday 2024/3/2
    EXPECT_EQ(proposedDrawDate(g.block, kClock), (Date{2024, 3, 6}));
    g.add({2024, 3, 6}, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(proposedDrawDate(g.block, kClock), (Date{2024, 3, 9}));
}

TEST(DrawEntry, FollowFillsTheLaterUntouchedSlots)
{
    const GameHeader lottoHeader = lotto().header();
    DrawSlots slots = lowNumbers(lottoHeader);
    EXPECT_EQ(slots.values[0], 1);
    slots.values[0] = 9;
    follow(lottoHeader, false, slots, 0);
    EXPECT_EQ(std::vector<int>(slots.values.begin(), slots.values.begin() + 7),
              (std::vector<int>{9, 9, 9, 9, 9, 9, 0}));
    slots.values[1] = 20;
    follow(lottoHeader, false, slots, 1);
    EXPECT_EQ(std::vector<int>(slots.values.begin(), slots.values.begin() + 6),
              (std::vector<int>{9, 20, 20, 20, 20, 20}));
    slots.values[4] = 60; // clamped to the set's high number
    follow(lottoHeader, false, slots, 4);
    EXPECT_EQ(std::vector<int>(slots.values.begin(), slots.values.begin() + 6),
              (std::vector<int>{9, 20, 20, 20, 49, 49}));
    slots.values[2] = 30; // slot 5 was typed into and keeps its value
    follow(lottoHeader, false, slots, 2);
    EXPECT_EQ(std::vector<int>(slots.values.begin(), slots.values.begin() + 6),
              (std::vector<int>{9, 20, 30, 30, 49, 30}));
    EXPECT_EQ(slots.entered.count(), 4u);

    // A later set takes the value clamped into its own range.
    const GameHeader bonus = Game({{5, 1, 49, 1}, {1, 1, 10, 2}}, 5).header();
    DrawSlots b = lowNumbers(bonus);
    b.values[0] = 30;
    follow(bonus, false, b, 0);
    EXPECT_EQ(std::vector<int>(b.values.begin(), b.values.begin() + 6),
              (std::vector<int>{30, 30, 30, 30, 30, 10}));
}

TEST(DrawEntry, SlotRangesAndLabelsFollowTheSets)
{
    const GameHeader h = Game({{5, 1, 49, 1}, {1, 1, 10, 2}}, 5).header();
    EXPECT_EQ(slotRange(h, 0, false), (NumberRange{1, 49}));
    EXPECT_EQ(slotRange(h, 5, false), (NumberRange{1, 10}));
    EXPECT_EQ(slotRange(h, 6, false), (NumberRange{0, 0}));
    EXPECT_EQ(slotRange(h, 5, extendedRange(DrawMode::alter, true)), (NumberRange{1, 99}));
    EXPECT_FALSE(extendedRange(DrawMode::add, true));
    EXPECT_FALSE(extendedRange(DrawMode::alter, false));
    EXPECT_EQ(clampSlot(h, 5, 0, false), 1);
    EXPECT_EQ(clampSlot(h, 5, 50, true), 50);
    EXPECT_EQ(slotLabel(h, 0), "");
    EXPECT_EQ(slotLabel(h, 5), "2:");
    EXPECT_EQ(slotLabel(h, 6), "");
}

TEST(DrawEntry, DateChecks)
{
    struct Case
    {
        Date shown;
        DateChange change;
        Date expected;
        int dayLimit;
        bool writeYear;
    };
    const Case cases[] = {
        {{2000, 2, 31}, DateChange::day, {2000, 2, 29}, 29, true}, // a leap February
        {{2023, 2, 30}, DateChange::day, {2023, 2, 28}, 28, true},
        {{1900, 2, 29}, DateChange::year, {1950, 2, 28}, 28, true},     // 1900 is below the years allowed
        {{2100, 2, 29}, DateChange::year, {2099, 2, 28}, 28, true},     // 2100 is clamped to 2099 first
        {{2024, 2, 29}, DateChange::year, {2024, 2, 29}, 29, false},    // typed within range: left alone
        {{2024, 12, 15}, DateChange::monthUp, {2024, 1, 15}, 31, true}, // December's up arrow gives January
        {{2024, 1, 15}, DateChange::monthDown, {2024, 12, 15}, 31, true},
        {{2024, 1, 31}, DateChange::monthUp, {2024, 2, 29}, 29, true}, // the day follows the month
        {{2024, 5, 31}, DateChange::monthUp, {2024, 6, 30}, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(formatDateText(c.shown));
        const DateCheck check = checkDrawDate(c.shown, c.change);
        EXPECT_EQ(check.date, c.expected);
        EXPECT_EQ(check.dayLimit, c.dayLimit);
        EXPECT_EQ(check.writeYear, c.writeYear);
        EXPECT_EQ(check.weekday, dayOfWeek(c.expected));
    }
    EXPECT_EQ(monthNumber("December"), 12);
    EXPECT_EQ(monthNumber("Dec."), 0);
}

TEST(RecordDraw, WritesTheSortedNumbersAndKeepsTheDate)
{
    Game g = lotto();
    ASSERT_TRUE(recordDraw(g.block, 1, slotsWith({40, 30, 20, 10, 5, 1})).ok());
    EXPECT_EQ(g.block.draw(0), drawOf({2024, 2, 28}, {1, 5, 10, 20, 30, 40}));

    const Status dup = recordDraw(g.block, 2, slotsWith({1, 1, 2, 3, 4, 5}));
    ASSERT_FALSE(dup.ok());
    EXPECT_EQ(dup.failure(), (Failure{"Draw Number Error", "Duplicate Draw Number = 1"}));
    EXPECT_EQ(g.block.draw(1), drawOf({2024, 3, 2}, {4, 11, 23, 35, 40, 47}));

    // A draw number beyond the game is the last draw, as the form shows it.
    EXPECT_EQ(shownDrawNumber(g.block, 9), 2u);
    EXPECT_EQ(shownDrawNumber(g.block, 0), 1u);
}

TEST(EraseLastDraw, KeepsAtLeastOneDraw)
{
    Game g = lotto();
    ASSERT_TRUE(eraseLastDraw(g.block).ok());
    EXPECT_EQ(g.block.drawCount(), 1);
    EXPECT_EQ(g.block.draw(1), DrawRecord{}); // the freed record is zero again
    const Status s = eraseLastDraw(g.block);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.failure(), (Failure{"Erase Error", "Cannot have 0 draws in file"}));
    EXPECT_EQ(g.block.drawCount(), 1);

    Game empty({{6, 1, 49, 1}}, 5); // no draw to take away: the count must not wrap
    EXPECT_FALSE(eraseLastDraw(empty.block).ok());
    EXPECT_EQ(empty.block.drawCount(), 0);
}

TEST(RereadGame, PutsTheFileBackOverTheGame)
{
    const auto path =
        std::filesystem::temp_directory_path() / ("reread_" + std::to_string(::getpid()) + ".KRV");
    Game g = lotto();
    const auto saved = imageOf(g.block);
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(saved.data()), static_cast<std::streamsize>(saved.size()));
    }
    for (int day : {6, 9, 13})
        ASSERT_TRUE(appendDraw(g.block,
                               drawOf({2024, 3, day}, {1, 2, 3, 4, 5, static_cast<std::uint8_t>(day)}),
                               TestClock{Date{2024, 12, 31}})
                        .ok());
    const std::size_t capacity = g.block.capacity();
    ASSERT_TRUE(rereadGame(g.block, path.string()).ok());
    EXPECT_EQ(imageOf(g.block), saved);
    EXPECT_EQ(g.block.capacity(), capacity);
    EXPECT_EQ(g.block.draw(2), DrawRecord{}); // nothing of the cancelled draws is left behind
    std::filesystem::remove(path);

    const Status missing = rereadGame(g.block, path.string());
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.failure(), (Failure{"Cannot Open Input File", "Dos Open Failed"}));
    EXPECT_EQ(imageOf(g.block), saved);
    EXPECT_EQ(cancelChangesQuestion().text, "Are you sure you want to cancel all previous changes?");
}

TEST(Clock, ReadsLocalTimeAndCanBeSet)
{
    EXPECT_EQ(dateFromLocalTime(124, 0, 5), (Date{2024, 1, 5}));
    EXPECT_EQ(dateFromLocalTime(95, 11, 31), (Date{1995, 12, 31}));
    EXPECT_EQ(dateFromLocalTime(5, 2, 1), (Date{2005, 3, 1})); // a two-digit year count
    const std::optional<Date> now = SystemClock{}.today();
    ASSERT_TRUE(now.has_value());
    EXPECT_GE(now->year, 2024);
    TestClock clock;
    EXPECT_FALSE(clock.today().has_value());
    clock.set(kToday);
    EXPECT_EQ(clock.today(), kToday);
}
