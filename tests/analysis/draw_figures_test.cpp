#include "analysis/draw_figures.h"
#include "test_games.h"

#include <gtest/gtest.h>

using namespace karvo::analysis;
using karvo::test::makeGame;

TEST(DrawFigures, OneDraw)
{
    const auto game = makeGame({{1, 6, 1, 49}}, {{3, 8, 15, 22, 31, 40}});
    EXPECT_EQ(drawFigures(game, 1), (DrawFigures{119, 19, 49, 70, 3, 3}));
    // A draw number beyond the last is the last draw.
    EXPECT_EQ(drawFigures(game, 7), drawFigures(game, 1));
}

TEST(DrawFigures, ZeroIsEvenAndAddsNothing)
{
    const auto game = makeGame({{1, 3, 0, 9}}, {{0, 5, 7}});
    EXPECT_EQ(drawFigures(game, 1), (DrawFigures{12, 4, 12, 0, 2, 1}));
}

TEST(DrawFigures, OnlyTheSetsOfTheCagesCount)
{
    // One cage, two sets: the figures use the first set only.
    const auto oneCage = makeGame({{1, 5, 1, 39}, {1, 1, 1, 39}}, {{1, 2, 3, 4, 5, 39}});
    EXPECT_EQ(drawFigures(oneCage, 1).total, 15u);
    // A second cage: both sets count.
    const auto twoCages = makeGame({{1, 5, 1, 39}, {2, 1, 1, 15}}, {{1, 2, 3, 4, 5, 15}});
    EXPECT_EQ(drawFigures(twoCages, 1).total, 30u);
}

TEST(DrawFigures, RangeAveragesDivideByTheRangeSize)
{
    // 100 draws of three numbers: 287 odd numbers in all (3 in 87 draws, 2 in the other 13).
    std::vector<std::vector<unsigned>> draws;
    for (int d = 0; d < 100; ++d)
        draws.push_back(d < 87 ? std::vector<unsigned>{1, 3, 5} : std::vector<unsigned>{1, 3, 4});
    const auto odd287 = makeGame({{1, 3, 0, 9}}, draws);
    const RangeFigures figures = rangeFigures(odd287, DrawRange{100, 100, 25});
    EXPECT_EQ(figures.averageOddCount, 3u);  // 2, remainder 87 > 50
    EXPECT_EQ(figures.averageEvenCount, 0u); // 13 even numbers
    EXPECT_EQ(figures.averageTotal, 8u);     // (87 * 9 + 13 * 8) / 100
    EXPECT_EQ(figures.averageOddTotal, 8u);  // (87 * 9 + 13 * 4) / 100 = 8.35
    EXPECT_EQ(figures.averageEvenTotal, 0u); // 13 * 4 / 100

    // 250 odd numbers: remainder exactly 50 adds nothing.
    for (int d = 0; d < 100; ++d)
        draws[d] = d < 50 ? std::vector<unsigned>{1, 3, 5} : std::vector<unsigned>{1, 3, 4};
    const auto odd250 = makeGame({{1, 3, 0, 9}}, draws);
    EXPECT_EQ(rangeFigures(odd250, DrawRange{100, 100, 25}).averageOddCount, 2u);
    EXPECT_EQ(rangeFigures(odd250, DrawRange{100, 100, 25}).averageEvenCount, 0u);

    // Below 51 draws the remainder never exceeds 50.
    EXPECT_EQ(roundedQuantity(79, 40), 1u);
    EXPECT_EQ(roundedQuantity(151, 100), 2u);
}

TEST(DrawFigures, AverageOfAveragesUsesTheTruncatedDrawAverages)
{
    const auto game = makeGame({{1, 2, 0, 9}}, {{1, 2}, {2, 3}, {9, 9}});
    const RangeFigures figures = rangeFigures(game, DrawRange{2, 2, 1});
    EXPECT_EQ(figures.averageTotal, 4u);                                 // (3 + 5) / 2
    EXPECT_EQ(figures.averageOfAverages, 1u);                            // (1 + 2) / 2
    EXPECT_EQ(rangeFigures(game, DrawRange{3, 1, 1}).averageTotal, 18u); // only draw 3
}
