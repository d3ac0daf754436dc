#pragma once

// Loading a game and a ticket file of it the way every ticket command of karvo does.

#include "cli_support.h"
#include "play/ticket_block.h"

namespace karvo::cli {

struct GameAndTickets
{
    game::GameBlock game;
    play::TicketBlock tickets;
};

// The game, then a ticket file that belongs to it. A file cut short, or one whose tickets hold numbers the
// game never draws, loads with a warning that says so.
Result<GameAndTickets> loadTickets(const std::string& ticketPath, const std::string& gamePath, Console& console);

} // namespace karvo::cli
