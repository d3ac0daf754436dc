// Drives the ticket text import with any bytes (after the first, which picks the game). An imported set is
// saved and opened again, which must give the identical set, and exported as text.

#include "play/ticket_block.h"
#include "play/ticket_list.h"
#include "play/ticket_text.h"
#include "support/fuzz_games.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace karvo;
    static volatile std::size_t sink = 0;
    if (size == 0)
        return 0;
    const game::GameBlock game = fuzz::fuzzGame(data[0]);
    const game::GameHeader header = game.header();
    auto imported = play::importTickets({data + 1, size - 1}, header, "/tmp/GAME.KRV");
    if (!imported) {
        sink = sink + imported.failure().text.size();
        return 0;
    }
    const play::TicketBlock& tickets = imported.value();
    auto reopened = play::openTicketBytes(tickets.image(), header);
    if (!reopened)
        std::abort(); // a set the import built must open again
    const auto a = tickets.image();
    const auto b = reopened.value().image();
    if (!std::equal(a.begin(), a.end(), b.begin(), b.end()))
        std::abort(); // and give back the same bytes
    const std::string list = play::buildListText(tickets, game::cageCount(header));
    sink = sink + play::exportText(tickets.comment(), list).size();
    return 0;
}
