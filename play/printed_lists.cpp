#include "printed_lists.h"

#include "game/file_names.h"
#include "ticket_list.h"
#include "ticket_text.h"

namespace karvo::play {

PrintedList printedTickets(const TicketBlock& tickets, const game::GameHeader& game,
                           const std::string& ticketFilePath)
{
    PrintedList printed;
    printed.title = "Tickets: " + game::baseName(ticketFilePath);
    printed.subtitle = game::fieldText(game.gameName);
    printed.heading = textLines(commentAsShown(tickets.comment()));
    printed.lines = textLines(buildListText(tickets, game::cageCount(game)));
    return printed;
}

PrintedList printedWinners(const WinnersReport& report, const std::vector<WinnerRecord>& wins)
{
    PrintedList printed;
    printed.title = "Winners: " + game::baseName(report.ticketFilePath);
    printed.subtitle = report.gameName;
    printed.lines = textLines(winnersText(report, wins));
    return printed;
}

} // namespace karvo::play
