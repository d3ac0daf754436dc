// The fast computations against their plain reference versions, on seeded random games of every shape.
#include "analysis/combinations.h"
#include "analysis/combinations_tally.h"
#include "analysis/hot_cold.h"
#include "analysis/rank_history.h"
#include "analysis/reference/combinations_reference.h"
#include "analysis/reference/hot_cold_reference.h"
#include "analysis/set_numbers.h"
#include "test_games.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

using namespace karvo;
using namespace karvo::analysis;
using karvo::test::Shape;

namespace {

// These are all the arguments randomGame takes, and name prints all three, so the trace of a
// failing case is enough to build its game again.
struct Case
{
    Shape shape;
    unsigned draws;
    std::uint32_t seed;
};

// Lengths of 64, 65 and 129 lie at or just past a multiple of 64, where a row of 64-bit words is
// full or has just begun a new word. The single-draw game gives histories without rows. Seeds are
// fixed so that a failing case can be run again.
const Case kCases[] = {
    {Shape::keno, 120, 1},
    {Shape::keno, 64, 2},
    {Shape::lotto, 300, 3},
    {Shape::lotto, 1, 4},
    {Shape::pick3, 400, 5},
    {Shape::pick3, 65, 6},
    {Shape::bonusCage, 250, 7},
    {Shape::bonusSameCage, 200, 8},
    {Shape::damaged, 300, 9},
    {Shape::damaged, 129, 10},
    {Shape::randomSets, 150, 11},
    {Shape::randomSets, 90, 12},
    {Shape::randomSets, 200, 13},
    {Shape::randomSets, 77, 14},
    {Shape::digitsDamaged, 500, 19},
    {Shape::digitsDamaged, 70, 20},
    // Long enough for totals and runs beyond 255.
    {Shape::pick3, 3000, 15},
    {Shape::lotto, 1500, 16},
    {Shape::keno, 2000, 17},
    {Shape::damaged, 2000, 18},
    {Shape::digitsDamaged, 3000, 22},
};

// Both ways of counting, and the choice between them, give the reference's results.
const CombinationMethod kMethods[] = {CombinationMethod::automatic, CombinationMethod::bitsets,
                                      CombinationMethod::drawTally};

std::string name(CombinationMethod method)
{
    return "method " + std::to_string(static_cast<int>(method));
}

std::string name(const Case& c)
{
    return "shape " + std::to_string(static_cast<int>(c.shape)) + ", " + std::to_string(c.draws) +
           " draws, seed " + std::to_string(c.seed);
}

// Ranges that exercise the whole game, a middle window, the newest draws, a single draw and two draws.
std::vector<DrawRange> rangesOf(unsigned draws)
{
    const auto n = static_cast<std::int32_t>(draws);
    std::vector<DrawRange> ranges{{n, n, 1}, {n, 1, 1}, {n, std::min(n, 2), 1}};
    // For 120 draws this is the 60 draws from 31 to 90. It is the one range that ends before the
    // game does, so it alone leaves draws for a continued ranking. Short games go without it; with
    // one draw its size n / 2 would be 0.
    if (n >= 10)
        ranges.push_back({n - n / 4, n / 2, 1});
    return ranges;
}

// The sizes must match before the loop indexes both lists. A failed ASSERT leaves only this
// helper, so the calling test goes on with its next case.
void expectSameSearch(const CombinationSearch& fast, const CombinationSearch& plain)
{
    EXPECT_EQ(fast.complete, plain.complete);
    ASSERT_EQ(fast.results.size(), plain.results.size());
    for (std::size_t i = 0; i < fast.results.size(); ++i)
        ASSERT_EQ(fast.results[i], plain.results[i]) << "result " << i;
}

} // namespace

TEST(ReferenceMatch, CombinationSearchesAgree)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(name(c));
        const game::GameBlock game = karvo::test::randomGame(c.shape, c.draws, c.seed);
        const game::GameHeader header = game.header();
        // Both ends belong to the set: digits 0 to 9 give 9 - 0 + 1 = 10.
        const unsigned numbers = header.sets[0].highNumber - header.sets[0].lowNumber + 1u;
        // Only the digit games have to offer the tally; for the other shapes the check below
        // passes whatever tallyKinds returns.
        const bool digits = c.shape == Shape::pick3 || c.shape == Shape::digitsDamaged;
        // The games the tally is for must not fall back on the bitsets unseen.
        EXPECT_TRUE(!digits || tallyKinds(countedSlots(header), numbers) != 0);
        for (const DrawRange& range : rangesOf(c.draws)) {
            SCOPED_TRACE("range " + std::to_string(range.lastDraw) + "/" + std::to_string(range.rangeSize));
            for (std::uint32_t minimum : {0u, 1u, 2u, 4u, 9u}) {
                // A small table makes the stop at a full table happen in pairs and in triples.
                for (std::size_t capacity : {std::size_t{40}, std::size_t{700}, kCombinationTableSize}) {
                    SCOPED_TRACE("minimum " + std::to_string(minimum) + ", capacity " +
                                 std::to_string(capacity));
                    const CombinationSearch plain =
                        reference::findCombinations(game, range, minimum, capacity);
                    for (CombinationMethod method : kMethods) {
                        SCOPED_TRACE(name(method));
                        expectSameSearch(findCombinations(game, range, minimum, capacity, method), plain);
                    }
                }
            }
        }
    }
}

TEST(ReferenceMatch, TheFullTableStopAgreesAtEveryBoundary)
{
    const game::GameBlock game = karvo::test::randomGame(Shape::lotto, 150, 21);
    const DrawRange range{150, 150, 1};
    // The uncapped search gives the full count from which the capacities below are placed.
    const CombinationSearch all = reference::findCombinations(game, range, 1, kNoCap);
    ASSERT_TRUE(all.complete);
    ASSERT_GT(all.results.size(), 1200u);
    const std::size_t total = all.results.size();
    for (std::size_t capacity : {std::size_t{0}, std::size_t{1}, std::size_t{1200}, total - 1, total}) {
        SCOPED_TRACE(capacity);
        const CombinationSearch fast = findCombinations(game, range, 1, capacity);
        expectSameSearch(fast, reference::findCombinations(game, range, 1, capacity));
        // A table filled exactly still counts as complete: with capacity total nothing was left
        // out, with total - 1 one record was.
        EXPECT_EQ(fast.complete, capacity >= total);
        EXPECT_EQ(fast.results.size(), std::min(capacity, total));
    }
    expectSameSearch(findCombinations(game, range, 1, kNoCap), all);
}

TEST(ReferenceMatch, TheStopAgreesAroundThePairsOfDigitGames)
{
    // Few pairs, then their triples: the table fills in either.
    const Case cases[] = {{Shape::pick3, 300, 23}, {Shape::digitsDamaged, 200, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c));
        const game::GameBlock game = karvo::test::randomGame(c.shape, c.draws, c.seed);
        const DrawRange range{static_cast<std::int32_t>(c.draws), static_cast<std::int32_t>(c.draws), 1};
        const CombinationSearch all = reference::findCombinations(game, range, 1, kNoCap);
        ASSERT_TRUE(all.complete);
        const std::size_t total = all.results.size();
        // Pairs come before triples in the results, so this count is the place where one kind ends
        // and the other begins.
        const auto pairs = static_cast<std::size_t>(
            std::count_if(all.results.begin(), all.results.end(),
                          [](const CombinationRecord& r) { return r.groupSize == 2; }));
        // Leaves room for pairs + 1 below the total, so that at least one capacity fills the table
        // among the triples.
        ASSERT_GT(total, pairs + 1);
        for (std::size_t capacity :
             {std::size_t{0}, std::size_t{1}, pairs - 1, pairs, pairs + 1, total - 1, total}) {
            SCOPED_TRACE(capacity);
            const CombinationSearch plain = reference::findCombinations(game, range, 1, capacity);
            for (CombinationMethod method : kMethods) {
                SCOPED_TRACE(name(method));
                const CombinationSearch fast = findCombinations(game, range, 1, capacity, method);
                expectSameSearch(fast, plain);
                EXPECT_EQ(fast.complete, capacity >= total);
                EXPECT_EQ(fast.results.size(), std::min(capacity, total));
            }
        }
        for (CombinationMethod method : kMethods)
            expectSameSearch(findCombinations(game, range, 1, kNoCap, method), all);
    }
}

TEST(ReferenceMatch, SingleCountsAgree)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(name(c));
        const game::GameBlock game = karvo::test::randomGame(c.shape, c.draws, c.seed);
        const game::GameHeader header = game.header();
        std::mt19937 rng(c.seed);
        for (int i = 0; i < 200; ++i) {
            // Values run from 0 to 99 without regard to the set's limits, so numbers outside it
            // are asked for too, such as 50 to 99 in a game ending at 49.
            const unsigned a = rng() % 100, b = rng() % 100, third = rng() % 100;
            // Equal numbers are the interesting ones in games with repeats.
            const unsigned second = i % 3 == 0 ? a : b;
            // Odd rounds ask for triples. Round 15 is odd and divides by both 3 and 5, so all
            // three numbers are equal, a triple such as 7, 7, 7.
            const unsigned group = i % 2 ? 3 : 2;
            CombinationRecord fast = combinationQuery(header, a, second, i % 5 == 0 ? a : third, group);
            // Copied before counting, so both counts start from the same query and the comparison
            // covers the whole record.
            CombinationRecord plain = fast;
            const std::uint32_t last = 1 + rng() % c.draws;
            const std::uint32_t first = 1 + rng() % last;
            countCombination(game, first, last, fast);
            reference::countCombination(game, first, last, plain);
            ASSERT_EQ(fast, plain) << a << " " << second << " " << third << " over " << first << "-" << last;
        }
    }
}

TEST(ReferenceMatch, RankingsAgreeFreshAndContinued)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(name(c));
        const game::GameBlock game = karvo::test::randomGame(c.shape, c.draws, c.seed);
        for (std::size_t set = 0; set < game.header().setCount; ++set) {
            for (const DrawRange& range : rangesOf(c.draws)) {
                const std::uint32_t first = static_cast<std::uint32_t>(range.firstDraw());
                const std::uint32_t last = static_cast<std::uint32_t>(range.lastDraw);
                HotTable fastHot{}, plainHot{};
                ColdTable fastCold{}, plainCold{};
                rankHot(fastHot, game, set, first, last, Ranking::fresh);
                reference::rankHot(plainHot, game, set, first, last, Ranking::fresh);
                rankCold(fastCold, game, set, first, last, Ranking::fresh);
                reference::rankCold(plainCold, game, set, first, last, Ranking::fresh);
                ASSERT_EQ(fastHot, plainHot) << "set " << set;
                ASSERT_EQ(fastCold, plainCold) << "set " << set;
                // Continuing in steps of a few draws gives the same as the reference continuing.
                for (std::uint32_t from = last + 1; from <= c.draws; from += 3) {
                    const std::uint32_t to = std::min<std::uint32_t>(from + 2, c.draws);
                    rankHot(fastHot, game, set, from, to, Ranking::continued);
                    reference::rankHot(plainHot, game, set, from, to, Ranking::continued);
                    rankCold(fastCold, game, set, from, to, Ranking::continued);
                    reference::rankCold(plainCold, game, set, from, to, Ranking::continued);
                    ASSERT_EQ(fastHot, plainHot) << "set " << set << " continued to " << to;
                    ASSERT_EQ(fastCold, plainCold) << "set " << set << " continued to " << to;
                }
            }
        }
    }
}

TEST(ReferenceMatch, RankHistoriesAndHitsAgree)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(name(c));
        const game::GameBlock game = karvo::test::randomGame(c.shape, c.draws, c.seed);
        // One object serves all ranges, so rows kept from an earlier build would show up as
        // differences.
        RankHistory fast;
        for (const DrawRange& range : rangesOf(c.draws)) {
            const reference::History plain = reference::buildRankHistory(game, range);
            ASSERT_TRUE(fast.build(game, range).ok());
            // The row count of the range, against which complete() is checked after each build
            // below.
            const std::uint32_t fullRows = fast.endRow() - fast.firstRow();
            // One pass, and chunks of a few rows on several threads, each started from the draws before it;
            // a row limit fills only the first rows.
            struct Build
            {
                HistoryOptions options;
                std::uint32_t rows; // rows filled at most
            };
            constexpr auto kAll = std::numeric_limits<std::uint32_t>::max();
            // No game here has 4096 rows, so the first build is one chunk on one thread. The
            // chunks of 5 and of 1 row put many seams between threads, and the last build stops
            // after 9 rows.
            for (const Build& b :
                 {Build{{1, kAll, 4096}, kAll}, Build{{2, kAll, 5}, kAll}, Build{{3, kAll, 5}, kAll},
                  Build{{8, kAll, 1}, kAll}, Build{{3, 9, 2}, 9}}) {
                SCOPED_TRACE(::testing::Message()
                             << b.options.threads << " threads, chunks of " << b.options.minChunkRows
                             << ", at most " << b.rows << " rows");
                ASSERT_TRUE(fast.build(game, range, b.options).ok());
                // Summed in 64 bits: row 1 plus kAll, 4294967295, would wrap to 0 in 32 bits, and
                // every row would then be expected empty. The minimum brings the result back into
                // 32 bits.
                const std::uint32_t end =
                    std::min<std::uint64_t>(std::uint64_t{fast.firstRow()} + b.rows, kAll);
                static constexpr std::array<std::uint8_t, game::kSlotCount> kUnfilled{};
                // Row 0 and the rows past the range are compared as well. From end on, rows must
                // be zero, even those an earlier build of the same object had filled.
                for (std::uint32_t d = 0; d <= c.draws; ++d) {
                    const auto& hot = d < end ? plain.hot[d] : kUnfilled;
                    const auto& cold = d < end ? plain.cold[d] : kUnfilled;
                    ASSERT_TRUE(std::equal(hot.begin(), hot.end(), fast.hotRow(d).begin()))
                        << "hot row " << d;
                    ASSERT_TRUE(std::equal(cold.begin(), cold.end(), fast.coldRow(d).begin()))
                        << "cold row " << d;
                }
                // A limit that the range does not reach leaves the history complete: a range of
                // two draws has one row, well under 9.
                EXPECT_EQ(fast.complete(), fullRows <= b.rows);
            }
            // The last build above stopped after 9 rows at most; the hits need the full history
            // again.
            ASSERT_TRUE(fast.build(game, range).ok());
            for (std::size_t set = 0; set < game.header().setCount; ++set) {
                HotTable fastHot{}, plainHot{};
                ColdTable fastCold{}, plainCold{};
                // The tables are not ranked first, so the comparison shows just what countRankHits
                // writes into empty ones.
                countRankHits(fastHot, fastCold, fast, game.header(), set);
                reference::countRankHits(plainHot, plainCold, plain, game, set, range);
                ASSERT_EQ(fastHot, plainHot);
                ASSERT_EQ(fastCold, plainCold);
            }
        }
    }
}
