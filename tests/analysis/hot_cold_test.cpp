/*
 * Checks the two rankings of a set's numbers, hot with the most drawn first and cold with the
 * longest undrawn first, and the history built from them. RankHistory keeps, for each draw after
 * the range's first, the positions its numbers held in the rankings of the draws before it;
 * GeneralStatistics brings tables and history together and counts how often each position came up.
 * Positions start at 1 and table rows at 0. Small games are worked out by hand, and random ones
 * are checked for sums and repeatable results.
 */
#include "analysis/hot_cold.h"
#include "analysis/rank_history.h"
#include "analysis/statistics_list.h"
#include "test_games.h"

#include <gtest/gtest.h>
#include <numeric>

using namespace karvo;
using namespace karvo::analysis;
using karvo::test::makeGame;

namespace {

struct Ranked
{
    HotTable hot{};
    ColdTable cold{};
};

Ranked ranked(const game::GameBlock& game, std::size_t set = 0)
{
    Ranked r;
    rankHot(r.hot, game, set, 1, game.drawCount(), Ranking::fresh);
    rankCold(r.cold, game, set, 1, game.drawCount(), Ranking::fresh);
    return r;
}

std::vector<unsigned> hotOrder(const HotTable& t, unsigned n)
{
    std::vector<unsigned> order;
    for (unsigned i = 0; i < n; ++i)
        order.push_back(t[i].number);
    return order;
}

std::vector<unsigned> coldOrder(const ColdTable& t, unsigned n)
{
    std::vector<unsigned> order;
    for (unsigned i = 0; i < n; ++i)
        order.push_back(t[i].number);
    return order;
}

// Dereferences the search result directly, so number must be in the table; the reference points
// into t, which has to outlive it.
const ColdEntry& coldOf(const ColdTable& t, unsigned number)
{
    return *std::find_if(t.begin(), t.end(), [&](const ColdEntry& e) { return e.number == number; });
}

} // namespace

TEST(HotCold, ThreeDrawsOfOneNumber)
{
    const auto game = makeGame({{1, 1, 1, 10}}, {{3}, {5}, {3}});
    const Ranked r = ranked(game);
    EXPECT_EQ(hotOrder(r.hot, 10), (std::vector<unsigned>{3, 5, 1, 2, 4, 6, 7, 8, 9, 10}));
    EXPECT_EQ(r.hot[0].drawTotal, 2u);
    EXPECT_EQ(r.hot[1].drawTotal, 1u);
    EXPECT_EQ(r.hot[2].drawTotal, 0u);
    // The undrawn numbers lead in ascending order, then 5, last drawn in draw 2, then 3, drawn in
    // draw 3.
    EXPECT_EQ(coldOrder(r.cold, 10), (std::vector<unsigned>{1, 2, 4, 6, 7, 8, 9, 10, 5, 3}));
    struct Skips
    {
        unsigned number, last, maximum, average;
    };
    // 3 came in draws 1 and 3: one draw between them and none after. 5 came in draw 2, with one
    // draw on each side. 7 never came, so both skips are all 3 draws and its average is 0.
    for (const Skips s : {Skips{3, 0, 1, 1}, Skips{5, 1, 1, 1}, Skips{7, 3, 3, 0}}) {
        SCOPED_TRACE(s.number);
        EXPECT_EQ(coldOf(r.cold, s.number).lastSkip, s.last);
        EXPECT_EQ(coldOf(r.cold, s.number).maximumSkip, s.maximum);
        EXPECT_EQ(coldOf(r.cold, s.number).averageSkip, s.average);
    }
    // The rows beyond the set's numbers hold the following numbers and never move.
    EXPECT_EQ(r.hot[10].number, 11u);
    EXPECT_EQ(r.hot[99].number, 100u);
}

TEST(HotCold, TiesGoToTheMostRecent)
{
    // Both drawn twice: 4's second appearance is later, so 4 is hotter.
    EXPECT_EQ(hotOrder(ranked(makeGame({{1, 1, 1, 10}}, {{4}, {6}, {6}, {4}})).hot, 2),
              (std::vector<unsigned>{4, 6}));
    // Within one draw a later slot counts as more recent: 9 is hotter than 4 and stands after it when cold.
    const Ranked oneDraw = ranked(makeGame({{1, 2, 1, 10}}, {{4, 9}}));
    EXPECT_EQ(hotOrder(oneDraw.hot, 2), (std::vector<unsigned>{9, 4}));
    EXPECT_EQ(coldOrder(oneDraw.cold, 10).back(), 9u);
    // The eight undrawn numbers take rows 0 to 7, and 4 from the earlier slot comes next.
    EXPECT_EQ(coldOrder(oneDraw.cold, 10)[8], 4u);
}

TEST(HotCold, ASetStartingAtZero)
{
    const auto game = makeGame({{1, 1, 0, 9}}, {{0}, {9}});
    const Ranked r = ranked(game);
    const SetNumbers digits = setNumbers(game.header(), 0);
    // 0 and 9 were drawn once each, 9 later. That puts 0 second when hot and ninth when cold,
    // behind the eight undrawn numbers.
    EXPECT_EQ(hotOrder(r.hot, 10), (std::vector<unsigned>{9, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(hotPosition(r.hot, digits, 0), 2u);
    EXPECT_EQ(coldPosition(r.cold, digits, 0), 9u);
    EXPECT_EQ(coldPosition(r.cold, digits, 1), 1u);
}

TEST(HotCold, ANumberOutsideTheSetIsIgnored)
{
    const auto game = makeGame({{1, 1, 1, 10}}, {{3}, {15}});
    const Ranked r = ranked(game);
    EXPECT_EQ(hotOrder(r.hot, 3), (std::vector<unsigned>{3, 1, 2}));
    // Draw 2 adds no hit but still counts as a draw, so 3 has been out for one.
    EXPECT_EQ(coldOf(r.cold, 3).lastSkip, 1u);
    RankHistory history;
    ASSERT_TRUE(history.build(game, DrawRange{2, 2, 1}).ok());
    EXPECT_EQ(history.hotRow(1)[0], 0u); // 15 has no position
    EXPECT_EQ(history.coldRow(1)[0], 0u);
}

TEST(HotCold, ANumberRepeatedInOneDrawHasAGapOfZero)
{
    // A damaged draw holds 3 twice in the set's slots.
    const auto game = makeGame({{1, 2, 1, 10}}, {{3, 3}, {5, 6}});
    const Ranked r = ranked(game);
    const ColdEntry& three = coldOf(r.cold, 3);
    EXPECT_EQ(three.maximumSkip, 1u); // the run after it, not a wrapped 0 - 1
    EXPECT_EQ(three.lastSkip, 1u);
    EXPECT_EQ(three.averageSkip, 0u); // 2 draws / (2 appearances + 1)
    EXPECT_EQ(r.hot[0].number, 3u);
    EXPECT_EQ(r.hot[0].drawTotal, 2u);
}

TEST(HotCold, CountersGoBeyond255)
{
    const auto game = makeGame({{1, 1, 1, 2}}, std::vector<std::vector<unsigned>>(300, {1}));
    const Ranked r = ranked(game);
    EXPECT_EQ(r.hot[0].drawTotal, 300u);
    EXPECT_EQ(coldOf(r.cold, 2).lastSkip, 300u);
    EXPECT_EQ(coldOf(r.cold, 2).maximumSkip, 300u);
    EXPECT_EQ(coldOf(r.cold, 1).averageSkip, 1u);
}

TEST(RankHistory, PositionsOfEachDrawInTheRankingsBeforeIt)
{
    const auto game = makeGame({{1, 1, 1, 10}}, {{3}, {5}, {3}});
    RankHistory history;
    // Row d holds the positions of draw d + 1, so three draws fill rows 1 and 2, and endRow is one
    // past them.
    ASSERT_TRUE(history.build(game, DrawRange{3, 3, 1}).ok());
    EXPECT_EQ(history.firstRow(), 1u);
    EXPECT_EQ(history.endRow(), 3u);
    // After draw 1: hot 3, 1, 2, 4, 5, ... and cold 1, 2, 4, 5, ..., 3: draw 2's 5 stands at 5 and 4.
    EXPECT_EQ(history.hotRow(1)[0], 5u);
    EXPECT_EQ(history.coldRow(1)[0], 4u);
    // After draw 2: hot 5, 3, ... and cold ..., 3, 5: draw 3's 3 stands at 2 and 9.
    EXPECT_EQ(history.hotRow(2)[0], 2u);
    EXPECT_EQ(history.coldRow(2)[0], 9u);
    EXPECT_EQ(history.hotRow(3)[0], 0u); // no row for the range's last draw

    GeneralStatistics statistics;
    ASSERT_TRUE(statistics.recompute(game, 0, DrawRange{3, 3, 1}).ok());
    // Position 5 is row 4 and position 2 is row 1; each was hit once.
    EXPECT_EQ(statistics.hot()[4].hotRankTotal, 1u);
    EXPECT_EQ(statistics.hot()[1].hotRankTotal, 1u);
    EXPECT_EQ(statistics.cold()[3].coldRankTotal, 1u);
    EXPECT_EQ(statistics.cold()[8].coldRankTotal, 1u);
}

TEST(RankHistory, EachSetsSlotsAreSorted)
{
    // Draw 2's 1 and 9 in that slot order: hot positions 3 and 2 are stored as 2, 3.
    const auto game = makeGame({{1, 2, 1, 10}}, {{9, 2}, {1, 9}});
    RankHistory history;
    ASSERT_TRUE(history.build(game, DrawRange{2, 2, 1}).ok());
    // After draw 1 the later slot puts 2 ahead of 9, so the hot order begins 2, 9, 1.
    EXPECT_EQ(history.hotRow(1)[0], 2u);
    EXPECT_EQ(history.hotRow(1)[1], 3u);
}

TEST(RankHistory, RankTotalsAddUpToTheDrawsAfterTheFirst)
{
    const auto game = karvo::test::randomGame(karvo::test::Shape::bonusCage, 100, 8);
    GeneralStatistics statistics;
    for (std::size_t set : {0u, 1u}) {
        ASSERT_TRUE(statistics.recompute(game, set, DrawRange{100, 100, 25}).ok());
        const unsigned picks = game.header().sets[set].picks;
        const auto hotSum =
            std::accumulate(statistics.hot().begin(), statistics.hot().end(), 0u,
                            [](unsigned sum, const HotEntry& e) { return sum + e.hotRankTotal; });
        const auto coldSum =
            std::accumulate(statistics.cold().begin(), statistics.cold().end(), 0u,
                            [](unsigned sum, const ColdEntry& e) { return sum + e.coldRankTotal; });
        // Each of the 99 draws after the first adds one hit per pick, which holds as long as every
        // number has a position.
        EXPECT_EQ(hotSum, 99u * picks);
        EXPECT_EQ(coldSum, 99u * picks);
    }
}

TEST(RankHistory, ARangeOfOneDrawHasNoRows)
{
    const auto game = karvo::test::randomGame(karvo::test::Shape::lotto, 30, 2);
    GeneralStatistics statistics;
    // The range is draw 30 alone; no draw in it comes before, so there is nothing to rank against.
    ASSERT_TRUE(statistics.recompute(game, 0, DrawRange{30, 1, 1}).ok());
    EXPECT_EQ(statistics.history().firstRow(), statistics.history().endRow());
    for (const HotEntry& e : statistics.hot())
        EXPECT_EQ(e.hotRankTotal, 0u);
    for (const ColdEntry& e : statistics.cold())
        EXPECT_EQ(e.coldRankTotal, 0u);
}

TEST(RankHistory, RecomputingGivesTheSameTables)
{
    const auto game = karvo::test::randomGame(karvo::test::Shape::keno, 150, 4);
    GeneralStatistics statistics;
    ASSERT_TRUE(statistics.recompute(game, 0, DrawRange{150, 100, 25}).ok());
    // Copies, because the next calls rewrite the tables. The shorter range in between would leave
    // traces if recompute did not start over.
    const HotTable hot = statistics.hot();
    const ColdTable cold = statistics.cold();
    ASSERT_TRUE(statistics.recompute(game, 0, DrawRange{120, 30, 25}).ok());
    ASSERT_TRUE(statistics.recompute(game, 0, DrawRange{150, 100, 25}).ok());
    EXPECT_EQ(statistics.hot(), hot);
    EXPECT_EQ(statistics.cold(), cold);
}
