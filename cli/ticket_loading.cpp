#include "ticket_loading.h"

#include "play/ticket_damage.h"

namespace karvo::cli {

// The numbers a warning names before the rest are only counted.
constexpr std::size_t kOutsideNamed = 10;

Result<GameAndTickets> loadTickets(const std::string& ticketPath, const std::string& gamePath, Console& console)
{
    auto game = loadCheckedGame(gamePath, console);
    if (!game)
        return game.failure();
    RecordShortfall shortfall;
    auto tickets = play::loadTicketFile(ticketPath, game.value().header(), &shortfall);
    if (!tickets)
        return tickets.failure();
    if (shortfall.isShort())
        warn(console, play::shortTicketText(shortfall));
    const std::string outside = play::outsideNumbersText(
        play::numbersOutsideGame(tickets.value(), game.value().header(), kOutsideNamed));
    if (!outside.empty())
        warn(console, outside);
    return GameAndTickets{std::move(game).value(), std::move(tickets).value()};
}

} // namespace karvo::cli
