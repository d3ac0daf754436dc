/*
 * Checks the counting of a single combination, the search for all pairs and triples that reach a
 * minimum, and the text made from the results. Games are small lists of draws whose totals can be
 * worked out by hand, or random ones where only a property is checked. A query is built by
 * combinationQuery and filled in by countCombination, while findCombinations returns its own
 * records, pairs before triples, which combinationsText then lays out. For a combination that was
 * hit, last counts the draws after its latest hit, so 0 means the range's last draw.
 */
#include "analysis/combinations.h"
#include "analysis/combinations_text.h"
#include "test_games.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::analysis;
using karvo::test::makeGame;

namespace {

// The query comes in by value because countCombination writes total and last into the record it is
// given; the filled copy is returned.
CombinationRecord counted(const game::GameBlock& game, std::uint32_t first, std::uint32_t last,
                          CombinationRecord query)
{
    countCombination(game, first, last, query);
    return query;
}

std::pair<unsigned, unsigned> totalAndLast(const CombinationRecord& r)
{
    return {r.total, r.last};
}

} // namespace

TEST(CountCombination, RepeatedNumbersNeedThatManyOccurrences)
{
    // Three cages of 0 ... 9: numbers repeat across the cages.
    const auto game =
        makeGame({{1, 1, 0, 9}, {2, 1, 0, 9}, {3, 1, 0, 9}}, {{7, 7, 3}, {7, 7, 7}, {1, 7, 2}, {7, 3, 7}});
    const auto header = game.header();
    EXPECT_EQ(totalAndLast(counted(game, 1, 4, combinationQuery(header, 7, 7, 0, 2))), (std::pair{3u, 0u}));
    // Only draw 2 holds three 7s, and 4 - 2 = 2 draws follow it.
    EXPECT_EQ(totalAndLast(counted(game, 1, 4, combinationQuery(header, 7, 7, 7, 3))), (std::pair{1u, 2u}));
    // The numbers need not be in order.
    EXPECT_EQ(totalAndLast(counted(game, 1, 4, combinationQuery(header, 7, 3, 0, 2))), (std::pair{2u, 0u}));
    EXPECT_EQ(totalAndLast(counted(game, 1, 4, combinationQuery(header, 3, 7, 0, 2))), (std::pair{2u, 0u}));
}

TEST(CountCombination, ACombinationTwiceInOneDrawCountsOnce)
{
    // Draw 1 offers four ways to pair a 5 with a 9, yet the total is 1; draw 2 has neither, so
    // last is 1.
    const auto game = makeGame({{1, 4, 1, 20}}, {{5, 9, 5, 9}, {1, 2, 3, 4}});
    EXPECT_EQ(totalAndLast(counted(game, 1, 2, combinationQuery(game.header(), 5, 9, 0, 2))),
              (std::pair{1u, 1u}));
}

TEST(CountCombination, LastCountsBackFromTheRangesLastDraw)
{
    std::vector<std::vector<unsigned>> draws(100, {1, 2, 3});
    draws[0] = {10, 11, 12};
    const auto game = makeGame({{1, 3, 1, 20}}, draws);
    const auto header = game.header();
    EXPECT_EQ(totalAndLast(counted(game, 1, 100, combinationQuery(header, 10, 11, 0, 2))),
              (std::pair{1u, 99u}));
    EXPECT_EQ(totalAndLast(counted(game, 1, 100, combinationQuery(header, 1, 3, 0, 2))),
              (std::pair{99u, 0u}));
    // Never drawn together: total 0, last the range size.
    EXPECT_EQ(totalAndLast(counted(game, 51, 100, combinationQuery(header, 1, 10, 0, 2))),
              (std::pair{0u, 50u}));
}

TEST(FindCombinations, PairsThenTriplesInTheirOrder)
{
    const auto game = makeGame({{1, 3, 1, 5}}, {{1, 2, 3}, {1, 2, 4}, {2, 3, 4}, {1, 2, 3}});
    const CombinationSearch search = findCombinations(game, DrawRange{4, 4, 1}, 2);
    EXPECT_TRUE(search.complete);
    // (1, 2) is in draws 1, 2 and 4: total 3, last 0. (2, 4) is in draws 2 and 3, so one draw
    // follows: last 1. (1, 4) and (3, 4) come once and miss the minimum of 2. A pair carries 0 as
    // its third number.
    const std::vector<CombinationRecord> expected{
        {3, 1, 2, 0, 2, 3, 0}, {3, 1, 3, 0, 2, 2, 0}, {3, 2, 3, 0, 2, 3, 0},
        {3, 2, 4, 0, 2, 2, 1}, {3, 1, 2, 3, 3, 2, 0},
    };
    EXPECT_EQ(search.results, expected);
}

TEST(FindCombinations, RepeatsInThreeCages)
{
    const auto game =
        makeGame({{1, 1, 0, 9}, {2, 1, 0, 9}, {3, 1, 0, 9}}, {{7, 7, 3}, {7, 7, 7}, {1, 7, 2}, {7, 3, 7}});
    const CombinationSearch search = findCombinations(game, DrawRange{4, 4, 1}, 3);
    // (7, 7) is in draws 1, 2 and 4; no triple reaches 3.
    EXPECT_EQ(search.results, (std::vector<CombinationRecord>{{3, 7, 7, 0, 2, 3, 0}}));
    // With the minimum at 1 the triple from draw 2 does appear; find compares whole records, so
    // its total of 1 and last of 2 are checked too.
    const CombinationSearch once = findCombinations(game, DrawRange{4, 4, 1}, 1);
    const auto triple =
        std::find(once.results.begin(), once.results.end(), CombinationRecord{3, 7, 7, 7, 3, 1, 2});
    EXPECT_NE(triple, once.results.end());
}

TEST(FindCombinations, NoNumberPairsWithItselfWhenDrawsNeverRepeat)
{
    const auto game = karvo::test::randomGame(karvo::test::Shape::lotto, 200, 5);
    const CombinationSearch search = findCombinations(game, DrawRange{200, 200, 1}, 1);
    // Without this an empty result would pass, as the loop would have nothing to check.
    ASSERT_FALSE(search.results.empty());
    for (const CombinationRecord& r : search.results)
        EXPECT_NE(r.firstNumber, r.secondNumber);
}

TEST(FindCombinations, AFullTableStopsTheSearch)
{
    const auto game = karvo::test::randomGame(karvo::test::Shape::keno, 100, 3);
    const CombinationSearch search = findCombinations(game, DrawRange{100, 100, 25}, 1);
    EXPECT_FALSE(search.complete);
    ASSERT_EQ(search.results.size(), kCombinationTableSize);
    EXPECT_EQ(search.results.back().groupSize, 2u); // the pairs alone fill it: no triple is tried
}

TEST(FindCombinations, TotalsAndGapsReachAFullGame)
{
    // 65535 draws of 1 ... 6, then one more changed: totals of 65535 and 65534, a gap of 65534 draws.
    std::vector<std::vector<unsigned>> draws(game::kMaxDraws, {1, 2, 3, 4, 5, 6});
    draws.front() = {1, 2, 3, 10, 11, 12};
    draws.back() = {1, 2, 3, 40, 41, 42};
    const auto game = makeGame({{1, 6, 1, 49}}, draws);
    const DrawRange range{65535, 65535, 1};
    struct Expected
    {
        unsigned first, second, third;
        std::uint16_t total, last;
    };
    // Draws 1 and 65535 keep 1, 2, 3 but replace 4, 5, 6. So (1, 2, 3) is in all 65535 draws, the
    // most a uint16_t can hold, and (4, 5, 6) in 65535 - 2 = 65533, with one draw after its
    // latest. (10, 11, 12) is in draw 1 alone: 65535 - 1 = 65534 draws follow.
    const Expected expected[] = {
        {1, 2, 3, 65535, 0}, {4, 5, 6, 65533, 1}, {10, 11, 12, 1, 65534}, {40, 41, 42, 1, 0},
        {1, 2, 0, 65535, 0}, {4, 6, 0, 65533, 1}, {3, 10, 0, 1, 65534},
    };
    for (CombinationMethod method :
         {CombinationMethod::automatic, CombinationMethod::bitsets, CombinationMethod::drawTally}) {
        SCOPED_TRACE(static_cast<int>(method));
        const CombinationSearch search = findCombinations(game, range, 1, kNoCap, method);
        for (const Expected& e : expected) {
            const auto found = std::find_if(search.results.begin(), search.results.end(), [&](const auto& r) {
                return r.firstNumber == e.first && r.secondNumber == e.second && r.thirdNumber == e.third;
            });
            // Fatal, since found is dereferenced on the next lines.
            ASSERT_NE(found, search.results.end()) << e.first << " " << e.second << " " << e.third;
            EXPECT_EQ(found->total, e.total) << e.first << " " << e.second << " " << e.third;
            EXPECT_EQ(found->last, e.last) << e.first << " " << e.second << " " << e.third;
        }
    }
}

TEST(FindCombinations, NothingReachesTheMinimum)
{
    const auto game = makeGame({{1, 3, 1, 9}}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    const CombinationSearch search = findCombinations(game, DrawRange{3, 3, 1}, 2);
    // Finding nothing is a completed search; only combinationsText turns the empty list into a
    // failure.
    EXPECT_TRUE(search.complete);
    EXPECT_TRUE(search.results.empty());
    const Result<std::string> text = combinationsText(game.header(), DrawRange{3, 3, 1}, 2, search.results);
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.failure(), (Failure{"Combinations", "No combinations where found."}));
}

TEST(CombinationsText, TwoColumnsWithLfCrAndAnOddLastLine)
{
    const auto game = makeGame({{1, 3, 1, 5}}, {{1, 2, 3}, {1, 2, 4}, {2, 3, 4}, {1, 2, 3}});
    const DrawRange range{4, 4, 1};
    const Result<std::string> text =
        combinationsText(game.header(), range, 2, findCombinations(game, range, 2).results);
    ASSERT_TRUE(text.ok());
    // Results fill the rows left, then right, so five make two full rows and a half. The half row
    // has neither the separator nor a line end, and a pair leaves the 3rd# column blank.
    EXPECT_EQ(text.value(), "  Game File Name: TEST.KRV\n\r\n\r"
                            "  Start Draw = 1,   End Draw = 4,  Total Draws = 4\n\r\n\r"
                            "  Minimum Hits = 2,   Total Combinations Found = 5\n\r\n\r"
                            "  1st# 2nd# 3rd# Total Last  |  1st# 2nd# 3rd# Total Last\n\r"
                            "    1    2         3     0   |    1    3         2     0\n\r"
                            "    2    3         3     0   |    2    4         2     1\n\r"
                            "    1    2    3    2     0");
}

TEST(CombinationsText, AnEvenCountEndsWithALineEndAndTriplesFillTheRightColumn)
{
    const auto game = makeGame({{1, 3, 1, 5}}, {{1, 2, 3}});
    // Written by hand to get an even count with a triple in second place, which goes to the right
    // column.
    const std::vector<CombinationRecord> results{{3, 1, 2, 0, 2, 1, 0}, {3, 1, 2, 3, 3, 1, 0}};
    const Result<std::string> text = combinationsText(game.header(), DrawRange{1, 1, 1}, 1, results);
    ASSERT_TRUE(text.ok());
    const std::string last = "    1    2         1     0   |    1    2    3    1     0\n\r";
    EXPECT_EQ(text.value().substr(text.value().size() - last.size()), last);
}
