// Drives the ticket file loader with any bytes (after the first, which picks the game), then uses the set
// the way the windows do: the list, the export text, a check against the game's draws, and the edits.

#include "play/block_views.h"
#include "play/ticket_block.h"
#include "play/ticket_list.h"
#include "play/ticket_text.h"
#include "play/winners.h"
#include "support/fuzz_games.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace karvo;
    static volatile std::size_t sink = 0;
    if (size == 0)
        return 0;
    const game::GameBlock game = fuzz::fuzzGame(data[0]);
    const game::GameHeader header = game.header();
    auto opened = play::openTicketBytes({data + 1, size - 1}, header);
    if (!opened) {
        sink = sink + opened.failure().text.size();
        return 0;
    }
    play::TicketBlock& tickets = opened.value();
    std::size_t used = 0;
    const std::string list = play::buildListText(tickets, game::cageCount(header));
    used += play::exportText(tickets.comment(), list).size();

    // The input's first byte also picks the minimum hits and the compare mode.
    static const unsigned modes[] = {play::kMainNumbers, play::kWithAlternate, play::kExactOrder,
                                     play::kAnyOrder,    play::kFrontPairExact, play::kBackPairExact};
    play::CheckRequest request;
    request.minHits = 1 + (data[0] >> 2) % 4;
    request.startDraw = 1;
    request.endDraw = game.drawCount();
    request.compareMode = modes[(data[0] >> 4) % 6];
    auto wins = play::checkResults(play::TicketsView::of(tickets), play::GameView::of(game), request);
    if (wins) {
        play::sortByDraw(wins.value());
        used += wins.value().size();
    }

    if (tickets.ticketCount() > 1) {
        used += tickets.replaceTicket(1);
        used += tickets.removeTicket(tickets.ticketCount());
    }
    for (const std::uint8_t b : tickets.image())
        used += b;
    tickets.clearTickets();
    used += tickets.imageLength();
    sink = sink + used;
    return 0;
}
