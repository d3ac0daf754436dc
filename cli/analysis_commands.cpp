// karvo stats, combos, toe, cycles and pair: the statistics over a range of draws.

#include "analysis/combinations.h"
#include "analysis/combinations_text.h"
#include "analysis/cycle_bars.h"
#include "analysis/draw_figures.h"
#include "analysis/draw_range.h"
#include "analysis/printed_lists.h"
#include "analysis/rank_history.h"
#include "analysis/set_numbers.h"
#include "analysis/statistics_list.h"
#include "commands.h"
#include "pdf_output.h"

#include <algorithm>
#include <sstream>

namespace karvo::cli {
namespace {

// A loaded game and the range its command covers.
struct RangedGame
{
    game::GameBlock game;
    analysis::DrawRange range;
};

Result<RangedGame> loadRanged(const ParsedArguments& parsed, Console& console)
{
    auto loaded = loadCheckedGame(parsed.positional(0), console);
    if (!loaded)
        return loaded.failure();
    RangedGame ranged{std::move(loaded).value(), {}};
    // The range the program sets when the game is loaded, with what the options change, kept inside the
    // draws as the Range Selector keeps it.
    const std::uint32_t count = ranged.game.drawCount();
    ranged.range = analysis::defaultRange(count);
    auto option = [&](const OptionSpec& spec, std::int32_t fallback) {
        const long long value = parsed.integer(spec.name).value_or(fallback);
        return static_cast<std::int32_t>(std::clamp<long long>(value, 0, count));
    };
    ranged.range.lastDraw = option(kLastOption, ranged.range.lastDraw);
    ranged.range.rangeSize = option(kSizeOption, ranged.range.rangeSize);
    ranged.range = analysis::clampToDraws(ranged.range, count);
    return ranged;
}

// --set S (1 ... the game's sets, default 1) as a 0-based set.
std::size_t setOption(const ParsedArguments& parsed, const game::GameBlock& game)
{
    const auto sets = static_cast<long long>(std::max<std::size_t>(game::setsInUse(game.header()), 1));
    return static_cast<std::size_t>(parsed.integer("set", 1, sets, 1) - 1);
}

} // namespace

int statsCommand(const Arguments& arguments, Console& console)
{
    const ParsedArguments parsed(arguments, {{"set", true}, kLastOption, kSizeOption, kPdfOption}, 1, 1);
    auto ranged = loadRanged(parsed, console);
    if (!ranged)
        return reportFailure(console, ranged.failure());
    const auto& [game, range] = ranged.value();
    const auto list = analysis::statisticsList(game, parsed.positional(0), setOption(parsed, game), range);
    if (!list)
        return reportFailure(console, list.failure());
    if (const auto pdf = parsed.value("pdf"))
        return writePdfOutput(
            console, *pdf,
            analysis::printedStatistics(list.value(), game::fieldText(game.header().gameName)));
    return printText(console, list.value());
}

int combosCommand(const Arguments& arguments, Console& console)
{
    const ParsedArguments parsed(arguments, {{"min", true}, kLastOption, kSizeOption}, 1, 1);
    if (!parsed.has("min"))
        throw UsageError("option --min is required");
    const auto minimum = static_cast<std::uint32_t>(parsed.integer("min", 0, 65535, 0));
    auto ranged = loadRanged(parsed, console);
    if (!ranged)
        return reportFailure(console, ranged.failure());
    const auto& [game, range] = ranged.value();
    const analysis::CombinationSearch search = analysis::findCombinations(game, range, minimum);
    const auto text = analysis::combinationsText(game.header(), range, minimum, search.results);
    if (!text)
        return reportFailure(console, text.failure());
    return printText(console, text.value());
}

int toeCommand(const Arguments& arguments, Console& console)
{
    const ParsedArguments parsed(arguments, {{"draw", true}, kLastOption, kSizeOption}, 1, 1);
    auto ranged = loadRanged(parsed, console);
    if (!ranged)
        return reportFailure(console, ranged.failure());
    const auto& [game, range] = ranged.value();
    const unsigned count = game.drawCount();
    if (count == 0) {
        console.err << "karvo toe: the game has no draws\n";
        return kExitFailure;
    }
    // A draw number above the draw count is the last draw.
    const auto draw =
        static_cast<unsigned>(std::min<long long>(parsed.integer("draw", 1, 65535, count), count));
    const analysis::DrawFigures d = analysis::drawFigures(game, draw);
    const analysis::RangeFigures r = analysis::rangeFigures(game, range);
    std::ostringstream text;
    text << "draw " << draw << ": total " << d.total << ", average " << d.average << ", odd total "
         << d.oddTotal << ", even total " << d.evenTotal << ", odd " << d.oddCount << ", even " << d.evenCount
         << '\n';
    text << "range " << range.firstDraw() << '-' << range.lastDraw << ": average total " << r.averageTotal
         << ", average of averages " << r.averageOfAverages << ", average odd total " << r.averageOddTotal
         << ", average even total " << r.averageEvenTotal << ", average odd " << r.averageOddCount
         << ", average even " << r.averageEvenCount << '\n';
    return printText(console, text.str());
}

int cyclesCommand(const Arguments& arguments, Console& console)
{
    const ParsedArguments parsed(
        arguments, {{"graph", true}, {"value", true}, {"set", true}, kLastOption, kSizeOption}, 1, 1);
    const std::string graphName = parsed.value("graph").value_or("");
    analysis::CycleGraph graph;
    if (graphName == "number")
        graph = analysis::CycleGraph::drawNumber;
    else if (graphName == "hot")
        graph = analysis::CycleGraph::hotRank;
    else if (graphName == "cold")
        graph = analysis::CycleGraph::coldRank;
    else
        throw UsageError("option --graph must be number, hot or cold");
    if (!parsed.has("value"))
        throw UsageError("option --value is required");
    auto ranged = loadRanged(parsed, console);
    if (!ranged)
        return reportFailure(console, ranged.failure());
    const auto& [game, range] = ranged.value();
    const std::size_t set = setOption(parsed, game);
    // The value as the General Statistics spin buttons allow it: a number of the set, or a position.
    const analysis::SetNumbers numbers = analysis::setNumbers(game.header(), set);
    const bool isNumber = graph == analysis::CycleGraph::drawNumber;
    const long long low = isNumber ? numbers.lowest : 1;
    const long long high = isNumber ? static_cast<long long>(numbers.highest()) : numbers.count;
    const auto value = static_cast<unsigned>(parsed.integer("value", low, std::max(low, high), low));

    const auto bars = analysis::buildCycleBars(game, graph, set, value, range);
    if (!bars)
        return reportFailure(console, bars.failure());
    std::string text;
    for (std::size_t i = 0; i < bars.value().bars.size(); ++i) {
        if (i)
            text += ' ';
        text += std::to_string(bars.value().bars[i]);
    }
    return printText(console, text + '\n');
}

int pairCommand(const Arguments& arguments, Console& console)
{
    const ParsedArguments parsed(arguments, {kLastOption, kSizeOption}, 3, 4);
    auto ranged = loadRanged(parsed, console);
    if (!ranged)
        return reportFailure(console, ranged.failure());
    const auto& [game, range] = ranged.value();
    const game::GameHeader header = game.header();
    // As in Select Combinations: a number above the first set's highest is taken as the highest, and the
    // command says so.
    auto number = [&](std::size_t index, const char* what) {
        const long long n = parseInteger(parsed.positional(index), what, 0, game::kHighestNumber);
        const unsigned highest = header.sets[0].highNumber;
        if (n > highest)
            warn(console, std::to_string(n) + " is above the game's highest number, " + std::to_string(highest) +
                              ": the count is for " + std::to_string(highest) + ".");
        return static_cast<unsigned>(std::min<long long>(n, highest));
    };
    const unsigned groupSize = parsed.positionalCount() == 4 ? 3 : 2;
    analysis::CombinationRecord query = analysis::combinationQuery(
        header, number(1, "A"), number(2, "B"), groupSize == 3 ? number(3, "C") : 0, groupSize);
    analysis::countCombination(game, static_cast<std::uint32_t>(std::max(range.firstDraw(), 1)),
                               static_cast<std::uint32_t>(range.lastDraw), query);
    return printText(console,
                     "total " + std::to_string(query.total) + ", last " + std::to_string(query.last) + "\n");
}

} // namespace karvo::cli
