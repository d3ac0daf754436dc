// karvo backtest: how rules for picking numbers would have done on a game's past draws, against random
// portfolios of the same tickets.

#include "commands.h"

#include "game/game_header.h"
#include "play/backtest_report.h"
#include "play/prize_payer.h"
#include "play/ticket_block.h"

#include <memory>

namespace karvo::cli {
namespace {

// --strategy may be given several times; the shared parser takes each option once, so they are taken out
// first.
std::vector<std::string> takeStrategies(Arguments& arguments)
{
    std::vector<std::string> strategies;
    Arguments rest;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word.rfind("--strategy=", 0) == 0) {
            strategies.push_back(word.substr(11));
        } else if (word == "--strategy") {
            if (i + 1 >= arguments.size())
                throw UsageError("--strategy needs a value");
            strategies.push_back(arguments[++i]);
        } else {
            rest.push_back(word);
        }
    }
    arguments = std::move(rest);
    return strategies;
}

} // namespace

int backtestCommand(const Arguments& given, Console& console)
{
    Arguments arguments = given;
    const std::vector<std::string> texts = takeStrategies(arguments);
    const ParsedArguments parsed(arguments,
                                 {{"tickets"}, {"random"}, {"seed"}, {"from"}, {"to"}, {"held-out"}, {"threads"},
                                  {"json", false}},
                                 1, 1);
    if (texts.empty())
        throw UsageError("give at least one --strategy (hot:K:W, cold:K:W, due:K, bucket:K[:NUMBERS], "
                         "file:PLA, wheel:V:K:T:W)");
    const auto tickets = static_cast<unsigned>(parsed.integer("tickets", 1, 1000, 1));
    play::BacktestRequest request;
    request.portfolios = static_cast<unsigned>(parsed.integer("random", 1, 100000, 1000));
    request.seed = static_cast<std::uint64_t>(parsed.integer("seed", 0, 0x7FFFFFFFFFFFFFFFll, 1));
    request.tailShare = static_cast<double>(parsed.integer("held-out", 0, 90, 20)) / 100.0;
    request.threads = static_cast<unsigned>(parsed.integer("threads", 0, 1024, 0));
    std::vector<play::StrategySpec> specs;
    for (const std::string& text : texts) {
        auto spec = play::parseStrategy(text);
        if (!spec)
            throw UsageError(spec.failure().text);
        spec.value().tickets = tickets;
        specs.push_back(std::move(spec).value());
    }
    parsed.integer("from");
    parsed.integer("to");

    auto loaded = loadCheckedGame(parsed.positional(0), console);
    if (!loaded)
        return reportFailure(console, loaded.failure());
    const game::GameBlock& game = loaded.value();
    request.firstDraw = static_cast<std::uint32_t>(parsed.integer("from", 1, 65535, 1));
    request.lastDraw = static_cast<std::uint32_t>(parsed.integer("to", 1, 65535, game.drawCount()));
    // Money too when the game has a priced prize table beside it.
    auto prizes = play::gamePrizes(parsed.positional(0), game.header());
    if (prizes && prizes.value().refused)
        warn(console, prizes.value().refused->title + ": " + prizes.value().refused->text);
    if (prizes && prizes.value().payer.table().priced)
        request.prizes = &prizes.value().payer;

    std::vector<play::StrategyRun> runs;
    for (const play::StrategySpec& spec : specs) {
        std::optional<play::TicketBlock> file;
        if (spec.kind == play::StrategyKind::file) {
            auto opened = play::loadTicketFile(spec.ticketFile, game.header());
            if (!opened)
                return reportFailure(console, opened.failure());
            file = std::move(opened).value();
        }
        auto strategy = play::makeStrategy(spec, game.header(), file ? &*file : nullptr);
        if (!strategy)
            return reportFailure(console, strategy.failure());
        auto run = play::runBacktest(*strategy.value(), game, request);
        if (!run)
            return reportFailure(console, run.failure());
        runs.push_back(std::move(run).value());
    }
    const play::BacktestReport report = play::makeReport(std::move(runs));
    if (parsed.has("json"))
        return printText(console, play::reportJson(report));
    return printText(console, play::reportText(report, game::fieldText(game.header().gameName)));
}

} // namespace karvo::cli
