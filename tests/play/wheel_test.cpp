// Wheels: subset numbering, the exact proof against brute force, the incremental coverage counts, the
// bounds, and the wheels the greedy construction and the search produce.

#include "play/wheel_bounds.h"
#include "play/wheel_coverage.h"
#include "play/wheel_search.h"
#include "play/wheel_verify.h"

#include <bit>
#include <gtest/gtest.h>
#include <thread>
#include <random>
#include <set>

using namespace karvo::play;

namespace {

NumberMask maskOf(std::initializer_list<unsigned> members)
{
    NumberMask mask = 0;
    for (unsigned n : members)
        mask |= NumberMask{1} << n;
    return mask;
}

unsigned bits(NumberMask mask)
{
    return static_cast<unsigned>(std::popcount(mask));
}

// The guarantee checked the slow way: every m-subset against every ticket.
std::vector<NumberMask> bruteHoles(const std::vector<NumberMask>& tickets, const Guarantee& g)
{
    std::vector<NumberMask> holes;
    forEachSubset(allNumbers(g.numbers), g.drawn, [&](NumberMask drawn) {
        bool covered = false;
        for (NumberMask ticket : tickets)
            covered = covered || bits(ticket & drawn) >= g.hits;
        if (!covered)
            holes.push_back(drawn);
        return true;
    });
    return holes;
}

std::vector<NumberMask> randomTickets(std::mt19937_64& random, unsigned v, unsigned count, unsigned lowSize,
                                      unsigned highSize)
{
    std::vector<NumberMask> tickets;
    for (unsigned i = 0; i < count; ++i) {
        const unsigned size = lowSize + static_cast<unsigned>(random() % (highSize - lowSize + 1));
        NumberMask ticket = 0;
        while (bits(ticket) < size)
            ticket |= NumberMask{1} << (random() % v);
        tickets.push_back(ticket);
    }
    return tickets;
}

unsigned memberOf(std::mt19937_64& random, NumberMask set)
{
    for (auto skip = random() % bits(set); skip > 0; --skip)
        set &= set - 1;
    return static_cast<unsigned>(std::countr_zero(set));
}

// The seven lines of the plane of order 2: every pair of 0 ... 6 lies on exactly one.
const std::vector<NumberMask> kFanoLines = {maskOf({0, 1, 3}), maskOf({1, 2, 4}), maskOf({2, 3, 5}),
                                            maskOf({3, 4, 6}), maskOf({4, 5, 0}), maskOf({5, 6, 1}),
                                            maskOf({6, 0, 2})};

} // namespace

TEST(WheelSubsets, RanksNumberEachSizeWithoutGaps)
{
    const Binomials& c = binomials();
    EXPECT_EQ(c(64, 32), 1832624140942590534ull);
    EXPECT_EQ(c(5, 7), 0u);
    for (unsigned size = 0; size <= 10; ++size) {
        std::set<std::uint64_t> ranks;
        std::uint64_t visited = 0;
        forEachSubset(allNumbers(10), size, [&](NumberMask s) {
            EXPECT_EQ(bits(s), size);
            const std::uint64_t r = subsetRank(s, c);
            EXPECT_EQ(subsetOfRank(r, size, c), s);
            ranks.insert(r);
            ++visited;
            return true;
        });
        EXPECT_EQ(visited, c(10, size));
        ASSERT_EQ(ranks.size(), visited);
        EXPECT_EQ(*ranks.rbegin(), visited - 1);
    }
    // Members 63 and the top of the word take part like any other.
    const NumberMask high = maskOf({0, 40, 63});
    EXPECT_EQ(subsetOfRank(subsetRank(high, c), 3, c), high);
}

TEST(WheelProof, AgreesWithBruteForce)
{
    struct Case
    {
        Guarantee g;
        unsigned tickets, lowSize, highSize;
    };
    const Case cases[] = {
        {{7, 2, 2}, 5, 3, 3},  {{8, 3, 3}, 10, 4, 5},  {{9, 2, 3}, 4, 3, 4},  {{10, 3, 4}, 8, 5, 6},
        {{10, 3, 6}, 3, 5, 6}, {{11, 4, 4}, 30, 6, 6}, {{12, 1, 2}, 2, 4, 6}, {{12, 3, 5}, 6, 6, 8},
        {{9, 4, 5}, 20, 5, 9}, {{6, 6, 6}, 3, 2, 6},
    };
    std::mt19937_64 random(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.g.numbers << " numbers, " << c.g.hits << " if " << c.g.drawn);
        const auto tickets = randomTickets(random, c.g.numbers, c.tickets, c.lowSize, c.highSize);
        const auto expected = bruteHoles(tickets, c.g);
        const auto proof = proveWheel(tickets, c.g, 1000);
        ASSERT_TRUE(proof.ok());
        EXPECT_EQ(proof.value().holeCount, expected.size());
        EXPECT_EQ(proof.value().holes, expected);
        EXPECT_EQ(proof.value().holds(), expected.empty());
    }
}

TEST(WheelProof, CatchesAPlantedHoleAndCapsTheList)
{
    const Guarantee pairs{7, 2, 2};
    const auto whole = proveWheel(kFanoLines, pairs);
    ASSERT_TRUE(whole.ok());
    EXPECT_TRUE(whole.value().holds());

    // Without the line 0 1 3 exactly its three pairs are left uncovered.
    const std::vector<NumberMask> holed(kFanoLines.begin() + 1, kFanoLines.end());
    const auto proof = proveWheel(holed, pairs);
    ASSERT_TRUE(proof.ok());
    EXPECT_EQ(proof.value().holeCount, 3u);
    EXPECT_EQ(proof.value().holes, (std::vector<NumberMask>{maskOf({0, 1}), maskOf({0, 3}), maskOf({1, 3})}));
    const auto capped = proveWheel(holed, pairs, 1);
    EXPECT_EQ(capped.value().holeCount, 3u);
    EXPECT_EQ(capped.value().holes, std::vector<NumberMask>{maskOf({0, 1})});

    // Numbers of a ticket outside the wheel play no part.
    std::vector<NumberMask> outside = holed;
    outside.push_back(maskOf({0, 1, 3}) << 7 | maskOf({0}));
    EXPECT_EQ(proveWheel(outside, pairs).value().holeCount, 3u);
}

TEST(WheelProof, RefusesWhatItCannotCheck)
{
    EXPECT_FALSE(proveWheel({}, {7, 0, 2}).ok());  // t = 0
    EXPECT_FALSE(proveWheel({}, {7, 3, 2}).ok());  // t > m
    EXPECT_FALSE(proveWheel({}, {7, 2, 8}).ok());  // m > v
    EXPECT_FALSE(proveWheel({}, {65, 2, 2}).ok()); // more numbers than a mask holds
    const auto huge = proveWheel({}, {64, 10, 16});
    ASSERT_FALSE(huge.ok());
    EXPECT_EQ(huge.failure().text, "Too many combinations to check.");
    // No tickets: every subset is a hole.
    EXPECT_EQ(proveWheel({}, {6, 2, 3}).value().holeCount, 20u);
}

TEST(WheelCoverage, IncrementalCountsMatchARecount)
{
    struct Case
    {
        Guarantee g;
        unsigned k;
    };
    const Case cases[] = {{{12, 3, 5}, 6}, {{10, 4, 4}, 6}, {{9, 1, 3}, 3}, {{11, 2, 2}, 5}};
    std::mt19937_64 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.g.numbers << " numbers, " << c.g.hits << " if " << c.g.drawn);
        WheelCoverage coverage(c.g, c.k);
        for (NumberMask ticket : randomTickets(random, c.g.numbers, 6, c.k, c.k))
            coverage.addTicket(ticket);
        coverage.removeTicket(2);
        for (int move = 0; move < 300; ++move) {
            const std::size_t i = random() % coverage.tickets().size();
            const NumberMask ticket = coverage.tickets()[i];
            const unsigned out = memberOf(random, ticket);
            const unsigned in = memberOf(random, allNumbers(c.g.numbers) & ~ticket);
            const auto before = static_cast<long long>(coverage.uncoveredCount());
            const long long delta = coverage.swapDelta(i, out, in);
            coverage.swap(i, out, in);
            ASSERT_EQ(static_cast<long long>(coverage.uncoveredCount()), before + delta);
        }
        const auto expected = bruteHoles(coverage.tickets(), c.g);
        ASSERT_EQ(coverage.uncoveredCount(), expected.size());
        for (NumberMask hole : expected)
            EXPECT_FALSE(coverage.isCovered(hole));
        std::set<NumberMask> listed;
        for (std::size_t i = 0; i < coverage.uncoveredCount(); ++i)
            listed.insert(coverage.uncovered(i));
        EXPECT_EQ(listed, std::set<NumberMask>(expected.begin(), expected.end()));
    }
}

TEST(WheelBounds, SchoenheimAndTheKnownSizes)
{
    EXPECT_EQ(schoenheimBound(22, 6, 3), 77u);
    EXPECT_EQ(schoenheimBound(12, 6, 4), 36u);
    EXPECT_EQ(schoenheimBound(16, 6, 4), 144u);
    EXPECT_EQ(schoenheimBound(7, 6, 3), 4u);
    EXPECT_EQ(schoenheimBound(10, 3, 1), 4u); // ceil(10 / 3)
    EXPECT_EQ(schoenheimBound(6, 6, 6), 1u);
    EXPECT_EQ(schoenheimBound(5, 6, 3), 0u); // tickets larger than the numbers: no bound
    for (const KnownWheel& w : knownWheels()) {
        SCOPED_TRACE(::testing::Message() << "C(" << w.v << "," << w.k << "," << w.t << ")");
        EXPECT_GE(w.size, schoenheimBound(w.v, w.k, w.t));
        EXPECT_EQ(bestKnownSize(w.v, w.k, w.t), w.size);
    }
    EXPECT_EQ(bestKnownSize(12, 6, 4), 41u);
    EXPECT_FALSE(bestKnownSize(13, 6, 4).has_value());
}

TEST(WheelSearch, EveryWheelProducedKeepsItsGuarantee)
{
    struct Case
    {
        Guarantee g;
        unsigned k;
    };
    const Case cases[] = {
        {{7, 3, 3}, 6},  {{10, 3, 3}, 6}, {{12, 4, 4}, 6}, {{9, 3, 4}, 5}, {{12, 3, 6}, 6},
        {{10, 1, 1}, 3}, {{8, 2, 2}, 8},  {{14, 2, 2}, 4}, {{6, 6, 6}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.g.numbers << " numbers, " << c.k << " per ticket, " << c.g.hits
                                          << " if " << c.g.drawn);
        const auto greedy = greedyWheel(c.g, c.k, 65535);
        ASSERT_TRUE(greedy.ok());
        EXPECT_TRUE(proveWheel(greedy.value(), c.g).value().holds());
        for (NumberMask ticket : greedy.value())
            EXPECT_EQ(bits(ticket), c.k);

        WheelSearchOptions options;
        options.movesPerThread = 5000;
        options.threads = 2;
        const auto searched = searchWheel(c.g, c.k, options);
        ASSERT_TRUE(searched.ok());
        const auto& wheel = searched.value().tickets;
        EXPECT_TRUE(proveWheel(wheel, c.g).value().holds());
        EXPECT_LE(wheel.size(), greedy.value().size());
        EXPECT_EQ(searched.value().greedySize, greedy.value().size());
        if (c.g.hits == c.g.drawn) {
            EXPECT_GE(wheel.size(), schoenheimBound(c.g.numbers, c.k, c.g.hits));
        }
        for (NumberMask ticket : wheel)
            EXPECT_EQ(bits(ticket), c.k);
    }
}

TEST(WheelSearch, ReachesSmallOptimaAndStopsAtTheBound)
{
    // C(7,6,3) = 4 and C(10,3,1) = 4 meet the bound; the search stops there.
    for (const auto& [g, k] : {std::pair{Guarantee{7, 3, 3}, 6u}, std::pair{Guarantee{10, 1, 1}, 3u}}) {
        WheelSearchOptions options;
        options.movesPerThread = 200000;
        options.stopAt = schoenheimBound(g.numbers, k, g.hits);
        const auto searched = searchWheel(g, k, options);
        ASSERT_TRUE(searched.ok());
        EXPECT_EQ(searched.value().tickets.size(), 4u);
        EXPECT_LT(searched.value().moves, 200000u);
    }
}

TEST(WheelSearch, SameSeedAndThreadsGiveTheSameWheel)
{
    const Guarantee g{11, 3, 3};
    WheelSearchOptions options;
    options.movesPerThread = 10000;
    options.threads = 3;
    options.seed = 99;
    const auto first = searchWheel(g, 5, options);
    const auto again = searchWheel(g, 5, options);
    ASSERT_TRUE(first.ok() && again.ok());
    EXPECT_EQ(first.value().tickets, again.value().tickets);
    EXPECT_EQ(first.value().moves, again.value().moves);
}

TEST(WheelSearch, CancelKeepsTheBestSoFar)
{
    const Guarantee g{14, 4, 4};
    WheelSearchControl control;
    WheelSearchOptions options;
    options.seconds = 30;
    // Cancelled as soon as the greedy start has published its wheel.
    std::thread canceller([&] {
        while (control.bestSize.load() == 0)
            std::this_thread::yield();
        control.cancel = true;
    });
    const auto searched = searchWheel(g, 6, options, &control);
    canceller.join();
    ASSERT_TRUE(searched.ok());
    EXPECT_TRUE(searched.value().cancelled);
    EXPECT_LE(searched.value().tickets.size(), searched.value().greedySize);
    EXPECT_EQ(control.bestSize.load(), searched.value().tickets.size());
    EXPECT_TRUE(proveWheel(searched.value().tickets, g).value().holds());
}

TEST(WheelSearch, TheTimeAndCancelEndEvenTheGreedyStart)
{
    // A greedy start of seconds (C(30, 6) subsets, each ticket weighing every number against them).
    const Guarantee g{30, 3, 6};
    {
        WheelSearchControl control;
        control.cancel = true;
        WheelSearchOptions options;
        options.seconds = 30;
        const auto searched = searchWheel(g, 6, options, &control);
        ASSERT_FALSE(searched.ok());
        EXPECT_EQ(searched.failure(), greedyStoppedFailure());
        EXPECT_EQ(control.bestSize.load(), 0u);
    }
    {
        WheelSearchOptions options;
        options.seconds = 0.001;
        const auto searched = searchWheel(g, 6, options);
        ASSERT_FALSE(searched.ok());
        EXPECT_NE(searched.failure().text.find("The time given ran out before the search had a first wheel"),
                  std::string::npos);
    }
}

TEST(WheelSearch, RefusesShapesItCannotBuild)
{
    EXPECT_FALSE(greedyWheel({10, 4, 4}, 3, 100).ok());  // k < t
    EXPECT_FALSE(greedyWheel({10, 3, 3}, 11, 100).ok()); // k > v
    EXPECT_FALSE(greedyWheel({64, 5, 6}, 6, 100).ok());  // too many subsets to count
    const auto limited = greedyWheel({20, 4, 4}, 6, 10);
    ASSERT_FALSE(limited.ok());
    EXPECT_EQ(limited.failure().text, "The wheel needs more than 10 tickets.");
}
