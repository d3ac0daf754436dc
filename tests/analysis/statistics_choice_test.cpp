// How General Statistics resolves the number, hot position and cold position from one another, the six
// figures it shows, and the numbers it starts from.
#include "analysis/analysis_state.h"
#include "analysis/statistics_choice.h"
#include "test_games.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::analysis;
using karvo::test::makeGame;

namespace {

// Set 1 ... 10 over three draws {3}, {5}, {3}: hot order 3, 5, 1, 2, 4, ...; cold order 1, 2, 4, 6, 7, 8,
// 9, 10, 5, 3.
struct SmallSet : ::testing::Test
{
    game::GameBlock game = makeGame({{1, 1, 1, 10}}, {{3}, {5}, {3}});
    GeneralStatistics statistics;
    SetNumbers set = setNumbers(game.header(), 0);
    void SetUp() override { ASSERT_TRUE(statistics.recompute(game, 0, DrawRange{3, 3, 3}).ok()); }
    Choice pick(ChosenBy by, ChoiceSpins spins, std::optional<CycleGraph> graph = std::nullopt)
    {
        return choose(statistics.hot(), statistics.cold(), set, by, graph, spins);
    }
};

} // namespace

TEST_F(SmallSet, EachSpinLeadsTheOtherTwo)
{
    struct Case
    {
        ChosenBy by;
        ChoiceSpins spins;
        std::optional<CycleGraph> graph;
        unsigned number, hot, cold;
    };
    const Case cases[] = {
        {ChosenBy::number, {1, 9, 9}, std::nullopt, 1, 3, 1},
        {ChosenBy::hotPosition, {1, 1, 9}, std::nullopt, 3, 1, 10}, // the hottest number
        {ChosenBy::coldPosition, {1, 1, 9}, std::nullopt, 5, 2, 9},
        {ChosenBy::number, {42, 1, 1}, std::nullopt, 10, 10, 8},      // above the set: its highest
        {ChosenBy::number, {0, 1, 1}, std::nullopt, 1, 3, 1},         // below: its lowest
        {ChosenBy::hotPosition, {1, 11, 1}, std::nullopt, 10, 10, 8}, // a position above N is N
        {ChosenBy::coldPosition, {1, 1, 0}, std::nullopt, 1, 3, 1},
        // A set or range change keeps what the cycle graph shows.
        {ChosenBy::setOrRange, {7, 1, 4}, CycleGraph::hotRank, 3, 1, 10},
        {ChosenBy::setOrRange, {7, 1, 4}, CycleGraph::coldRank, 6, 6, 4},
        {ChosenBy::setOrRange, {7, 1, 4}, CycleGraph::drawNumber, 7, 7, 5},
        {ChosenBy::setOrRange, {7, 1, 4}, std::nullopt, 7, 7, 5},
    };
    for (const Case& c : cases) {
        const Choice got = pick(c.by, c.spins, c.graph);
        EXPECT_EQ(got.number, c.number) << static_cast<int>(c.by) << " " << c.spins.number;
        EXPECT_EQ(got.hotPosition, c.hot) << static_cast<int>(c.by) << " " << c.spins.number;
        EXPECT_EQ(got.coldPosition, c.cold) << static_cast<int>(c.by) << " " << c.spins.number;
    }
}

TEST_F(SmallSet, TheFiguresOfTheChosenNumber)
{
    // 3: drawn twice, last drawn in the last draw, longest gap 1, average 3 / 2.
    const ChoiceFigures three =
        figuresOf(statistics.hot(), statistics.cold(), pick(ChosenBy::number, {3, 1, 1}));
    EXPECT_EQ(three.drawTotal, 2u);
    EXPECT_EQ(three.lastSkip, 0u);
    EXPECT_EQ(three.maximumSkip, 1u);
    EXPECT_EQ(three.averageSkip, 1u);
    // 7: never drawn.
    const ChoiceFigures seven =
        figuresOf(statistics.hot(), statistics.cold(), pick(ChosenBy::number, {7, 1, 1}));
    EXPECT_EQ(seven, (ChoiceFigures{0, statistics.hot()[6].hotRankTotal, statistics.cold()[4].coldRankTotal,
                                    0, 3, 3}));
}

TEST(ShownNumbers, StartAtEachSetsLowestUntilChosen)
{
    const game::GameBlock game = makeGame({{1, 1, 0, 9}, {2, 1, 0, 9}, {3, 1, 5, 15}}, {{1, 2, 6}});
    AnalysisState state;
    EXPECT_FALSE(state.shownNumbers.chosen());
    state.shownNumbers.startAtLowest(game.header());
    EXPECT_TRUE(state.shownNumbers.chosen());
    EXPECT_EQ(state.shownNumbers.numbers[2], 5u);
    state.shownNumbers.numbers[2] = 9;
    state.gameLoaded();
    EXPECT_FALSE(state.shownNumbers.chosen());
    state.selection = {{9, 9, 9}, 3};
    state.drawsLoaded(game.header(), 250);
    EXPECT_EQ(state.range, (DrawRange{250, 100, 25}));
    EXPECT_EQ(state.selection, defaultSelection(game.header()));
}

TEST(StatisticsChoice, ASetWithoutNumbersChoosesNothing)
{
    GeneralStatistics statistics;
    const Choice c = choose(statistics.hot(), statistics.cold(), SetNumbers{}, ChosenBy::hotPosition,
                            std::nullopt, {5, 5, 5});
    EXPECT_EQ(c.number, 0u);
    EXPECT_EQ(c.hotPosition, 0u);
    EXPECT_EQ(figuresOf(statistics.hot(), statistics.cold(), c), ChoiceFigures{});
}
