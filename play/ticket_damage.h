#pragma once

#include "game/game_header.h"
#include "ticket_block.h"

#include <cstddef>
#include <string>
#include <vector>

namespace karvo::play {

// A number of a ticket that its cage of the game never draws: a damaged record, or a file made for other
// rules. Such numbers never win, so a check or a proof would otherwise pass them by in silence.
struct OutsideNumber
{
    std::size_t ticket = 0; // 1-based
    unsigned cage = 1;
    unsigned number = 0;
    unsigned low = 0; // the cage's range
    unsigned high = 0;
};

struct OutsideNumbers
{
    std::vector<OutsideNumber> first; // the first ones, in ticket order
    std::size_t total = 0;
};

// The numbers of the tickets outside their cage's range (the range of the cage's first set); at most
// `most` are kept, all are counted.
OutsideNumbers numbersOutsideGame(const TicketBlock& tickets, const game::GameHeader& game, std::size_t most);

// The warning that names them: empty when there are none.
std::string outsideNumbersText(const OutsideNumbers& outside);

} // namespace karvo::play
