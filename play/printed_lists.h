#pragma once

// The play lists as they go on paper: the ticket list and the winners list.

#include "base/printed_list.h"
#include "game/game_header.h"
#include "ticket_block.h"
#include "winners.h"

#include <string>
#include <vector>

namespace karvo::play {

// "Tickets: <file name>" over the game's name; the comment opens the first page, then one line per ticket
// as the list shows it.
PrintedList printedTickets(const TicketBlock& tickets, const game::GameHeader& game,
                           const std::string& ticketFilePath);

// "Winners: <file name>" over the game's name; the lines of the Save Winners text.
PrintedList printedWinners(const WinnersReport& report, const std::vector<WinnerRecord>& wins);

} // namespace karvo::play
