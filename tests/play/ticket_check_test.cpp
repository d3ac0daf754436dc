#include "play/checked_wins.h"
#include "play/reference_check.h"
#include "play/ticket_check.h"
#include "play/winners.h"
#include "play_games.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::play;
using namespace karvo::test;

namespace {

constexpr unsigned kModes[] = {kMainNumbers, kWithAlternate,  kExactOrder,
                               kAnyOrder,    kFrontPairExact, kBackPairExact};

struct ModeCase
{
    const char* shape;
    GameBlock game;
    std::vector<Ticket> tickets;
    // Hits of each ticket against draw 1, by mode in the order of kModes.
    std::vector<std::array<unsigned, 6>> hits;
};

std::vector<ModeCase> modeCases()
{
    std::vector<ModeCase> cases;
    {
        GameBlock game = pickThree(1);
        setDraw(game, 0, {5, 5, 1});
        cases.push_back({"pick-3",
                         game,
                         {ticketOf({{5}, {5}, {1}}), ticketOf({{1}, {5}, {5}}), ticketOf({{5}, {2}, {2}})},
                         {{1, 3, 3, 3, 2, 2}, {1, 3, 1, 3, 1, 1}, {1, 1, 1, 1, 1, 0}}});
    }
    {
        GameBlock game = pickFour(1);
        setDraw(game, 0, {1, 2, 3, 4});
        cases.push_back(
            {"pick-4",
             game,
             {ticketOf({{4}, {3}, {2}, {1}}), ticketOf({{9}, {2}, {3}, {4}}), ticketOf({{1}, {2}, {7}, {7}})},
             {{1, 4, 0, 4, 0, 0}, {0, 3, 3, 3, 1, 2}, {1, 2, 2, 2, 2, 0}}});
    }
    {
        GameBlock game = lottoWithBonus(1);
        setDraw(game, 0, {3, 11, 17, 25, 38, 44, 9});
        cases.push_back({"one cage with a bonus set",
                         game,
                         {ticketOf({{3, 9, 11, 17, 40, 41}}), ticketOf({{9, 44, 45, 46, 47, 48}})},
                         {{3, 4, 3, 4, 1, 1}, {1, 2, 1, 2, 0, 0}}});
    }
    {
        GameBlock game = fivePlusOne(1);
        setDraw(game, 0, {10, 20, 30, 40, 50, 20});
        cases.push_back({"two cages 5+1",
                         game,
                         {ticketOf({{10, 20, 31, 41, 51}, {20}}), ticketOf({{1, 2, 3, 4, 5}, {20}}),
                          ticketOf({{20, 21, 22, 23, 24}, {10}})},
                         {{2, 3, 3, 3, 2, 2}, {1, 1, 1, 1, 0, 0}, {2, 2, 1, 2, 0, 0}}});
    }
    return cases;
}

TicketBlock blockOf(const GameBlock& game, const std::vector<Ticket>& tickets)
{
    TicketBlock block = ticketsFor(game, tickets.size());
    for (const Ticket& t : tickets)
        block.append(t);
    return block;
}

// Tickets as the set may hold them: valid ones, unsorted ones, repeated numbers, and damaged records.
std::vector<Ticket> randomTickets(const GameHeader& game, std::size_t count, std::mt19937& random,
                                  bool clean = false)
{
    const unsigned cages = game::cageCount(game);
    std::vector<Ticket> tickets;
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (std::size_t i = 0; i < count; ++i) {
        if (!clean && pick(0, 19) == 0) { // a damaged record: anything at all
            Ticket t;
            t.numberCount = static_cast<std::uint8_t>(pick(0, 20));
            for (auto& e : t.entries)
                e = static_cast<std::uint8_t>(pick(0, 12) == 0 ? 0xFF : pick(0, 110));
            tickets.push_back(t);
            continue;
        }
        CageNumbers numbers(cages);
        const unsigned room = static_cast<unsigned>(kEntryCount) - (cages - 1);
        unsigned total = 0;
        for (unsigned k = 0; k < cages; ++k) {
            const SetRecord& set = game.sets[cages > 1 ? k : 0];
            const unsigned want = static_cast<unsigned>(pick(cages > 1 ? 1 : 3, cages > 1 ? 3 : 10));
            while (numbers[k].size() < want && total < room) {
                const auto n = static_cast<std::uint8_t>(pick(set.lowNumber, set.highNumber));
                if (clean && std::find(numbers[k].begin(), numbers[k].end(), n) != numbers[k].end())
                    continue;
                numbers[k].push_back(n);
                ++total;
            }
        }
        tickets.push_back(makeTicket(numbers));
    }
    return tickets;
}

std::vector<WinnerRecord> listedWins(const TicketsView& tickets, const GameView& game,
                                     const CheckRequest& request, const CheckOptions& options = {})
{
    const CheckOutcome outcome = play::checkTickets(tickets, game, request, options);
    EXPECT_TRUE(outcome.listed());
    return outcome.wins;
}

} // namespace

TEST(CheckTickets, EveryModeOnEveryShape)
{
    for (const ModeCase& c : modeCases()) {
        const TicketBlock block = blockOf(c.game, c.tickets);
        const GameView game = GameView::of(c.game);
        for (std::size_t m = 0; m < 6; ++m) {
            const CheckRequest request{0, 1, 1, kModes[m]};
            const std::vector<WinnerRecord> fast = listedWins(TicketsView::of(block), game, request);
            const std::vector<WinnerRecord> plain = referenceCheck(TicketsView::of(block), game, request);
            ASSERT_EQ(fast.size(), c.tickets.size()) << c.shape;
            for (std::size_t t = 0; t < c.tickets.size(); ++t) {
                const WinnerRecord expected{static_cast<std::uint32_t>(t + 1), 1, c.hits[t][m]};
                EXPECT_EQ(fast[t], expected) << c.shape << ", mode " << kModes[m] << ", ticket " << t + 1;
                EXPECT_EQ(plain[t], expected) << c.shape << ", mode " << kModes[m] << ", ticket " << t + 1;
            }
        }
    }
}

TEST(CheckTickets, MinimumHitsOrderAndSpan)
{
    GameBlock game = lotto(4);
    setDraw(game, 0, {1, 2, 3, 4, 5, 6});
    setDraw(game, 1, {1, 2, 3, 10, 11, 12});
    setDraw(game, 2, {20, 21, 22, 23, 24, 25});
    setDraw(game, 3, {1, 2, 3, 4, 30, 31});
    const TicketBlock block =
        blockOf(game, {ticketOf({{1, 2, 3, 4, 5, 6}}), ticketOf({{40, 41, 42, 43, 44, 45}}),
                       ticketOf({{10, 11, 12, 1, 2, 3}})});
    const GameView view = GameView::of(game);
    const TicketsView tickets = TicketsView::of(block);
    EXPECT_EQ(listedWins(tickets, view, {3, 1, 4, kMainNumbers}),
              (std::vector<WinnerRecord>{{1, 1, 6}, {1, 2, 3}, {1, 4, 4}, {3, 1, 3}, {3, 2, 6}, {3, 4, 3}}));
    EXPECT_EQ(listedWins(tickets, view, {4, 2, 4, kMainNumbers}),
              (std::vector<WinnerRecord>{{1, 4, 4}, {3, 2, 6}}));
    // An end beyond the draws is cut to them; a start after the end or an unknown mode compares nothing.
    EXPECT_EQ(listedWins(tickets, view, {6, 1, 900, kMainNumbers}).size(), 2u);
    EXPECT_TRUE(listedWins(tickets, view, {0, 3, 2, kMainNumbers}).empty());
    EXPECT_TRUE(listedWins(tickets, view, {0, 1, 4, 0x1003}).empty());

    // Never more records than the buffer holds: the first ones, in order.
    const TicketChecker checker(tickets, view, {3, 1, 4, kMainNumbers});
    EXPECT_EQ(checker.capacity(), 12u);
    std::vector<WinnerRecord> four(4);
    EXPECT_EQ(checker.checkAll(four), 4u);
    EXPECT_EQ(four.back(), (WinnerRecord{3, 1, 3}));
}

TEST(CheckTickets, ProductionEqualsReferenceOnRandomSets)
{
    struct Shape
    {
        const char* name;
        GameBlock game;
        bool clean = false; // only tickets the program makes (no repeats, no damage)
        std::size_t tickets = 120;
    };
    std::vector<Shape> shapes{
        {"pick-3", pickThree(200)},
        {"pick-4", pickFour(200)},
        {"one cage with a bonus set", lottoWithBonus(200)},
        {"two cages 5+1", fivePlusOne(200)},
        {"one cage 6 of 49", lotto(200)},
        {"two cages 5+1, clean tickets", fivePlusOne(200), true, 117},
        // Three blocks of tickets, the last one short.
        {"one cage 6 of 49, many tickets", lotto(200), false, 600},
        // More (cage, number) pairs than 128.
        {"two cages of 0 ... 99",
         makeGame("WIDE.KRV", {SetRecord{1, 8, 0, 99, 1, 8}, SetRecord{2, 8, 0, 99, 1, 8}}, 200)}};
    std::mt19937 random(20240601);
    for (Shape& shape : shapes) {
        randomDraws(shape.game, random);
        const TicketBlock block =
            blockOf(shape.game, randomTickets(shape.game.header(), shape.tickets, random, shape.clean));
        const TicketsView tickets = TicketsView::of(block);
        const GameView game = GameView::of(shape.game);
        for (unsigned mode : kModes)
            for (unsigned minHits : {0u, 2u, 3u})
                for (auto [start, end] : {std::pair{1u, 200u}, std::pair{17u, 150u}, std::pair{200u, 900u}}) {
                    const CheckRequest request{minHits, start, end, mode};
                    const std::vector<WinnerRecord> expected = referenceCheck(tickets, game, request);
                    const auto where = ::testing::Message() << shape.name << ", mode " << mode << ", min "
                                                            << minHits << ", draws " << start << "-" << end;
                    // Threads share blocks of tickets and, with small runs, the draws of one block.
                    for (unsigned threads : {1u, 2u, 3u, 8u})
                        EXPECT_EQ(listedWins(tickets, game, request, {threads, kWinsLimit, 16}), expected)
                            << where << ", " << threads << " threads";
                    // The companion library's call: one thread, into a buffer that holds every pair.
                    const TicketChecker checker(tickets, game, request);
                    std::vector<WinnerRecord> buffer(checker.capacity());
                    buffer.resize(checker.checkAll(buffer));
                    EXPECT_EQ(buffer, expected) << where << ", into a buffer";
                }
    }
}

TEST(CheckTickets, TooManyWinsAreCountedNotListed)
{
    GameBlock game = lotto(300);
    std::mt19937 random(7);
    randomDraws(game, random);
    const TicketBlock block = blockOf(game, randomTickets(game.header(), 700, random, true));
    const TicketsView tickets = TicketsView::of(block);
    const GameView view = GameView::of(game);
    const CheckRequest request{1, 1, 300, kMainNumbers};
    const std::uint64_t all = referenceCheck(tickets, view, request).size();
    ASSERT_GT(all, 1000u);
    struct Case
    {
        std::uint64_t limit;
        bool listed;
    };
    for (const Case c : {Case{all, true}, Case{all - 1, false}, Case{10, false}, Case{0, false}})
        for (unsigned threads : {1u, 3u, 8u}) {
            const CheckOutcome outcome = play::checkTickets(tickets, view, request, {threads, c.limit, 16});
            EXPECT_EQ(outcome.winCount, all) << "limit " << c.limit << ", " << threads << " threads";
            EXPECT_EQ(outcome.listed(), c.listed) << "limit " << c.limit << ", " << threads << " threads";
            EXPECT_EQ(outcome.wins.size(), c.listed ? all : 0u);
        }

    const auto refused = checkResults(tickets, view, request, {2, 10, 16});
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure().title, "Check Tickets");
    EXPECT_EQ(refused.failure().text,
              std::to_string(all) + " wins: too many to list; raise the minimum hits or narrow the draws.");
}

TEST(CheckTickets, StoppedCheckListsNothing)
{
    GameBlock game = lotto(50);
    const TicketBlock block = blockOf(game, {ticketOf({{1, 2, 3, 4, 5, 6}})});
    const std::atomic<bool> stop{true};
    const CheckOutcome outcome = play::checkTickets(TicketsView::of(block), GameView::of(game),
                                                    {0, 1, 50, kMainNumbers}, {2, kWinsLimit, 16, &stop});
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.listed());
    EXPECT_TRUE(outcome.wins.empty());
}
