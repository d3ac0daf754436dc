/*
 * Checks how a game's sets become the row of number positions used to enter a ticket by hand, and
 * how the values in that row become a ticket request. Position ranges are worked out from the
 * header first; the shown values and the cage legend are then built from those ranges, and the
 * request from the values.
 */
#include "play/manual_ticket.h"
#include "play_games.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

struct Shape
{
    const char* name;
    std::vector<SetRecord> sets;
    unsigned positions;
    unsigned lowest;
    std::vector<unsigned> highs; // each position's highest number
};

// Fills in only the set count and the sets, so the calls tested here can rely on nothing else in
// the header. The list must fit the header's sets array, as no bound is checked.
GameHeader headerOf(const std::vector<SetRecord>& sets)
{
    GameHeader header;
    header.setCount = static_cast<std::uint16_t>(sets.size());
    for (std::size_t k = 0; k < sets.size(); ++k)
        header.sets[k] = sets[k];
    return header;
}

} // namespace

TEST(ManualTicket, PositionsFollowTheSetsOfRisingCages)
{
    // In each set the last two numbers are the fewest and the most picks. Two cages of 5 and 1
    // give 5 + 1 = 6 positions. A second set on cage 1 with no picks adds none, and 15 picks are
    // cut to 12 positions.
    const Shape shapes[] = {
        {"one cage", {{1, 6, 1, 49, 6, 10}}, 10, 6, std::vector<unsigned>(10, 49)},
        {"bonus from the same cage",
         {{1, 6, 1, 49, 6, 6}, {1, 1, 1, 49, 0, 0}},
         6,
         6,
         std::vector<unsigned>(6, 49)},
        {"two cages", {{1, 5, 1, 69, 5, 5}, {2, 1, 1, 26, 1, 1}}, 6, 6, {69, 69, 69, 69, 69, 26}},
        {"more than twelve", {{1, 20, 1, 80, 1, 15}}, 12, 1, std::vector<unsigned>(12, 80)},
        {"three cages of pick 3",
         {{1, 1, 0, 9, 1, 1}, {2, 1, 0, 9, 1, 1}, {3, 1, 0, 9, 1, 1}},
         3,
         3,
         {9, 9, 9}},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const GameHeader game = headerOf(shape.sets);
        EXPECT_EQ(play::positionCount(game), shape.positions);
        EXPECT_EQ(play::lowestCount(game), shape.lowest);
        std::vector<unsigned> highs;
        for (const play::PositionRange& range : play::positionRanges(game))
            highs.push_back(range.high);
        EXPECT_EQ(highs, shape.highs);
    }
}

TEST(ManualTicket, ShownValuesAndTheRequest)
{
    const GameHeader game = headerOf({{1, 5, 1, 69, 5, 5}, {2, 1, 1, 26, 1, 1}});
    const auto ranges = play::positionRanges(game);
    const play::Ticket ticket = play::makeTicket({{3, 17, 28, 40, 66}, {12}});
    const std::vector<unsigned> values = play::positionValues(ticket, ranges, 2);
    EXPECT_EQ(values, (std::vector<unsigned>{3, 17, 28, 40, 66, 12}));
    // A ticket without numbers shows 1 in all six positions, which is the low number of both
    // cages.
    EXPECT_EQ(play::positionValues(play::Ticket{}, ranges, 2), std::vector<unsigned>(6, 1));

    const play::TicketRequest request = play::ticketRequest(6, values);
    // The request has 13 entries: the pick count, then 12 places, with zeros after the six values.
    EXPECT_EQ(request, (play::TicketRequest{6, 3, 17, 28, 40, 66, 12, 0, 0, 0, 0, 0, 0}));
    // Neighbouring positions of one cage share a line, and a cage with a single position is worded
    // in the singular.
    EXPECT_EQ(play::cageLegend(ranges), "Cage 1: positions 1-5, 1 to 69\nCage 2: position 6, 1 to 26");
}
