/*
 * Holds the ticket filters to results worked out by other means: known tickets, binomial formulas
 * and a plain enumeration. Filter text goes through parseFilters into TicketFilters, which are
 * judged against a FilterHistory of the number range, the last draw and the past draws.
 * failedFilters tells what one ticket fails, keptShare and keptShareOf count or estimate how many
 * tickets pass, and drawsPassing tries the filters on a game's own draws. plainlyPasses and
 * bruteForce restate the rules without calling the judge, so a change to what a filter means has
 * to be made in both places.
 */
#include "play/filter_report.h"
#include "play/filter_share.h"
#include "play/ticket_filter.h"
#include "play_games.h"

#include <boost/math/special_functions/binomial.hpp>
#include <gtest/gtest.h>
#include <map>

using namespace karvo;
using namespace karvo::play;
using namespace karvo::test;

namespace {

double choose(unsigned n, unsigned k)
{
    return boost::math::binomial_coefficient<double>(n, k);
}

// Numbers keep the order given and the slots after them stay zero. The date is the same for each
// draw, so it cannot tell the draws of one game apart.
game::DrawRecord drawOf(std::initializer_list<int> numbers)
{
    game::DrawRecord draw{2026, 1, 1, {}};
    std::size_t i = 0;
    for (int n : numbers)
        draw.numbers[i++] = static_cast<std::uint8_t>(n);
    return draw;
}

// The filters judged the slow, plain way, written apart from the model's judge: the brute force the
// model's counting is held to.
bool plainlyPasses(const TicketFilters& f, const FilterHistory& h, const std::vector<unsigned>& t)
{
    unsigned total = 0, odd = 0, low = 0, repeats = 0, birthday = 0;
    std::map<unsigned, unsigned> digits, decades;
    for (unsigned n : t) {
        total += n;
        if (n % 2 == 1)
            ++odd;
        // Doubling avoids rounding the middle of the range: for 1 to 49 the test is 2n <= 50, so
        // 25 is still low, and for 0 to 15 it is 2n <= 15, so 7 is the last low number.
        if (2 * n <= h.lowNumber + h.highNumber)
            ++low;
        if (h.lastDraw && h.lastDraw->has(n))
            ++repeats;
        // The lower bound matters for a range that starts at 0: that number is not counted here.
        if (n >= 1 && n <= 31)
            ++birthday;
        ++digits[n % 10];
        ++decades[n / 10];
    }
    unsigned longest = 0;
    // From each position the run is followed while the next number is one higher, so 3 4 5 13
    // gives 3 from the first position. This needs t in ascending order. An empty ticket leaves
    // longest at 0.
    for (std::size_t i = 0; i < t.size(); ++i) {
        std::size_t j = i;
        while (j + 1 < t.size() && t[j + 1] == t[j] + 1)
            ++j;
        longest = std::max<unsigned>(longest, static_cast<unsigned>(j - i + 1));
    }
    const auto most = [](const std::map<unsigned, unsigned>& counts) {
        unsigned m = 0;
        for (const auto& [key, count] : counts)
            m = std::max(m, count);
        return m;
    };
    std::vector<std::uint8_t> bytes(t.begin(), t.end());
    // Draws are compared as sets, one after the other, so neither the order of the numbers nor
    // that of the draws matters here.
    const bool drawnBefore = std::any_of(h.pastDraws.begin(), h.pastDraws.end(),
                                         [&](const NumberSet& d) { return d == numberSet(bytes); });
    // A filter that is not set passes, and limits include both ends. Repeats also pass when there
    // is no last draw; otherwise the count of 0 would fail a limit such as 2-3 in a game without
    // draws.
    return (!f.total || (total >= f.total->low && total <= f.total->high)) &&
           (!f.odd || (odd >= f.odd->low && odd <= f.odd->high)) &&
           (!f.low || (low >= f.low->low && low <= f.low->high)) &&
           (!f.longestRun || longest <= *f.longestRun) && (!f.sameLastDigit || most(digits) <= *f.sameLastDigit) &&
           (!f.sameDecade || most(decades) <= *f.sameDecade) &&
           (!f.repeats || !h.lastDraw || (repeats >= f.repeats->low && repeats <= f.repeats->high)) &&
           (!f.birthday || birthday <= *f.birthday) && (!f.notPastDraw || !drawnBefore);
}

std::uint64_t bruteForce(const TicketFilters& f, const FilterHistory& h, unsigned size,
                         std::vector<unsigned> candidates = {})
{
    // An empty list stands for the whole range of the history, both ends included. A given list
    // must ascend, because walk keeps its order and plainlyPasses looks for runs between
    // neighbours.
    if (candidates.empty())
        for (unsigned n = h.lowNumber; n <= h.highNumber; ++n)
            candidates.push_back(n);
    std::uint64_t kept = 0;
    std::vector<unsigned> t;
    // The lambda is handed itself as self, since one stored in an auto variable cannot name itself
    // in its own body. Starting each level at i + 1 builds each combination once and in ascending
    // order.
    const auto walk = [&](auto&& self, std::size_t from) -> void {
        if (t.size() == size) {
            kept += plainlyPasses(f, h, t) ? 1 : 0;
            return;
        }
        for (std::size_t i = from; i < candidates.size(); ++i) {
            // All levels share t, so the number has to come off again before the next candidate is
            // tried.
            t.push_back(candidates[i]);
            self(self, i + 1);
            t.pop_back();
        }
    };
    walk(walk, 0);
    return kept;
}

TicketFilters parsed(const std::string& text)
{
    const auto filters = parseFilters(text);
    // ASSERT cannot be used in a function that returns a value, so a bad text is reported and the
    // test goes on with filters that ask nothing.
    EXPECT_TRUE(filters) << text;
    return filters ? filters.value() : TicketFilters{};
}

} // namespace

TEST(TicketFilters, JudgeEachFilterOnAKnownTicket)
{
    FilterHistory history = rangeHistory(1, 49);
    history.lastDraw = numberSet(std::vector<std::uint8_t>{3, 11, 12, 30, 41, 44});
    history.pastDraws = {numberSet(std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6})};
    // 3 4 5 13 23 45: total 93, odd 5, low 5 (up to 25), a run of 3, three end in 3, two in the 0s, one
    // repeat (3), five up to 31.
    const std::vector<std::uint8_t> ticket = {3, 4, 5, 13, 23, 45};
    // From total to birthday the limits come in pairs: one the ticket just meets, and one it
    // misses with the bit that must then be set.
    const struct
    {
        const char* filters;
        unsigned failed;
    } cases[] = {
        {"total=93", 0},
        {"total=94-200", bitOf(FilterKind::total)},
        {"odd=5", 0},
        {"odd=2-4", bitOf(FilterKind::odd)},
        {"low=5", 0},
        {"low=0-4", bitOf(FilterKind::low)},
        {"run=3", 0},
        {"run=2", bitOf(FilterKind::run)},
        {"same-digit=3", 0},
        {"same-digit=2", bitOf(FilterKind::lastDigit)},
        {"decade=3", 0},
        {"decade=2", bitOf(FilterKind::decade)},
        {"repeats=1", 0},
        {"repeats=0", bitOf(FilterKind::repeats)},
        {"birthday=5", 0},
        {"birthday=4", bitOf(FilterKind::birthday)},
        {"not-drawn", 0},
        {"odd=0-1 run=1 not-drawn", bitOf(FilterKind::odd) | bitOf(FilterKind::run)},
    };
    // The whole mask is compared, so an extra bit is as wrong as a missing one. The last case
    // shows that judging goes on after the first failure.
    for (const auto& c : cases)
        EXPECT_EQ(failedFilters(parsed(c.filters), history, ticket), c.failed) << c.filters;

    EXPECT_EQ(failedFilters(parsed("not-drawn"), history, std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}),
              bitOf(FilterKind::pastDraw));
    // Without a last draw there is nothing to repeat from: the filter lets every ticket through.
    history.lastDraw.reset();
    // Against the last draw above, the ticket has one repeat and would fail 2-3.
    EXPECT_EQ(failedFilters(parsed("repeats=2-3"), history, ticket), 0u);
}

TEST(TicketFilters, TextRoundTripsAndRefusesWhatItCannotRead)
{
    // This is the form formatFilters writes: the filters in this order, and one number where both
    // limits are equal, as in low=3. The parsed filters do not remember the order typed, so
    // another order would not come back the same.
    const std::string all = "total=100-180 odd=2-4 low=3 run=2 same-digit=2 decade=3 repeats=0-1 birthday=3 "
                            "not-drawn";
    const TicketFilters filters = parsed(all);
    EXPECT_EQ(formatFilters(filters), all);
    EXPECT_EQ(activeFilters(filters).size(), kFilterKinds);
    EXPECT_EQ(filters.total, (Limits{100, 180}));
    EXPECT_EQ(filters.low, (Limits{3, 3}));
    EXPECT_FALSE(parsed("").any());
    // These are refused, not repaired: limits the wrong way round, a missing or non-numeric value,
    // a negative one, an unknown name, a value on a filter that takes none, a third limit and a
    // number too large.
    for (const char* bad : {"total=180-100", "odd=", "odd=a", "run=-1", "colour=3", "not-drawn=1", "total=1-2-3",
                            "odd=99999"})
        EXPECT_FALSE(parseFilters(bad)) << bad;
}

TEST(TicketFilters, DescriptionsSayWhatEachAsks)
{
    const TicketFilters filters = parsed("total=100-180 run=2 not-drawn");
    EXPECT_EQ(describeFilter(filters, FilterKind::total), "total 100-180");
    EXPECT_EQ(describeFilter(filters, FilterKind::run), "at most 2 in a run");
    EXPECT_EQ(describeFilter(filters, FilterKind::pastDraw), "not a past draw");
    EXPECT_EQ(activeFilters(onlyFilter(filters, FilterKind::run)), std::vector<FilterKind>{FilterKind::run});
}

// Worked figures on 6 of 49 (C(49, 6) = 13,983,816 tickets): 25 odd and 24 even numbers, 25 low (1 ... 25);
// k numbers of 49 with no two consecutive number C(49 - k + 1, k); the totals counted from the generating
// function of the sums.
TEST(KeptShare, SixOfFortyNineAgreesWithWorkedFigures)
{
    const FilterHistory history = rangeHistory(1, 49);
    const double all = choose(49, 6);
    // For birthday=3 the range splits into 31 numbers up to 31 and 18 above, and the sum takes 0,
    // 1, 2 and 3 of the former. For run=1 the formula gives C(49 - 6 + 1, 6) = C(44, 6).
    const struct
    {
        const char* filters;
        double kept;
    } cases[] = {
        {"odd=3", choose(25, 3) * choose(24, 3)},
        {"low=3", choose(25, 3) * choose(24, 3)},
        {"run=1", choose(44, 6)},
        {"birthday=3", choose(18, 6) + 31 * choose(18, 5) + choose(31, 2) * choose(18, 4) +
                           choose(31, 3) * choose(18, 3)},
        {"total=100-200", 12'225'264},
        {"total=100-180", 10'577'567},
    };
    for (const auto& c : cases) {
        const KeptShare share = keptShare(parsed(c.filters), history, 6);
        EXPECT_TRUE(share.exact) << c.filters;
        EXPECT_EQ(share.considered, 13'983'816u);
        // A double holds counts of this size exactly, so plain equality is right here; the
        // quotient below needs the tolerant comparison.
        EXPECT_EQ(static_cast<double>(share.kept), c.kept) << c.filters;
        EXPECT_DOUBLE_EQ(share.share, c.kept / all) << c.filters;
    }
    // C(25, 3) * C(24, 3) is 2,300 * 2,024 = 4,655,200 tickets, divided by 13,983,816.
    EXPECT_NEAR(keptShare(parsed("odd=3"), history, 6).share, 0.33289911709, 1e-10);
    // Decades 0s (1-9), 10s, 20s, 30s, 40s (40-49): six numbers cannot all lie in different ones.
    EXPECT_EQ(keptShare(parsed("decade=1"), history, 6).kept, 0u);
    // Two at most per decade: choose how many of each decade's 9 or 10 numbers, 0 ... 2, adding up to 6.
    double twoEach = 0;
    const unsigned sizes[5] = {9, 10, 10, 10, 10};
    // Of the 243 ways to take 0, 1 or 2 numbers from each decade, those adding up to 6 make
    // tickets. The binomials multiply because the choice in one decade does not affect another.
    for (unsigned a = 0; a <= 2; ++a)
        for (unsigned b = 0; b <= 2; ++b)
            for (unsigned c = 0; c <= 2; ++c)
                for (unsigned d = 0; d <= 2; ++d)
                    for (unsigned e = 0; e <= 2; ++e)
                        if (a + b + c + d + e == 6)
                            twoEach += choose(sizes[0], a) * choose(sizes[1], b) * choose(sizes[2], c) *
                                       choose(sizes[3], d) * choose(sizes[4], e);
    EXPECT_EQ(static_cast<double>(keptShare(parsed("decade=2"), history, 6).kept), twoEach);
}

TEST(KeptShare, AgreesWithBruteForceOnSmallGames)
{
    FilterHistory small = rangeHistory(1, 22);
    small.lastDraw = numberSet(std::vector<std::uint8_t>{2, 9, 10, 17, 21});
    for (const auto& drawn : std::vector<std::vector<std::uint8_t>>{{1, 2, 3, 4, 5}, {2, 9, 10, 17, 21}})
        small.pastDraws.push_back(numberSet(drawn));
    // plainlyPasses scans the draws in whatever order they come, so only the counting under test
    // can depend on this sort.
    std::sort(small.pastDraws.begin(), small.pastDraws.end());
    // A range from 0 tries the edges: 0 is even and low and shares a decade with 1 to 9, but does
    // not count for the birthday filter.
    FilterHistory fromZero = rangeHistory(0, 15);
    fromZero.lastDraw = numberSet(std::vector<std::uint8_t>{0, 5, 10, 15});
    const char* filterSets[] = {
        "",
        "total=40-60",
        "odd=2-3",
        "low=1-2",
        "run=2",
        "same-digit=1",
        "decade=2",
        "repeats=1-2",
        "birthday=3",
        "not-drawn",
        "total=30-70 odd=1-4 run=3 same-digit=2 not-drawn",
        "total=45-55 low=2-3 decade=3 repeats=0-1 birthday=4",
        "total=200-300", // nothing can reach it
    };
    for (const char* text : filterSets) {
        const TicketFilters filters = parsed(text);
        // These come to 26,334, 22, 1,820 and 11,440 tickets, few enough to enumerate. With a
        // single number, the longest run and the largest digit and decade groups are all 1.
        for (const auto& [history, size] : {std::pair{&small, 5u}, std::pair{&small, 1u}, std::pair{&fromZero, 4u},
                                            std::pair{&fromZero, 7u}}) {
            const KeptShare share = keptShare(filters, *history, size, 3);
            EXPECT_TRUE(share.exact);
            EXPECT_EQ(share.considered, static_cast<std::uint64_t>(
                                            choose(history->highNumber - history->lowNumber + 1, size)));
            EXPECT_EQ(share.kept, bruteForce(filters, *history, size)) << text << " size " << size;
        }
        // A Bucket's pool: numbers with gaps between them.
        const std::vector<std::uint8_t> pool = {1, 2, 3, 5, 8, 9, 10, 13, 14, 15, 20, 21, 22};
        // Thirteen numbers in fives give 1,287 tickets. Neighbours in the pool need not be
        // consecutive, as with 3 and 5, so runs must go by value and not by position. Low numbers
        // still go by the game's range of 1 to 22, not by the pool.
        const KeptShare ofPool = keptShareOf(filters, small, pool, 5, 2);
        EXPECT_EQ(ofPool.considered, 1287u);
        EXPECT_EQ(ofPool.kept, bruteForce(filters, small, 5, std::vector<unsigned>(pool.begin(), pool.end())))
            << text;
    }
}

TEST(KeptShare, KenoSizedSpacesAreEstimatedWithAStatedInterval)
{
    // 10 of 1 ... 80: C(80, 10) is far too many to count; 5 odd of 10 keeps C(40, 5)^2 / C(80, 10).
    const FilterHistory keno = rangeHistory(1, 80);
    // C(40, 5) is 658,008, which makes the true share about 0.263.
    const double truth = choose(40, 5) * choose(40, 5) / choose(80, 10);
    const KeptShare share = keptShare(parsed("odd=5"), keno, 10);
    // For an estimate, considered is the number of tickets sampled and not the size of the space,
    // and low and high are the ends of the interval around the share.
    EXPECT_FALSE(share.exact);
    EXPECT_EQ(share.considered, kShareSamples);
    EXPECT_LE(share.low, truth);
    EXPECT_GE(share.high, truth);
    EXPECT_LT(share.high - share.low, 0.002);
    // The same limits give the same estimate: a figure does not move between two looks.
    EXPECT_EQ(keptShare(parsed("odd=5"), keno, 10).kept, share.kept);
    // Nothing passes: the interval still says how little might.
    const KeptShare none = keptShare(parsed("total=1000-1100"), keno, 10);
    // Ten numbers up to 80 add up to at most 755, so no sample can pass. The upper end must still
    // be above 0, because a sample without a hit does not prove that no ticket passes.
    EXPECT_EQ(none.kept, 0u);
    EXPECT_EQ(none.low, 0.0);
    EXPECT_GT(none.high, 0.0);
}

TEST(KeptShare, SizesTheRangeCannotHoldKeepNothing)
{
    // Too many numbers and none at all both mean that there are no tickets to consider. Five of
    // five is a single ticket, kept because empty filters ask nothing.
    EXPECT_EQ(keptShare({}, rangeHistory(1, 5), 6).considered, 0u);
    EXPECT_EQ(keptShare({}, rangeHistory(1, 5), 0).considered, 0u);
    EXPECT_EQ(keptShare({}, rangeHistory(1, 5), 5).kept, 1u);
}

TEST(DrawsPassing, EachDrawIsJudgedAsPlayedJustBeforeIt)
{
    const game::GameBlock game = GameBuilder()
                                     .named("SMALL.KRV")
                                     .set(SetRecord{1, 3, 1, 20, 3, 3})
                                     .draw(drawOf({1, 2, 3}))
                                     .draw(drawOf({2, 9, 15}))
                                     .draw(drawOf({3, 1, 2})) // the first draw again, stored out of order
                                     .draw(drawOf({4, 10, 16}))
                                     .build();
    const struct
    {
        const char* filters;
        std::size_t passing;
    } cases[] = {
        {"", 4},
        {"run=2", 2},        // 1 2 3 twice
        {"not-drawn", 3},    // only the repeat of the first draw had been drawn before
        {"repeats=0", 2},    // the first has no draw before it; the second and third share a 2 with theirs
        {"repeats=1-3", 3},  // the fourth shares nothing with the third
        {"total=6", 2},
    };
    for (const auto& c : cases) {
        const DrawsPassing passing = drawsPassing(parsed(c.filters), game);
        // The first draw is judged too, although it has nothing before it to repeat.
        EXPECT_EQ(passing.judged, 4u);
        EXPECT_EQ(passing.passing, c.passing) << c.filters;
    }
    const FilterHistory history = filterHistory(game);
    // This history covers the whole game. The first and third draws are the same set and are held
    // once, so four draws leave three.
    EXPECT_EQ(history.pastDraws.size(), 3u);
    EXPECT_TRUE(history.lastDraw && history.lastDraw->has(16) && !history.lastDraw->has(3));
    // The middle of 1 to 20 is rounded down: (1 + 20) / 2 gives 10.
    EXPECT_EQ(history.lowTop(), 10u);
}

TEST(FilterTexts, SharesReadAsPlayersReadThem)
{
    // Two decimals are the usual form. More are shown where two would round a share to 0 or 100 %,
    // while a true 0 or 1 keeps two.
    EXPECT_EQ(percentText(0.3328991171), "33.29 %");
    EXPECT_EQ(percentText(0.00001), "0.001 %"); // a share kept is never shown as nothing
    EXPECT_EQ(percentText(0), "0.00 %");
    EXPECT_EQ(percentText(1 - 1348.0 / 45057474), "99.9970 %"); // nor one kept all but a few as all
    EXPECT_EQ(percentText(1), "100.00 %");
    EXPECT_EQ(countText(13983816), "13,983,816");
    EXPECT_EQ(countText(999), "999");
    KeptShare exact;
    exact.kept = 4655200;
    exact.considered = 13983816;
    exact.share = 4655200.0 / 13983816;
    EXPECT_EQ(keptShareText(exact, 6), "These filters keep 4,655,200 of the 13,983,816 tickets of 6 numbers: 33.29 %.");
    // With no draw judged there is no share to state, and working one out would divide by zero.
    EXPECT_EQ(drawsPassingText(DrawsPassing{}), "The game has no recorded draws to try the filters on.");
    // The names are those of the filter text, so pastDraw reads not-drawn, as parseFilters takes
    // it.
    EXPECT_EQ(failuresText(bitOf(FilterKind::odd) | bitOf(FilterKind::pastDraw)), "odd, not-drawn");
}

TEST(FailingTickets, FoundAndRemovedInOnePassKeepingTheOrder)
{
    const game::GameBlock game = lotto();
    TicketBlock tickets = ticketsFor(game);
    tickets.append(ticketOf({{1, 3, 5, 7, 9, 11}}));
    tickets.append(ticketOf({{2, 9, 16, 23, 30, 37}}));
    tickets.append(ticketOf({{1, 3, 5, 7, 9, 12}}));
    tickets.append(ticketOf({{4, 9, 16, 23, 30, 38}}));
    tickets.append(ticketOf({{11, 13, 15, 17, 19, 21}}));
    // The tickets have 6, 3, 5, 2 and 6 odd numbers, so indexes 0, 2 and 4 fall outside 2-4.
    const auto failing = failingTickets(tickets, 1, parseFilters("odd=2-4").value(), filterHistory(game));
    ASSERT_EQ(failing.size(), 3u);
    EXPECT_EQ(failing[0].index, 0u);
    EXPECT_EQ(failing[1].index, 2u);
    EXPECT_EQ(failing[2].index, 4u);
    EXPECT_EQ(failing[2].failed, bitOf(FilterKind::odd));
    // The indexes belong to the block as it was judged. Removing tickets one call at a time would
    // shift the rest: once index 0 is gone, the ticket from index 2 is at 1. The return value is
    // the count that is left.
    EXPECT_EQ(removeFailingTickets(tickets, failing), 2u);
    EXPECT_EQ(tickets.ticketCount(), 2u);
    EXPECT_EQ(tickets.ticket(0), ticketOf({{2, 9, 16, 23, 30, 37}}));
    EXPECT_EQ(tickets.ticket(1), ticketOf({{4, 9, 16, 23, 30, 38}}));
    EXPECT_EQ(tickets.ticket(2), Ticket{});
}
