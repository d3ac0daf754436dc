#include "play/ticket_make.h"
#include "play/ticket_filter.h"
#include "play_games.h"

#include <gtest/gtest.h>
#include <set>

using namespace karvo;
using namespace karvo::play;
using namespace karvo::test;

namespace {

BucketPools poolsWith(std::initializer_list<std::vector<unsigned>> cages)
{
    BucketPools pools{};
    std::size_t k = 0;
    for (const auto& numbers : cages) {
        for (unsigned n : numbers)
            pools[k].numbers[pools[k].count++] = static_cast<std::uint8_t>(n);
        ++k;
    }
    return pools;
}

std::vector<unsigned> range(unsigned low, unsigned high)
{
    std::vector<unsigned> numbers;
    for (unsigned n = low; n <= high; ++n)
        numbers.push_back(n);
    return numbers;
}

unsigned longestRun(const std::vector<std::uint8_t>& sorted)
{
    unsigned longest = 0;
    for (std::size_t i = 0, run = 0; i < sorted.size(); ++i) {
        run = i > 0 && sorted[i] == sorted[i - 1] + 1 ? run + 1 : 1;
        longest = std::max<unsigned>(longest, static_cast<unsigned>(run));
    }
    return longest;
}

std::array<std::uint8_t, 13> request(std::initializer_list<int> numbers)
{
    std::array<std::uint8_t, 13> bytes{};
    bytes[0] = static_cast<std::uint8_t>(numbers.size());
    std::size_t i = 1;
    for (int n : numbers)
        bytes[i++] = static_cast<std::uint8_t>(n);
    return bytes;
}

} // namespace

TEST(CageShares, MinimumFirstThenInTurn)
{
    const GameHeader twoCages =
        makeGame("TWO.KRV", {SetRecord{1, 5, 1, 69, 2, 5}, SetRecord{2, 1, 1, 26, 1, 3}}, 0).header();
    EXPECT_EQ(cageShares(twoCages, 3, 2, {69, 26}), (std::vector<unsigned>{2, 1}));
    EXPECT_EQ(cageShares(twoCages, 5, 2, {69, 26}), (std::vector<unsigned>{3, 2}));
    EXPECT_EQ(cageShares(twoCages, 8, 2, {69, 26}), (std::vector<unsigned>{5, 3}));
    EXPECT_EQ(cageShares(twoCages, 8, 2, {69, 1}), (std::vector<unsigned>{5, 1})); // the pool limits cage 2
    EXPECT_EQ(cageShares(lotto().header(), 8, 1, {49}), (std::vector<unsigned>{8}));
}

TEST(RandomTickets, DrawFromThePoolsWithoutRepeats)
{
    const GameBlock game = fivePlusOne();
    TicketBlock block = ticketsFor(game, 600);
    const BucketPools pools = poolsWith({{5, 9, 14, 20, 21, 22, 23, 24, 30, 41, 52, 60}, {3, 8, 11}});
    std::mt19937_64 random(7);
    const RandomRequest ask{500, 6, 2, 2};
    EXPECT_EQ(appendRandomTickets(block.bytes(), game.header(), pools, ask, random), 500u);
    ASSERT_EQ(block.ticketCount(), 500u);
    std::set<TicketKey> seen;
    for (std::size_t i = 0; i < block.ticketCount(); ++i) {
        const Ticket t = block.ticket(i);
        EXPECT_EQ(t.numberCount, 6);
        const CageNumbers cages = ticketCages(t, 2);
        ASSERT_EQ(cages[0].size(), 5u);
        ASSERT_EQ(cages[1].size(), 1u);
        EXPECT_TRUE(std::is_sorted(cages[0].begin(), cages[0].end()));
        EXPECT_EQ(std::adjacent_find(cages[0].begin(), cages[0].end()), cages[0].end());
        EXPECT_LE(longestRun(cages[0]), 2u);
        for (unsigned n : cages[0])
            EXPECT_NE(std::find(pools[0].numbers.begin(), pools[0].numbers.begin() + 12, n),
                      pools[0].numbers.begin() + 12);
        EXPECT_TRUE(cages[1][0] == 3 || cages[1][0] == 8 || cages[1][0] == 11);
        EXPECT_TRUE(seen.insert(ticketKey(t, 2)).second) << "ticket " << i + 1 << " repeats";
    }
    EXPECT_EQ(block.ticket(500), Ticket{});
}

TEST(RandomTickets, FixedSeedRepeatsItself)
{
    const GameBlock game = lotto();
    const BucketPools pools = poolsWith({range(1, 49)});
    TicketBlock a = ticketsFor(game);
    TicketBlock b = ticketsFor(game);
    std::mt19937_64 first(2024);
    std::mt19937_64 second(2024);
    appendRandomTickets(a.bytes(), game.header(), pools, {20, 6, 1, 6}, first);
    appendRandomTickets(b.bytes(), game.header(), pools, {20, 6, 1, 6}, second);
    EXPECT_EQ(std::vector<std::uint8_t>(a.image().begin(), a.image().end()),
              std::vector<std::uint8_t>(b.image().begin(), b.image().end()));
}

TEST(RandomTickets, FewerWhenNoNewTicketCanBeFound)
{
    const GameBlock game = lotto();
    TicketBlock block = ticketsFor(game);
    block.append(ticketOf({{1, 2, 3, 4, 5, 6}}));
    std::mt19937_64 random(1);
    // Seven numbers give seven tickets of six; one is in the set already.
    EXPECT_EQ(
        appendRandomTickets(block.bytes(), game.header(), poolsWith({range(1, 7)}), {20, 6, 1, 6}, random),
        6u);
    EXPECT_EQ(block.ticketCount(), 7u);
    // A run limit no ticket can keep gives none.
    TicketBlock none = ticketsFor(game);
    EXPECT_EQ(
        appendRandomTickets(none.bytes(), game.header(), poolsWith({range(1, 6)}), {5, 6, 1, 2}, random), 0u);
    // Never more than the block has room for: 3 records and 5 spare ones leave 7 before the trailer.
    TicketBlock tight = ticketsFor(game, 3);
    EXPECT_EQ(
        appendRandomTickets(tight.bytes(), game.header(), poolsWith({range(1, 49)}), {20, 6, 1, 6}, random),
        7u);
}

TEST(ScreenedTickets, OnlyPassingTicketsAndTheRejectedCounted)
{
    const GameBlock game = lotto();
    TicketBlock block = ticketsFor(game, 300);
    const auto filters = parseFilters("total=100-180 odd=2-4 run=2").value();
    const FilterHistory history = filterHistory(game);
    std::mt19937_64 random(3);
    const RandomOutcome outcome =
        appendScreenedTickets(block.bytes(), game.header(), poolsWith({range(1, 49)}), {200, 6, 1, 6}, filters,
                              history, random);
    EXPECT_EQ(outcome.appended, 200u);
    EXPECT_GT(outcome.rejected, 0u); // about two in five fail these filters
    for (std::size_t i = 0; i < block.ticketCount(); ++i) {
        const std::vector<std::uint8_t> numbers = ticketCages(block.ticket(i), 1)[0];
        EXPECT_TRUE(passesFilters(filters, history, numbers)) << "ticket " << i + 1;
    }
}

// When the filters leave fewer tickets than asked, every one of them is made, and the count the Bucket
// offers says so beforehand.
TEST(ScreenedTickets, AllThatExistWhenTooFewPass)
{
    const struct
    {
        GameBlock game;
        std::vector<std::vector<unsigned>> pools;
        RandomRequest request;
        const char* filters;
        double exist;
    } cases[] = {
        // Five odd of 1 ... 10 and one even: 1 * 5.
        {lotto(), {range(1, 10)}, {40, 6, 1, 6}, "odd=5", 5},
        // No two consecutive numbers of 1 ... 10 in six (C(5, 6) = 0), the run limit asking the same.
        {lotto(), {range(1, 10)}, {40, 6, 1, 1}, "", 0},
        // Three odd of cage 1's 1 ... 9 (C(5, 3) * C(4, 2) = 60), one of three in cage 2.
        {fivePlusOne(), {range(1, 9), {1, 2, 3}}, {300, 6, 2, 5}, "odd=3", 180},
        // The run limit and a run filter: the tighter one holds. Four of 1 ... 8, none consecutive: C(5, 4).
        {lotto(), {range(1, 8)}, {40, 4, 1, 3}, "run=1", 5},
    };
    for (const auto& c : cases) {
        BucketPools pools{};
        for (std::size_t k = 0; k < c.pools.size(); ++k)
            for (unsigned n : c.pools[k])
                pools[k].numbers[pools[k].count++] = static_cast<std::uint8_t>(n);
        const auto filters = parseFilters(c.filters).value();
        const FilterHistory history = filterHistory(c.game);
        const BucketTickets exist = ticketsFromBucket(c.game.header(), pools, c.request, filters, history);
        EXPECT_TRUE(exist.exact);
        EXPECT_EQ(exist.count, c.exist) << c.filters;
        TicketBlock block = ticketsFor(c.game, 400);
        std::mt19937_64 random(5);
        const RandomOutcome outcome =
            appendScreenedTickets(block.bytes(), c.game.header(), pools, c.request, filters, history, random);
        EXPECT_EQ(static_cast<double>(outcome.appended), c.exist) << c.filters;
    }
}

TEST(AddOneTicket, AppendsSortedByCage)
{
    const GameBlock game = fivePlusOne();
    TicketBlock block = ticketsFor(game);
    const AddOneOutcome added =
        appendOneTicket(block.bytes(), game.header(), request({41, 3, 25, 12, 33, 7}), 6, 2);
    EXPECT_TRUE(added.appended);
    EXPECT_FALSE(added.conflict);
    EXPECT_EQ(block.ticket(0), ticketOf({{3, 12, 25, 33, 41}, {7}}));

    const GameBlock one = lotto();
    TicketBlock single = ticketsFor(one);
    EXPECT_TRUE(
        appendOneTicket(single.bytes(), one.header(), request({9, 2, 40, 1, 17, 33, 4}), 7, 1).appended);
    EXPECT_EQ(single.ticket(0), ticketOf({{1, 2, 4, 9, 17, 33, 40}}));
}

TEST(AddOneTicket, RefusesConflictsAndBadNumbers)
{
    const GameBlock game = fivePlusOne();
    TicketBlock block = ticketsFor(game);
    block.append(ticketOf({{1, 2, 3, 4, 5}, {6}}));
    block.append(ticketOf({{3, 12, 25, 33, 41}, {7}}));

    const AddOneOutcome same =
        appendOneTicket(block.bytes(), game.header(), request({33, 41, 3, 12, 25, 7}), 6, 2);
    EXPECT_FALSE(same.appended);
    EXPECT_EQ(same.conflict, 1u);
    EXPECT_FALSE(same.failure);

    struct Case
    {
        std::array<std::uint8_t, 13> request;
        unsigned numbers;
        const char* text;
    };
    const Case cases[] = {
        {request({1, 2, 3, 4, 70, 7}), 6, "Number 70 is outside the range 1 to 69 of cage 1."},
        {request({1, 2, 3, 4, 5, 27}), 6, "Number 27 is outside the range 1 to 26 of cage 2."},
        {request({1, 2, 3, 2, 5, 7}), 6, "Number 2 is entered twice in cage 1."},
        {request({1, 2, 3, 4, 5, 7, 8}), 7, "The ticket has 7 numbers, more than its cages take (6)."},
        {request({1, 2, 3, 4, 5, 7}), 5, "A ticket takes 1 to 12 numbers; this one has 6."},
        {request({}), 0, "A ticket takes 1 to 12 numbers; this one has 0."},
    };
    for (const Case& c : cases) {
        const AddOneOutcome refused = appendOneTicket(block.bytes(), game.header(), c.request, c.numbers, 2);
        EXPECT_FALSE(refused.appended);
        EXPECT_FALSE(refused.conflict);
        ASSERT_TRUE(refused.failure) << c.text;
        EXPECT_EQ(refused.failure->text, c.text);
        EXPECT_EQ(refused.failure->title, "Invalid Ticket");
    }
    EXPECT_EQ(block.ticketCount(), 2u);
}
