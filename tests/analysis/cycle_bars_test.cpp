#include "analysis/cycle_bars.h"
#include "analysis/rank_history.h"
#include "test_games.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::analysis;
using karvo::test::makeGame;

namespace {

// A one-number set 1 ... 10 whose draws hold `value` at the given draw numbers and 1 elsewhere.
game::GameBlock drawnAt(unsigned draws, std::initializer_list<unsigned> at, unsigned value = 9)
{
    std::vector<std::vector<unsigned>> numbers(draws, {1});
    for (unsigned d : at)
        numbers[d - 1] = {value};
    return makeGame({{1, 1, 1, 10}}, numbers);
}

CycleBars numberBars(const game::GameBlock& game, unsigned value, DrawRange range)
{
    return cycleBars(game, RankHistory{}, CycleGraph::drawNumber, 0, value, range);
}

} // namespace

TEST(CycleBars, FromOneAppearanceToTheNext)
{
    const CycleBars bars = numberBars(drawnAt(10, {3, 7, 8}), 9, DrawRange{10, 10, 10});
    EXPECT_EQ(bars.bars, (std::vector<std::uint32_t>{2, 4, 1, 3}));
    EXPECT_FALSE(bars.foundInFirstRow);
    // Drawn in the first draw as well: the first bar covers draws 1 ... 2 and starts with an appearance.
    const CycleBars withFirst = numberBars(drawnAt(10, {1, 3, 7, 8}), 9, DrawRange{10, 10, 10});
    EXPECT_EQ(withFirst.bars, (std::vector<std::uint32_t>{2, 4, 1, 3}));
    EXPECT_TRUE(withFirst.foundInFirstRow);
}

TEST(CycleBars, ACycleLongerThan40)
{
    EXPECT_EQ(numberBars(drawnAt(50, {1, 46}), 9, DrawRange{50, 50, 25}).bars,
              (std::vector<std::uint32_t>{45, 5}));
}

TEST(CycleBars, AtMost400BarsAreClosed)
{
    const CycleBars bars = numberBars(makeGame({{1, 1, 1, 10}}, std::vector<std::vector<unsigned>>(500, {4})),
                                      4, DrawRange{500, 500, 25});
    ASSERT_EQ(bars.bars.size(), kMaxClosedBars + 1);
    EXPECT_EQ(bars.bars.back(), 1u);
}

TEST(CycleBars, RankGraphsReadTheHistoryUpToTheDrawBeforeTheLast)
{
    const auto game = makeGame({{1, 1, 1, 10}}, {{3}, {5}, {3}});
    RankHistory history;
    const DrawRange range{3, 3, 1};
    ASSERT_TRUE(history.build(game, range).ok());
    // Hot positions that came up: 5 after draw 1, 2 after draw 2.
    EXPECT_EQ(cycleBars(game, history, CycleGraph::hotRank, 0, 2, range).bars,
              (std::vector<std::uint32_t>{1, 1}));
    EXPECT_EQ(cycleBars(game, history, CycleGraph::hotRank, 0, 5, range).bars,
              (std::vector<std::uint32_t>{2}));
    EXPECT_TRUE(cycleBars(game, history, CycleGraph::hotRank, 0, 5, range).foundInFirstRow);
    EXPECT_EQ(cycleBars(game, history, CycleGraph::coldRank, 0, 9, range).bars,
              (std::vector<std::uint32_t>{1, 1}));
    // A range of one draw has no history row to read.
    const DrawRange one{3, 1, 1};
    ASSERT_TRUE(history.build(game, one).ok());
    EXPECT_EQ(cycleBars(game, history, CycleGraph::hotRank, 0, 2, one).bars, (std::vector<std::uint32_t>{0}));
}

TEST(CycleBars, BuiltOnlyAsFarAsTheBarsReadTheyMatchTheFullHistory)
{
    // Lotto positions come up about once in eight draws: 401 bars need some 3,200 rows of 30,000. Keno's
    // last positions come up rarely, so their bars read further.
    using karvo::test::Shape;
    for (const Shape shape : {Shape::lotto, Shape::keno}) {
        const game::GameBlock game = karvo::test::randomGame(shape, 30000, 5);
        const DrawRange range{30000, 30000, 25};
        RankHistory full;
        ASSERT_TRUE(full.build(game, range).ok());
        const unsigned positions = shape == Shape::lotto ? 49 : 80;
        for (const CycleGraph graph : {CycleGraph::drawNumber, CycleGraph::hotRank, CycleGraph::coldRank})
            for (const unsigned value : {1u, 2u, positions / 2, positions}) {
                const auto built = buildCycleBars(game, graph, 0, value, range);
                ASSERT_TRUE(built.ok());
                const CycleBars expected = cycleBars(game, full, graph, 0, value, range);
                EXPECT_EQ(built.value().bars, expected.bars)
                    << static_cast<int>(graph) << ", value " << value;
                EXPECT_EQ(built.value().foundInFirstRow, expected.foundInFirstRow);
            }
    }
}
