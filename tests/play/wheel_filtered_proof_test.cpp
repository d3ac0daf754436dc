#include "play/wheel_filtered_proof.h"
#include "play/wheel_tickets.h"
#include "play_games.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::play;
using namespace karvo::test;

namespace {

// Every draw of `size` numbers of the range, judged one by one: the uncovered draws that pass.
std::uint64_t uncoveredByBruteForce(const std::vector<NumberMask>& tickets, const Guarantee& g,
                                    const std::vector<std::uint8_t>& numbers, unsigned size,
                                    const TicketFilters& filters, const FilterHistory& history)
{
    std::uint64_t uncovered = 0;
    std::vector<std::uint8_t> draw;
    const auto walk = [&](auto&& self, unsigned from) -> void {
        if (draw.size() == size) {
            NumberMask wheeled = 0;
            for (std::size_t i = 0; i < numbers.size(); ++i)
                if (std::find(draw.begin(), draw.end(), numbers[i]) != draw.end())
                    wheeled |= NumberMask{1} << i;
            if (static_cast<unsigned>(std::popcount(wheeled)) < g.drawn || !passesFilters(filters, history, draw))
                return;
            const bool covered = std::any_of(tickets.begin(), tickets.end(), [&](NumberMask t) {
                return static_cast<unsigned>(std::popcount(t & wheeled)) >= g.hits;
            });
            uncovered += covered ? 0 : 1;
            return;
        }
        for (unsigned n = from; n <= history.highNumber; ++n) {
            draw.push_back(static_cast<std::uint8_t>(n));
            self(self, n + 1);
            draw.pop_back();
        }
    };
    walk(walk, history.lowNumber);
    return uncovered;
}

std::vector<NumberMask> greedyWheel(const std::vector<std::uint8_t>& numbers, unsigned k, unsigned t, unsigned m)
{
    WheelRequest request;
    request.numbers = numbers;
    request.ticketSize = k;
    request.hits = t;
    request.drawn = m;
    WheelSearchOptions options;
    options.movesPerThread = 2000;
    return buildWheel(request, options).value().wheel;
}

} // namespace

// 5 of 1 ... 16 drawn, 8 numbers wheeled; the wheel's tickets that fail the filters left out.
TEST(FilteredProof, AgreesWithBruteForceOnSmallGames)
{
    const std::vector<std::uint8_t> numbers = {1, 3, 4, 6, 9, 10, 12, 15};
    const FilterHistory history = rangeHistory(1, 16);
    const struct
    {
        unsigned k, t, m;
        const char* filters;
    } cases[] = {
        {4, 3, 3, "odd=1-3"}, {4, 2, 2, "total=30-50"}, {4, 3, 4, "run=1"},
        {5, 3, 3, "low=2-3 odd=2-4"}, {4, 2, 3, "decade=3"}, {4, 3, 3, ""},
    };
    for (const auto& c : cases) {
        const Guarantee g{static_cast<unsigned>(numbers.size()), c.t, c.m};
        const TicketFilters filters = parseFilters(c.filters).value();
        std::vector<NumberMask> kept;
        for (const NumberMask ticket : greedyWheel(numbers, c.k, c.t, c.m)) {
            std::vector<std::uint8_t> played;
            for (std::size_t i = 0; i < numbers.size(); ++i)
                if (ticket >> i & 1u)
                    played.push_back(numbers[i]);
            if (passesFilters(filters, history, played))
                kept.push_back(ticket);
        }
        const auto proof = proveOverPassingDraws(kept, g, numbers, 5, filters, history, 3, 2);
        ASSERT_TRUE(proof.ok()) << c.filters;
        EXPECT_EQ(proof.value().plainHoles, proveWheel(kept, g).value().holeCount) << c.filters;
        EXPECT_EQ(proof.value().uncoveredDraws, uncoveredByBruteForce(kept, g, numbers, 5, filters, history))
            << c.filters << " " << c.t << " if " << c.m;
        EXPECT_LE(proof.value().examples.size(), 3u);
    }
}

// A whole wheel with one ticket taken out: the hole shows in the draws that pass, unless the filters turn
// away every draw around it.
TEST(FilteredProof, CatchesAPlantedHole)
{
    const std::vector<std::uint8_t> numbers = {1, 2, 3, 4, 5, 6, 7};
    const FilterHistory history = rangeHistory(1, 12);
    const Guarantee g{7, 3, 3};
    // Every 3 of 1 ... 7 as its own ticket; 1 2 3 taken out.
    std::vector<NumberMask> tickets;
    forEachSubset(allNumbers(7), 3, [&](NumberMask s) {
        if (s != 0b111)
            tickets.push_back(s);
        return true;
    });
    // Draws of 4: 1 2 3 with one of 8 ... 12 is met by no ticket in 3 numbers (1 2 3 4 meets 1 2 4, ...).
    const auto open = proveOverPassingDraws(tickets, g, numbers, 4, {}, history);
    ASSERT_TRUE(open.ok());
    EXPECT_EQ(open.value().plainHoles, 1u);
    EXPECT_EQ(open.value().uncoveredDraws, 5u);
    EXPECT_EQ(open.value().examples.front(), (std::vector<std::uint8_t>{1, 2, 3, 8}));
    EXPECT_EQ(filteredProofText(open.value(), g),
              "The plain guarantee 3 if 3 no longer holds: 1 combinations of the wheeled numbers are not covered.\n"
              "3 if 3 over the draws that pass fails too: 5 draws that pass meet no ticket in 3 numbers.");
    // Those draws total 14 ... 18: a total of at least 19 turns away every draw the hole opens.
    const auto closed = proveOverPassingDraws(tickets, g, numbers, 4, parseFilters("total=19-40").value(), history);
    ASSERT_TRUE(closed.ok());
    EXPECT_EQ(closed.value().uncoveredDraws, 0u);
    EXPECT_TRUE(closed.value().holds() && !closed.value().holdsPlainly());
    EXPECT_EQ(filteredProofText(closed.value(), g),
              "The plain guarantee 3 if 3 no longer holds: 1 combinations of the wheeled numbers are not covered.\n"
              "3 if 3 over the draws that pass: guarantee verified.");
    // run=2 keeps 1 2 3 out of every draw, and so closes the hole too; run=3 lets them all through.
    EXPECT_TRUE(proveOverPassingDraws(tickets, g, numbers, 4, parseFilters("run=2").value(), history).value().holds());
    EXPECT_EQ(proveOverPassingDraws(tickets, g, numbers, 4, parseFilters("run=3").value(), history)
                  .value()
                  .uncoveredDraws,
              5u);
}

TEST(FilteredProof, TooManyDrawsIsSaidNotGuessed)
{
    // 20 of 80 drawn: the draws around a hole are far too many to walk.
    const std::vector<std::uint8_t> numbers = {1, 2, 3, 4, 5, 6};
    std::vector<NumberMask> tickets = {0b000111};
    const auto proof = proveOverPassingDraws(tickets, {6, 3, 3}, numbers, 20, {}, rangeHistory(1, 80));
    ASSERT_FALSE(proof.ok());
    EXPECT_EQ(proof.failure().text, "Too many draws to check: the draws that pass cannot be proved here.");
}
