// karvo prizes: a game's prize tiers, their exact odds and what one ticket is expected to return; karvo
// worth: what a ticket set is worth in one draw.

#include "commands.h"

#include <algorithm>
#include "game/file_names.h"
#include "play/prize_payer.h"
#include "play/block_views.h"
#include "play/prize_report.h"
#include "play/prize_wins.h"
#include "play/ticket_worth.h"
#include "play/worth_report.h"
#include "ticket_loading.h"

namespace karvo::cli {

namespace {

// The game's prizes; a damaged prize table is named on standard error and the match counts used instead.
Result<play::GamePrizes> prizesWarned(const std::string& gamePath, const game::GameHeader& header, Console& console)
{
    auto prizes = play::gamePrizes(gamePath, header);
    if (prizes && prizes.value().refused)
        warn(console, prizes.value().refused->text);
    return prizes;
}

} // namespace

// Prints the game's prize table (or, without one, its match counts); a damaged table is named with its
// line on standard error and the match counts are shown instead.
int prizesCommand(const Arguments& arguments, Console& console)
{
    const ParsedArguments parsed(arguments, {{"json", false}}, 1, 1);
    auto game = loadCheckedGame(parsed.positional(0), console);
    if (!game)
        return reportFailure(console, game.failure());
    auto prizes = prizesWarned(parsed.positional(0), game.value().header(), console);
    if (!prizes)
        return reportFailure(console, prizes.failure());
    const play::PrizeOdds odds = play::prizeOdds(prizes.value().payer);
    if (parsed.has("json"))
        return printText(console, play::prizeOddsJson(odds));
    return printText(console, play::prizeOddsText(odds, game::baseName(parsed.positional(0))));
}

// Prints the set's worth: exact over every possible draw where feasible, else sampled.
int worthCommand(const Arguments& arguments, Console& console)
{
    const ParsedArguments parsed(arguments, {{"json", false}, {"samples"}, {"threads"}}, 2, 2);
    play::WorthOptions options;
    options.samples = static_cast<std::uint64_t>(parsed.integer("samples", 1000, 1'000'000'000, 2'000'000));
    options.threads = static_cast<unsigned>(parsed.integer("threads", 0, 1024, 0));
    auto loaded = loadTickets(parsed.positional(0), parsed.positional(1), console);
    if (!loaded)
        return reportFailure(console, loaded.failure());
    const game::GameBlock& game = loaded.value().game;
    auto prizes = prizesWarned(parsed.positional(1), game.header(), console);
    if (!prizes)
        return reportFailure(console, prizes.failure());
    const play::PrizePayer& payer = prizes.value().payer;
    const play::TicketWorth worth = play::ticketWorth(play::TicketsView::of(loaded.value().tickets), payer, options);
    if (parsed.has("json"))
        return printText(console, play::worthJson(worth, payer));
    return printText(console, play::worthText(worth, payer, game::baseName(parsed.positional(0)),
                                              game::baseName(parsed.positional(1))));
}

int printPrizeWins(const std::string& ticketPath, const std::string& gamePath, const GameAndTickets& loaded,
                   const play::CheckRequest& request, play::SortOrder sortBy, Console& console)
{
    auto prizes = prizesWarned(gamePath, loaded.game.header(), console);
    if (!prizes)
        return reportFailure(console, prizes.failure());
    const play::PrizePayer& payer = prizes.value().payer;
    play::PrizeCheck check = play::checkPrizes(play::TicketsView::of(loaded.tickets),
                                               play::GameView::of(loaded.game), request.startDraw, request.endDraw,
                                               payer);
    if (sortBy == play::SortOrder::byDraw)
        std::stable_sort(check.paid.begin(), check.paid.end(),
                         [](const play::PrizeWin& a, const play::PrizeWin& b) { return a.draw < b.draw; });
    return printText(console, play::prizeWinsText(check, payer, game::baseName(ticketPath),
                                                  game::fieldText(loaded.game.header().gameName)));
}

} // namespace karvo::cli
