// The backtest: strategies that see only the past, the walk's scoring, the random portfolios' figures
// against exact ones, the correction for several strategies and the p-values' calibration.

#include "analysis/hot_cold.h"
#include "play/backtest_report.h"
#include "play/backtest_walk.h"
#include "play/prize_odds.h"
#include "play/prize_payer.h"
#include "play_games.h"
#include "testing/simulated_draws.h"

#include <boost/math/distributions/hypergeometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

namespace karvo::test {
namespace {

using namespace karvo::play;

// Builds a small game of hand-written draws, numbers running from low to high and picks of them
// per draw. A draw must not hold more numbers than a DrawRecord has room for, since the copy does
// not check.
game::GameBlock gameOfDraws(unsigned low, unsigned high, unsigned picks,
                            const std::vector<std::vector<std::uint8_t>>& draws)
{
    GameBuilder builder;
    builder.named("SMALL.KRV").set({1, static_cast<std::uint8_t>(picks), static_cast<std::uint8_t>(low),
                                    static_cast<std::uint8_t>(high), 1, static_cast<std::uint8_t>(picks)});
    for (const auto& numbers : draws) {
        // All draws carry the same date, so their order is the order in which they are added.
        // Places after the last number stay 0.
        game::DrawRecord record{2024, 1, 1, {}};
        std::copy(numbers.begin(), numbers.end(), record.numbers.begin());
        builder.draw(record);
    }
    return builder.attached().build();
}

NumberSet setOf(std::initializer_list<unsigned> numbers)
{
    NumberSet set;
    for (unsigned n : numbers)
        set.add(n);
    return set;
}

std::vector<std::uint8_t> numbersOf(const NumberSet& set)
{
    return setNumbers(set);
}

// A strategy made of a function, for the tests that plant a rule.
class PlantedStrategy : public Strategy
{
  public:
    using Pick = std::function<void(const History&, Portfolio&)>;
    // The stated ticket count is kept apart from what the function delivers, so a test can make
    // the two disagree.
    PlantedStrategy(std::size_t tickets, Pick pick) : m_tickets(tickets), m_pick(std::move(pick)) {}
    std::string name() const override { return "Planted"; }
    std::size_t tickets() const override { return m_tickets; }
    void pick(const History& past, Portfolio& out) override { m_pick(past, out); }

  private:
    std::size_t m_tickets;
    Pick m_pick;
};

// Plays from the request's default first draw to the game's last one. Tail share, seed and threads
// keep their defaults, so a test that counts over all draws sets tailShare to 0 itself.
BacktestRequest wholeGame(const game::GameBlock& game, unsigned portfolios = 99)
{
    BacktestRequest request;
    request.lastDraw = game.drawCount();
    request.portfolios = portfolios;
    return request;
}

TEST(BacktestLookAhead, AStrategyThatReadsTheDrawItIsScoredOnIsRefused)
{
    const game::GameBlock game = simulatedHistory(40, 3);
    PlantedStrategy cheat(1, [](const History& past, Portfolio& out) {
        const PastDraw& next = past.draw(past.size()); // the draw about to be scored
        NumberSet ticket;
        for (std::uint8_t n : next.numbers())
            ticket.add(n);
        out = {ticket};
    });
    // History is indexed from 0, so index size() is the first draw not yet seen. Asking for it
    // throws LookAhead, and runBacktest turns that into a failed result, so the caller needs no
    // try block.
    const auto run = runBacktest(cheat, game, wholeGame(game));
    ASSERT_FALSE(run.ok());
    EXPECT_NE(run.failure().text.find("asked for a draw it is scored on"), std::string::npos);
}

TEST(BacktestLookAhead, AStrategyScoredOnDrawTHasSeenExactlyTheDrawsBeforeIt)
{
    const game::GameBlock game = simulatedHistory(30, 5);
    const PlayedNumbers played = playedNumbers(game.header());
    std::vector<std::size_t> shown;
    PlantedStrategy spy(1, [&](const History& past, Portfolio& out) {
        shown.push_back(past.size());
        for (std::size_t i = 0; i < past.size(); ++i) {
            const PastDraw expected = pastDraw(game, played, i);
            // A failed ASSERT leaves the lambda but not the test. The portfolio then stays unset,
            // and the walk's own check of the tickets decides what follows.
            ASSERT_TRUE(std::equal(expected.numbers().begin(), expected.numbers().end(),
                                   past.draw(i).numbers().begin(), past.draw(i).numbers().end()))
                << "draw " << i + 1 << " as shown before draw " << past.size() + 1;
        }
        // The exception is caught inside the strategy here, and the run is still expected to
        // succeed: what refuses a strategy is the exception leaving pick, not the attempt itself.
        EXPECT_THROW(past.draw(past.size()), LookAhead);
        out = {setOf({1, 2, 3, 4, 5, 6})};
    });
    BacktestRequest request = wholeGame(game);
    // Draw numbers in a request count from 1, unlike the indices of History.
    request.firstDraw = 11;
    ASSERT_TRUE(runBacktest(spy, game, request).ok());
    // Draw 11 is played having seen draws 1 ... 10, draw 30 having seen 1 ... 29.
    std::vector<std::size_t> expected;
    for (std::size_t t = 11; t <= 30; ++t)
        expected.push_back(t - 1);
    EXPECT_EQ(shown, expected);
}

TEST(BacktestLookAhead, StrategiesThatBreakTheirWordAreRefused)
{
    const game::GameBlock game = simulatedHistory(20, 7);
    struct Case
    {
        const char* what;
        std::size_t states;
        Portfolio gives;
        const char* says;
    };
    // The walk checks what a strategy hands over before scoring it. The numbers 50 and 0 lie just
    // outside 1 ... 49 at either end, so both limits are tested.
    const std::vector<Case> cases = {
        {"fewer tickets than stated", 2, {setOf({1, 2, 3})}, "states 2 tickets a draw but gave 1"},
        {"a number the game does not draw", 1, {setOf({1, 2, 50})}, "played the number 50"},
        {"the number 0 of a game drawn from 1", 1, {setOf({0, 2, 3})}, "played the number 0"},
    };
    for (const Case& c : cases) {
        PlantedStrategy strategy(c.states, [&](const History&, Portfolio& out) { out = c.gives; });
        const auto run = runBacktest(strategy, game, wholeGame(game));
        ASSERT_FALSE(run.ok()) << c.what;
        EXPECT_NE(run.failure().text.find(c.says), std::string::npos) << c.what << ": " << run.failure().text;
    }
}

// The rankings follow the General Statistics' tables, whatever the draws.
TEST(BacktestRankings, HotAndDueOrdersAreThoseOfTheHotAndColdTables)
{
    // The worked example: set 1 ... 10, draws {3}, {5}, {3}.
    const game::GameBlock small = gameOfDraws(1, 10, 1, {{3}, {5}, {3}});
    std::vector<PastDraw> seen;
    const PlayedNumbers played = playedNumbers(small.header());
    for (std::size_t i = 0; i < 3; ++i)
        seen.push_back(pastDraw(small, played, i));
    const History past(seen, played);
    // The window of 50 is longer than the history, so all three draws count: 3 came twice, 5 once,
    // and the numbers never drawn follow in ascending order.
    EXPECT_EQ(hotOrder(past, 50), (std::vector<std::uint8_t>{3, 5, 1, 2, 4, 6, 7, 8, 9, 10}));
    // Numbers never drawn count as absent longest and come first, in ascending order. Then comes
    // 5, last seen one draw ago, and finally 3 from the latest draw.
    EXPECT_EQ(dueOrder(past), (std::vector<std::uint8_t>{1, 2, 4, 6, 7, 8, 9, 10, 5, 3}));

    // Random histories and windows against the tables themselves.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        // With 5 of only 20 numbers and short windows, many numbers share the same count, so the
        // comparison tests the order among ties as well as the counts.
        const game::GameBlock game = simulatedHistory(120, seed, 5, 1, 20);
        const PlayedNumbers numbers = playedNumbers(game.header());
        std::vector<PastDraw> all;
        for (std::size_t i = 0; i < 120; ++i)
            all.push_back(pastDraw(game, numbers, i));
        for (std::size_t window : {std::size_t{7}, std::size_t{40}, std::size_t{120}}) {
            const History history(all, numbers);
            analysis::HotTable hot{};
            // The table takes a first and a last draw, counted from 1 and both included. A window
            // of 7 becomes 120 - 7 + 1 = 114, so draws 114 ... 120.
            analysis::rankHot(hot, game, 0, static_cast<std::uint32_t>(120 - window + 1), 120,
                              analysis::Ranking::fresh);
            std::vector<std::uint8_t> expected;
            // Only as many rows as the game has numbers are compared.
            for (unsigned i = 0; i < numbers.count(); ++i)
                expected.push_back(static_cast<std::uint8_t>(hot[i].number));
            EXPECT_EQ(hotOrder(history, window), expected) << "seed " << seed << ", window " << window;
        }
        analysis::ColdTable cold{};
        // Absence has no window, so the cold table is ranked over the full history, draws 1 ...
        // 120.
        analysis::rankCold(cold, game, 0, 1, 120, analysis::Ranking::fresh);
        std::vector<std::uint8_t> expected;
        for (unsigned i = 0; i < numbers.count(); ++i)
            expected.push_back(static_cast<std::uint8_t>(cold[i].number));
        EXPECT_EQ(dueOrder(History(all, numbers)), expected) << "seed " << seed;
    }
}

TEST(BacktestWalk, HitsAndTiersOfAFixedTicketSetCountedByHand)
{
    // 3 of 1 ... 10; the tickets {1, 2, 3} and {4, 5} every draw.
    const game::GameBlock game = gameOfDraws(1, 10, 3, {{1, 2, 9}, {4, 5, 6}, {1, 4, 7}, {8, 9, 10}});
    PlantedStrategy file(2, [](const History&, Portfolio& out) { out = {setOf({1, 2, 3}), setOf({4, 5})}; });
    BacktestRequest request = wholeGame(game);
    // A quarter of 4 draws is one, so draws 1 ... 3 are explored and draw 4 is the tail. As draw 4
    // brings no hit, the explored part and the whole both show 6.
    request.tailShare = 0.25; // the last draw held out
    const auto run = runBacktest(file, game, request);
    ASSERT_TRUE(run.ok()) << run.failure().text;
    const StrategyRun& r = run.value();
    // Hits: draw 1: 2 + 0, draw 2: 0 + 2, draw 3: 1 + 1, draw 4: 0 + 0.
    EXPECT_EQ(r.whole.hits, 6u);
    EXPECT_EQ(r.explored.hits, 6u);
    EXPECT_EQ(r.tail.hits, 0u);
    EXPECT_EQ(r.explored.draws, 3u);
    EXPECT_EQ(r.tail.firstDraw, 4u);
    EXPECT_EQ(r.whole.ticketsPlayed, 8u);
    // Tickets counted by their hits, from 0 to 3. No hit: the second ticket in draw 1, the first
    // in draw 2 and both in draw 4; one hit: both in draw 3; two hits: one each in draws 1 and 2.
    // The sum is the 8 tickets played.
    EXPECT_EQ(r.tiers, (std::vector<std::uint64_t>{4, 2, 2, 0}));
    ASSERT_FALSE(r.curve.empty());
    // The curve is cumulative, so its last point carries the totals of the whole walk.
    EXPECT_EQ(r.curve.back().hits, 6u);
    EXPECT_EQ(r.curve.back().draw, 4u);
    // Every random portfolio plays 2 tickets of 3 and 2 numbers: expected hits a draw 3 * 3/10 + 2 * 3/10.
    EXPECT_NEAR(r.whole.randomMean / 4, 1.5, 0.15);
}

// Total hits of one ticket of k over T fair draws of m from N: the T-fold sum of the hypergeometric.
std::vector<double> exactTotalHits(unsigned k, unsigned m, unsigned N, std::size_t draws)
{
    // The distribution is symmetric in the ticket's size and the draw's, so the order of k and m
    // does not matter. k + m must not exceed N: otherwise some low hit counts are impossible and
    // Boost rejects them.
    boost::math::hypergeometric_distribution<double> one(k, m, N);
    std::vector<double> single;
    for (unsigned h = 0; h <= std::min(k, m); ++h)
        single.push_back(boost::math::pdf(one, h));
    // Before the first draw the total is 0 hits with certainty. Each pass convolves this with one
    // draw's chances, so entry x stays the chance of x hits in all; for tickets of 6 from draws of
    // 6 the list grows by 6 entries a draw, to 1801 after 300.
    std::vector<double> total{1.0};
    for (std::size_t t = 0; t < draws; ++t) {
        std::vector<double> next(total.size() + single.size() - 1, 0.0);
        for (std::size_t a = 0; a < total.size(); ++a)
            for (std::size_t b = 0; b < single.size(); ++b)
                next[a + b] += total[a] * single[b];
        total = std::move(next);
    }
    return total;
}

TEST(BacktestWalk, RandomPortfoliosMatchTheExactDistributionOfAFairDraw)
{
    const game::GameBlock game = simulatedHistory(300, 11);
    auto strategy = makeStrategy(parseStrategy("hot:6:30").value(), game.header());
    ASSERT_TRUE(strategy.ok());
    BacktestRequest request = wholeGame(game, 4000);
    // Without a held-out part the p-value and the band refer to all 300 draws, the same number the
    // exact distribution is built for.
    request.tailShare = 0;
    const auto run = runBacktest(*strategy.value(), game, request);
    ASSERT_TRUE(run.ok());
    const StrategyRun& r = run.value();
    const std::vector<double> exact = exactTotalHits(6, 6, 49, 300);
    double mean = 0;
    double variance = 0;
    for (std::size_t x = 0; x < exact.size(); ++x)
        mean += x * exact[x];
    for (std::size_t x = 0; x < exact.size(); ++x)
        variance += (x - mean) * (x - mean) * exact[x];
    EXPECT_NEAR(mean, 300 * 36.0 / 49, 1e-9);
    // Four standard errors of a mean over 4000 portfolios. The exact variance is about 173, so the
    // spread is 13.2 hits, the standard error 0.21 and the tolerance about 0.83 around 220.4.
    EXPECT_NEAR(r.whole.randomMean, mean, 4 * std::sqrt(variance / 4000));
    // The band holds the middle 95 % of the exact distribution.
    double below = 0;
    double within = 0;
    for (std::size_t x = 0; x < exact.size(); ++x) {
        // Both ends of the band belong to it, so only totals strictly under the lower end count as
        // below. Totals are whole hits and cannot cut off exactly 2.5 %, which the tolerances
        // allow for.
        below += x < r.whole.randomBand[0] ? exact[x] : 0;
        within += x >= r.whole.randomBand[0] && x <= r.whole.randomBand[1] ? exact[x] : 0;
    }
    EXPECT_NEAR(below, 0.025, 0.015);
    EXPECT_NEAR(within, 0.95, 0.025);
    // The p-value: the exact chance of at least the strategy's hits.
    double atLeast = 0;
    // Starts at the strategy's own total, as a random portfolio that equals it counts against the
    // strategy.
    for (std::size_t x = r.whole.hits; x < exact.size(); ++x)
        atLeast += exact[x];
    // pMargin is a 95 % half-width, so dividing by 1.96 gives one standard error, of which three
    // are allowed. The last term is the weight of a single portfolio among 4000.
    EXPECT_NEAR(r.whole.p, atLeast, 3 * pMargin(atLeast, 4000) / 1.96 + 1.0 / 4000);
    // The tiers of the random portfolios: 300 draws times the hypergeometric chances.
    boost::math::hypergeometric_distribution<double> one(6, 6, 49);
    for (unsigned h = 0; h <= 6; ++h) {
        const double expected = 300 * boost::math::pdf(one, h);
        // A count of rare events varies by at most about the square root of its mean, which gives
        // the standard error used here. For 6 hits the expected count is only 0.00002, and one
        // such ticket would add 1/4000 = 0.00025 to the mean, which the extra 0.001 absorbs.
        EXPECT_NEAR(r.randomTiers[h], expected, 4 * std::sqrt(expected / 4000) + 1e-3) << h << " hits";
    }
}

// Takes the results without checking them, so the header must have a prize shape and the table
// must parse for it.
PrizePayer payerFor(const game::GameHeader& header, const char* table)
{
    const PrizeShape shape = prizeShapeOf(header).value();
    return PrizePayer(parsePrizeTable(table, shape).value(), shape);
}

TEST(BacktestWalk, NetMoneyCountedByHandAndTheRandomMeanIsTheExactExpectedValue)
{
    // 3 of 1 ... 10 at 2.00 a ticket: 2 hits pay 5, 3 hits pay 50. The tickets {1, 2, 3} and {4, 5}.
    const game::GameBlock small = gameOfDraws(1, 10, 3, {{1, 2, 9}, {4, 5, 6}, {1, 2, 3}, {8, 9, 10}});
    const PrizePayer smallPayer = payerFor(small.header(), "price = 2\n2 = 5\n3 = 50\n");
    PlantedStrategy file(2, [](const History&, Portfolio& out) { out = {setOf({1, 2, 3}), setOf({4, 5})}; });
    BacktestRequest request = wholeGame(small);
    // The request holds only a pointer, so the payer has to outlive the run.
    request.prizes = &smallPayer;
    request.tailShare = 0;
    const auto run = runBacktest(file, small, request);
    ASSERT_TRUE(run.ok()) << run.failure().text;
    ASSERT_TRUE(run.value().priced);
    // Paid: 5 (draw 1), 5 (draw 2), 50 (draw 3), nothing (draw 4); 8 tickets at 2.00.
    EXPECT_DOUBLE_EQ(run.value().whole.money, 5 + 5 + 50 - 16.0);

    // 6 of 49 with a table: the random portfolios' mean is the exact expected value of a ticket of 6.
    const game::GameBlock game = simulatedHistory(400, 23);
    const PrizePayer payer = payerFor(game.header(), "price = 2\n3 = 10\n4 = 100\n5 = 5000\n6 = 1000000\n");
    auto hot = makeStrategy(parseStrategy("hot:6:40").value(), game.header());
    BacktestRequest priced = wholeGame(game, 4000);
    priced.prizes = &payer;
    const auto walked = runBacktest(*hot.value(), game, priced);
    ASSERT_TRUE(walked.ok());
    // expectedValue gives what a ticket is paid on average; the price of 2.00 is taken off here to
    // compare with net money.
    const double expected = payer.expectedValue(standardPlayedCounts(payer.shape(), 6)) - 2.0;
    const PartScore& whole = walked.value().whole;
    // The spread of one random portfolio's money over 400 draws is dominated by the rare 5 and 6 hits;
    // its mean over 4000 portfolios stays within a few standard errors of the exact value.
    boost::math::hypergeometric_distribution<double> one(6, 6, 49);
    double second = 0;
    for (unsigned h = 3; h <= 6; ++h) {
        const double paid = h == 3 ? 10 : h == 4 ? 100 : h == 5 ? 5000 : 1000000;
        // The mean square of a ticket's prize. It serves in place of the variance, which it
        // slightly exceeds, and comes almost wholly from the 6 hits: 1,000,000 squared at odds of
        // 1 in 13,983,816 gives about 71,500 of 72,000.
        second += boost::math::pdf(one, h) * paid * paid;
    }
    // Variances add up over the 400 draws and shrink by averaging over 4000 portfolios: the root
    // of 400 * 72,000 / 4000 is about 85. Four of these over 400 draws allow 0.85 a ticket.
    const double sd = std::sqrt(400 * second / 4000);
    EXPECT_NEAR(whole.randomMoneyMean / 400, expected, 4 * sd / 400 + 1e-9);
    // The exact value by hand: P(3) * 10 + P(4) * 100 + P(5) * 5000 + P(6) * 1,000,000 - 2 = -1.5629.
    double byHand = -2;
    // The terms are 0.1765 + 0.0969 + 0.0922 + 0.0715 = 0.4371, less the stake of 2.
    for (unsigned h = 3; h <= 6; ++h)
        byHand += boost::math::pdf(one, h) * (h == 3 ? 10 : h == 4 ? 100 : h == 5 ? 5000 : 1000000);
    EXPECT_NEAR(expected, byHand, 1e-9);
    EXPECT_NEAR(byHand, -1.5629, 1e-4);
    // Without a table nothing of money is counted.
    BacktestRequest plain = wholeGame(game, 10);
    // The same strategy object is walked a second time over the game, which works because a
    // strategy starts afresh when the history it is shown gets shorter.
    EXPECT_FALSE(runBacktest(*hot.value(), game, plain).value().priced);
}

TEST(BacktestWalk, TheSameSeedGivesTheSameFiguresOnAnyNumberOfThreads)
{
    const game::GameBlock game = simulatedHistory(500, 13);
    for (const char* text : {"hot:6:50", "due:6", "bucket:6:1-30", "wheel:10:6:3:40"}) {
        std::vector<StrategyRun> runs;
        // The second run on one thread separates two faults: if it differs from the first, the
        // figures do not repeat at all; if only the run on four differs, they depend on how the
        // work is divided.
        for (unsigned threads : {1u, 4u, 1u}) {
            auto strategy = makeStrategy(parseStrategy(text).value(), game.header());
            ASSERT_TRUE(strategy.ok()) << text << ": " << strategy.failure().text;
            BacktestRequest request = wholeGame(game, 200);
            request.threads = threads;
            request.seed = 77;
            auto run = runBacktest(*strategy.value(), game, request);
            ASSERT_TRUE(run.ok()) << text;
            runs.push_back(std::move(run).value());
        }
        for (const StrategyRun& r : runs) {
            EXPECT_EQ(r.whole.hits, runs[0].whole.hits) << text;
            // These are compared exactly, not within a tolerance. That holds only while a
            // portfolio's random numbers do not depend on which thread plays it or in what order.
            EXPECT_EQ(r.whole.randomAtLeast, runs[0].whole.randomAtLeast) << text;
            EXPECT_EQ(r.curve.back().randomHigh, runs[0].curve.back().randomHigh) << text;
        }
    }
}

TEST(BacktestWalk, ACancelledWalkStopsWithoutFigures)
{
    const game::GameBlock game = simulatedHistory(100, 17);
    auto strategy = makeStrategy(parseStrategy("hot:6:10").value(), game.header());
    BacktestControl control;
    // Set before the start, so the walk has to notice it by itself. Cancelling is not a failure:
    // the result is ok with its cancelled flag set, and a caller must look at that flag before
    // using any figure.
    control.cancel = true;
    const auto run = runBacktest(*strategy.value(), game, wholeGame(game), &control);
    ASSERT_TRUE(run.ok());
    EXPECT_TRUE(run.value().cancelled);
}

TEST(BacktestStrategies, TextsAndTheChecksAgainstTheGame)
{
    const game::GameBlock game = lotto();
    struct Case
    {
        const char* text;
        unsigned tickets;
        const char* fault; // nullptr: accepted; else a part of the failure's text
    };
    // The ticket count is not part of the text. Eight tickets of 6 without a shared number need 48
    // numbers and fit the game, nine would need 54 and do not. A wheel cannot guarantee 7 hits on
    // tickets of 6.
    const std::vector<Case> cases = {
        {"hot:6:50", 1, nullptr},
        {"cold:6:100", 8, nullptr},
        {"due:5", 1, nullptr},
        {"bucket:6", 10, nullptr},
        {"bucket:6:1-10,20", 5, nullptr},
        {"wheel:10:6:3:50", 1, nullptr},
        {"hot:6", 1, "is not a strategy"},
        {"warm:6:50", 1, "is not a strategy"},
        {"hot:six:50", 1, "is not a strategy"},
        {"bucket:6:1-x", 1, "is not a strategy"},
        {"hot:0:50", 1, "A ticket takes 1 to 20"},
        {"hot:6:0", 1, "last 1 to 65535 draws"},
        {"hot:6:50", 9, "9 tickets of 6 different numbers do not fit"},
        {"bucket:6:1-6", 1, "cannot make 1 different tickets"},
        {"wheel:10:6:7:50", 1, "does not fit this game"},
        {"file:", 1, "is not a strategy"},
    };
    for (const Case& c : cases) {
        // A strategy is checked in two stages: parseStrategy judges the form alone, makeStrategy
        // the values against the game. The fault a case expects may come from either, so a text
        // refused here must be one that names a fault.
        auto spec = parseStrategy(c.text);
        if (!spec) {
            ASSERT_NE(c.fault, nullptr) << c.text;
            EXPECT_NE(spec.failure().text.find(c.fault), std::string::npos) << c.text;
            continue;
        }
        spec.value().tickets = c.tickets;
        auto strategy = makeStrategy(spec.value(), game.header());
        if (c.fault) {
            ASSERT_FALSE(strategy.ok()) << c.text;
            EXPECT_NE(strategy.failure().text.find(c.fault), std::string::npos)
                << c.text << ": " << strategy.failure().text;
        } else {
            ASSERT_TRUE(strategy.ok()) << c.text << ": " << strategy.failure().text;
            // A wheel ignores the requested count because its design fixes how many tickets it
            // needs, so for texts starting with w the two counts must differ. For the others they
            // must agree.
            EXPECT_EQ(strategy.value()->tickets() == c.tickets, c.text[0] != 'w') << c.text;
            // Compares the first three letters only, enough to show that the kind of strategy
            // survives being written back as text.
            EXPECT_EQ(strategyText(spec.value()).substr(0, 3), std::string(c.text).substr(0, 3));
        }
    }
}

TEST(BacktestStrategies, EachPlaysWhatItSays)
{
    const game::GameBlock game = simulatedHistory(200, 19);
    const PlayedNumbers played = playedNumbers(game.header());
    std::vector<PastDraw> seen;
    for (std::size_t i = 0; i < 200; ++i)
        seen.push_back(pastDraw(game, played, i));
    const History past(seen, played);
    const std::vector<std::uint8_t> hot = hotOrder(past, 50);
    // Shared by the strategies below, which works because pick replaces the contents and does not
    // append to them.
    Portfolio out;

    auto make = [&](const char* text, unsigned tickets) {
        StrategySpec spec = parseStrategy(text).value();
        spec.tickets = tickets;
        // The result is turned into an rvalue so that the strategy can be moved out of it.
        return std::move(makeStrategy(spec, game.header())).value();
    };
    make("hot:6:50", 2)->pick(past, out);
    ASSERT_EQ(out.size(), 2u);
    // Several hot tickets share no number: the first takes ranks 1 to 6 of the hot order, the
    // second ranks 7 to 12.
    EXPECT_EQ(numbersOf(out[0]), numbersOf(setOf({hot[0], hot[1], hot[2], hot[3], hot[4], hot[5]})));
    EXPECT_EQ(numbersOf(out[1]), numbersOf(setOf({hot[6], hot[7], hot[8], hot[9], hot[10], hot[11]})));

    make("cold:3:50", 1)->pick(past, out);
    // Cold is the same ranking read from its end, and with 49 numbers the last index is 48.
    EXPECT_EQ(out[0], setOf({hot[48], hot[47], hot[46]}));

    const std::vector<std::uint8_t> due = dueOrder(past);
    make("due:4", 1)->pick(past, out);
    EXPECT_EQ(out[0], setOf({due[0], due[1], due[2], due[3]}));

    // The Bucket's numbers only, different tickets, and the same ones again when a walk starts over.
    auto bucket = make("bucket:5:10-20", 6);
    Portfolio first;
    // A walk is imitated by handing over growing parts of the same history, here the first 10
    // draws.
    bucket->pick(History(std::span(seen).first(10), played), first);
    ASSERT_EQ(first.size(), 6u);
    std::set<std::vector<std::uint8_t>> different;
    for (const NumberSet& ticket : first) {
        EXPECT_EQ(setSize(ticket), 5u);
        for (std::uint8_t n : numbersOf(ticket))
            EXPECT_TRUE(n >= 10 && n <= 20) << int(n);
        // Compared as sets, so two tickets with the same numbers would collapse into one and the
        // size below would fall short of 6.
        different.insert(numbersOf(ticket));
    }
    EXPECT_EQ(different.size(), 6u);
    bucket->pick(History(std::span(seen).first(11), played), out);
    // Going back from 11 draws to 10 is the sign that a new walk has begun, and the strategy must
    // restart its random sequence. If it went on with the old one, the tickets would differ from
    // the first ones.
    bucket->pick(History(std::span(seen).first(10), played), out);
    EXPECT_EQ(out, first);

    // A wheel of the 10 hottest: its tickets hold only those numbers and keep 3 if 3 of them are drawn.
    make("wheel:10:6:3:50", 1)->pick(past, out);
    // The wheel ranks over the same 50 draws as the hot order above, so its numbers are that
    // order's first ten.
    const std::set<std::uint8_t> wheeled(hot.begin(), hot.begin() + 10);
    for (const NumberSet& ticket : out)
        for (std::uint8_t n : numbersOf(ticket))
            EXPECT_TRUE(wheeled.count(n)) << int(n);
    // Goes through all 120 ways to draw 3 of the 10 numbers. For each of them a single ticket must
    // hold all three; hits spread over several tickets do not satisfy the guarantee.
    for (unsigned a = 0; a < 10; ++a)
        for (unsigned b = a + 1; b < 10; ++b)
            for (unsigned c = b + 1; c < 10; ++c) {
                const NumberSet drawn = setOf({hot[a], hot[b], hot[c]});
                EXPECT_TRUE(std::any_of(out.begin(), out.end(),
                                        [&](const NumberSet& t) { return commonNumbers(t, drawn) == 3; }));
            }
}

TEST(BacktestReport, HolmsCorrectionWorkedThrough)
{
    // Sorted: 0.005 * 4 = 0.02, 0.01 * 3 = 0.03, 0.03 * 2 = 0.06, 0.04 * 1 = 0.04 -> kept at 0.06.
    const std::vector<double> corrected = holmCorrected({0.01, 0.04, 0.03, 0.005});
    // Results come back in the order of the input, not sorted. The 0.04 is raised to 0.06 because
    // a larger p-value may not end up with a smaller corrected one.
    const std::vector<double> expected = {0.03, 0.06, 0.06, 0.02};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(corrected[i], expected[i], 1e-12);
    // 0.5 * 2 = 1.0 comes first, and 0.6 * 1 is raised to it.
    EXPECT_EQ(holmCorrected({0.6, 0.5}), (std::vector<double>{1.0, 1.0}));
    EXPECT_EQ(holmCorrected({0.2}), (std::vector<double>{0.2}));
}

TEST(BacktestReport, VerdictsInPlainWords)
{
    EXPECT_EQ(judged(0.38), "no better than random");
    // The level itself does not pass: a p-value has to lie below 0.05 to count as better than
    // random.
    EXPECT_EQ(judged(0.05), "no better than random");
    EXPECT_EQ(judged(0.03), "better than random, but only just");
    EXPECT_EQ(judged(0.004), "better than random");
    EXPECT_NEAR(pMargin(0.5, 1000), 0.031, 0.001);
    // At p = 0 the usual formula would give a margin of 0, claiming certainty after 1000
    // portfolios. One portfolio's share, 1/1000, is the least margin given.
    EXPECT_NEAR(pMargin(0.0, 1000), 0.001, 1e-12);

    StrategyRun run;
    run.name = "Hottest 6 of the last 50";
    run.tickets = 1;
    run.portfolios = 1000;
    // The verdict's figures are these totals over the 800 tickets played: 592 / 800 = 0.74, random
    // 584 / 800 = 0.73, band 560 / 800 = 0.70 to 608 / 800 = 0.76. The whole's p of 0.4 differs on
    // purpose, so a verdict drawn from the wrong part would show.
    run.explored = {1, 800, 800, 800, 592, 584.0, {560.0, 608.0}, 379, 0.38};
    run.tail = {801, 1000, 200, 200, 150, 146.0, {134.0, 158.0}, 300, 0.3};
    run.whole = {1, 1000, 1000, 1000, 742, 730.0, {700.0, 760.0}, 400, 0.4};
    BacktestReport report = makeReport({run});
    EXPECT_EQ(verdictLine(report, 0), "Hottest 6 of the last 50: 0.74 hits per ticket per draw; random 0.73 "
                                      "(band 0.70–0.76); p = 0.38 — no better than random");
    // With an explored p of 0.38 no strategy is chosen, so the tail's figures are not judged.
    EXPECT_NE(confirmationLine(report).find("nothing to confirm"), std::string::npos);

    StrategyRun better = run;
    better.name = "Better";
    better.explored.p = 0.004;
    better.tail.p = 0.02;
    report = makeReport({run, better});
    ASSERT_EQ(report.chosen, 1u);
    // The smaller of two p-values is doubled: 0.004 * 2 = 0.008.
    EXPECT_NEAR(report.corrected[1], 0.008, 1e-12);
    EXPECT_TRUE(report.confirmed);
    EXPECT_NE(verdictLine(report, 1).find("corrected for 2 strategies 0.008 — better than random"),
              std::string::npos);
    // The tail's p-value appears without a correction, since only the one chosen strategy is
    // tested there.
    EXPECT_EQ(confirmationLine(report), "Confirmed: Better on the held-out draws 801–1000: p = 0.02 — the "
                                        "held-out result is the one to trust.");
    // Only the tail changes, so the same strategy is chosen again and the confirmation alone
    // fails.
    better.tail.p = 0.3;
    report = makeReport({run, better});
    EXPECT_FALSE(report.confirmed);
    EXPECT_EQ(confirmationLine(report).substr(0, 14), "Not confirmed:");
    const std::string json = reportJson(report);
    for (const char* field : {"\"draws\": 1000", "\"name\": \"Better\"", "\"tickets\": 1", "\"hits_per_ticket\": 0.74",
                              "\"random_mean\": 0.73", "\"random_band\": [0.7, 0.76]", "\"p\": 0.004",
                              "\"p_corrected\": 0.008", "\"confirmed_p\": 0.3"})
        EXPECT_NE(json.find(field), std::string::npos) << field << " in " << json;
}

// On fair histories a strategy's p-value is uniform: as often below a level as the level says.
TEST(BacktestCalibration, PValuesOnFairHistoriesAreUniform)
{
    constexpr unsigned kHistories = 150;
    const std::vector<const char*> strategies = {"hot:6:20", "cold:6:20", "due:6", "wheel:8:6:3:20"};
    std::vector<game::GameBlock> histories;
    for (unsigned h = 0; h < kHistories; ++h)
        histories.push_back(simulatedHistory(120, 1000 + h));
    for (const char* text : strategies) {
        unsigned below05 = 0;
        unsigned below50 = 0;
        // One strategy for every history: a shorter history than the last starts it again.
        auto strategy = makeStrategy(parseStrategy(text).value(), histories[0].header());
        for (unsigned h = 0; h < kHistories; ++h) {
            const game::GameBlock& game = histories[h];
            BacktestRequest request = wholeGame(game, 199);
            // Each history gets its own seed, so the 150 p-values do not rest on one shared set of
            // random portfolios.
            request.seed = h + 1;
            request.tailShare = 0;
            const auto run = runBacktest(*strategy.value(), game, request);
            ASSERT_TRUE(run.ok());
            below05 += run.value().whole.p <= 0.05;
            below50 += run.value().whole.p <= 0.5;
        }
        // Binomial(150, q) stays within these at 99.9 %: q = 0.05 -> 0 ... 18, q = 0.5 -> 55 ... 95.
        EXPECT_LE(below05, 18u) << text;
        EXPECT_GE(below50, 55u) << text;
        EXPECT_LE(below50, 95u) << text;
    }
}

// One number drawn half as often again as the others: the hottest 6 of the last 200 find it. The signal is
// small (about 0.056 hits a draw more than random, against a spread of 0.76 a draw), so not every such
// history shows it: on 500 of them the first 80 % gives p < 0.01 about half the time and the 400 held-out
// draws confirm it less often still. This history is one where it shows; the report must then say so.
TEST(BacktestCalibration, APlantedBiasIsFoundAndConfirmedOnTheTail)
{
    // The 2000 draws are 6 of 1 ... 49 from seed 4, with number 17 weighted 1.5. The outcome hangs
    // on this seed, so changing an argument may turn the test red without any fault in the code.
    const game::GameBlock game = simulatedHistory(2000, 4, 6, 1, 49, 17, 1.5);
    auto hot = makeStrategy(parseStrategy("hot:6:200").value(), game.header());
    auto due = makeStrategy(parseStrategy("due:6").value(), game.header());
    BacktestRequest request = wholeGame(game, 1000);
    auto hotRun = runBacktest(*hot.value(), game, request);
    auto dueRun = runBacktest(*due.value(), game, request);
    ASSERT_TRUE(hotRun.ok() && dueRun.ok());
    // The strategy that should win is put second, so a choice that merely fell on the first entry
    // would not pass.
    const BacktestReport report = makeReport({std::move(dueRun).value(), std::move(hotRun).value()});
    EXPECT_LT(report.runs[1].explored.p, 0.01);
    // Two strategies are compared and the best p-value is doubled, so this asks for p < 0.005 in
    // the explored part, more than the line before.
    EXPECT_LT(report.corrected[1], 0.01);
    EXPECT_EQ(report.chosen, 1u);
    EXPECT_EQ(report.runs[1].tail.firstDraw, 1601u);
    EXPECT_TRUE(report.confirmed) << confirmationLine(report);
}

} // namespace
} // namespace karvo::test
