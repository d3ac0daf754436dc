/*
 * Checks the range that the analyses run over: the last draw, the number of draws up to it and the
 * smallest size allowed. defaultRange sets it for a game, correctRange repairs it after one of its
 * three values was typed, and drawSpan and clampToDraws fit it to the draws that exist.
 */
#include "analysis/draw_range.h"
#include "test_games.h"

#include <gtest/gtest.h>

using namespace karvo::analysis;

TEST(DrawRange, DefaultsAfterLoadingTheDraws)
{
    struct Case
    {
        std::uint32_t draws;
        DrawRange range;
        std::int32_t first;
    };
    // The first draw is last - size + 1: 250 - 100 + 1 = 151. With no draws the same sum gives 1.
    const Case cases[] = {
        {250, {250, 100, 25}, 151}, {40, {40, 40, 25}, 1}, {20, {20, 20, 20}, 1},
        {5, {5, 5, 5}, 1},          {0, {0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws);
        EXPECT_EQ(defaultRange(c.draws), c.range);
        EXPECT_EQ(defaultRange(c.draws).firstDraw(), c.first);
    }
    // The size spin of a fresh 40-draw game ranges over 25 ... 40.
    EXPECT_EQ(sizeLimits(defaultRange(40)).lower, 25);
    EXPECT_EQ(sizeLimits(defaultRange(40)).upper, 40);
}

TEST(DrawRange, TheSelectorCorrectsTypedValues)
{
    struct Case
    {
        const char* what;
        DrawRange typed;
        RangeSpin spin;
        std::uint32_t draws;
        DrawRange shown;
        bool beep;
    };
    // Only a typed value that is itself out of limits beeps; a value pulled along stays silent, as
    // when a last draw of 50 takes the size from 80 to 50. The lower limit of 10 gives way to the
    // draw count in a game of six.
    const Case cases[] = {
        {"size above the last draw", {100, 120, 25}, RangeSpin::size, 250, {100, 100, 25}, true},
        {"size below the minimum", {100, 10, 25}, RangeSpin::size, 250, {100, 25, 25}, true},
        {"last draw lowered below the size", {50, 80, 25}, RangeSpin::last, 250, {50, 50, 25}, false},
        {"minimum raised to the last draw", {60, 40, 60}, RangeSpin::minimum, 250, {60, 60, 60}, false},
        {"minimum below 10", {100, 50, 5}, RangeSpin::minimum, 250, {100, 50, 10}, true},
        {"minimum above the draw count", {100, 50, 300}, RangeSpin::minimum, 250, {100, 100, 250}, true},
        {"last draw above the draw count", {300, 100, 25}, RangeSpin::last, 250, {250, 100, 25}, true},
        {"last draw below 10", {4, 4, 25}, RangeSpin::last, 250, {10, 10, 25}, true},
        {"a game of six draws keeps to them", {3, 3, 6}, RangeSpin::last, 6, {6, 6, 6}, true},
        {"values left from before an erase", {250, 100, 25}, RangeSpin::size, 200, {200, 100, 25}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RangeCorrection corrected = correctRange(c.typed, c.spin, c.draws);
        EXPECT_EQ(corrected.range, c.shown);
        EXPECT_EQ(corrected.beep, c.beep);
    }
}

TEST(DrawRange, SpansStayInsideTheDrawsHeld)
{
    const karvo::game::GameBlock game = karvo::test::makeGame({{1, 1, 1, 10}}, {{1}, {2}, {3}});
    EXPECT_EQ(heldDraws(game), 3u);
    const DrawSpan all = drawSpan(game, DrawRange{3, 3, 1});
    EXPECT_EQ(all.first, 1u);
    EXPECT_EQ(all.last, 3u);
    const DrawSpan beyond = drawSpan(game, DrawRange{9, 20, 1});
    EXPECT_EQ(beyond.first, 1u);
    EXPECT_EQ(beyond.last, 3u);
    EXPECT_TRUE(drawSpan(game, DrawRange{0, 0, 0}).empty());
    EXPECT_EQ(clampToDraws(DrawRange{9, 20, 1}, 3), (DrawRange{3, 3, 1}));
    // A size of 0 is raised to 1, so the clamped range still covers draw 2.
    EXPECT_EQ(clampToDraws(DrawRange{2, 0, 1}, 3), (DrawRange{2, 1, 1}));
}
