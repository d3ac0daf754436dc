// karvo prizes: a game's prize tiers, their exact odds and what one ticket is expected to return.

#include "commands.h"
#include "game/file_names.h"
#include "play/prize_payer.h"
#include "play/prize_report.h"

namespace karvo::cli {

// Prints the game's prize table (or, without one, its match counts); a damaged table is named with its
// line on standard error and the match counts are shown instead.
int prizesCommand(const Arguments& arguments, Console& console)
{
    const ParsedArguments parsed(arguments, {{"json", false}}, 1, 1);
    auto game = loadCheckedGame(parsed.positional(0), console);
    if (!game)
        return reportFailure(console, game.failure());
    auto prizes = play::gamePrizes(parsed.positional(0), game.value().header());
    if (!prizes)
        return reportFailure(console, prizes.failure());
    if (prizes.value().refused)
        warn(console, prizes.value().refused->text);
    const play::PrizeOdds odds = play::prizeOdds(prizes.value().payer);
    if (parsed.has("json"))
        return printText(console, play::prizeOddsJson(odds));
    return printText(console, play::prizeOddsText(odds, game::baseName(parsed.positional(0))));
}

} // namespace karvo::cli
