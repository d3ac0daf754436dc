#include "winners.h"

#include "ticket_block.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

namespace karvo::play {

WinnersSettings winnersDefaults(const game::GameHeader& game)
{
    WinnersSettings settings;
    const unsigned cages = game::cageCount(game);
    const std::size_t sets = game::setsInUse(game);
    settings.pickThree = cages == 3 && game.setCount == 3;
    settings.pickFour = cages == 4 && game.setCount == 4;
    settings.alternate = cages == 1 && game.setCount > 1;
    if (settings.pickThree)
        settings.minHits = 3;
    if (settings.pickFour)
        settings.minHits = 4;
    unsigned minPlayTotal = 0;
    unsigned maxPlayTotal = 0;
    for (std::size_t s = 0; s < sets; ++s) {
        minPlayTotal += game.sets[s].minPlay;
        maxPlayTotal += game.sets[s].maxPlay;
    }
    settings.minHitsHigh = cages <= 1 ? game.sets[0].maxPlay : maxPlayTotal;
    settings.minHitsLow = settings.pickThree || settings.pickFour ? minPlayTotal : 2;
    settings.compareMode = cages >= 2 ? kExactOrder : kMainNumbers;
    settings.startDraw = game.drawCount;
    settings.endDraw = game.drawCount;
    return settings;
}

std::vector<unsigned> offeredModes(const WinnersSettings& settings)
{
    if (settings.alternate)
        return {kMainNumbers, kWithAlternate};
    if (settings.pickThree || settings.pickFour)
        return {kExactOrder, kAnyOrder, kFrontPairExact, kBackPairExact};
    return {settings.compareMode};
}

HitLimits minHitLimits(const WinnersSettings& settings, unsigned compareMode)
{
    if (compareMode == kFrontPairExact || compareMode == kBackPairExact)
        return {2, 2};
    return {settings.minHitsLow, settings.minHitsHigh};
}

void correctDrawSpan(unsigned& startDraw, unsigned& endDraw, unsigned drawCount)
{
    if (endDraw > drawCount)
        endDraw = drawCount;
    if (endDraw < 1)
        endDraw = 1;
    if (startDraw < 1)
        startDraw = 1;
    else if (startDraw > endDraw)
        startDraw = endDraw;
}

CheckRequest checkRequestFor(const WinnersSettings& values, unsigned drawCount)
{
    CheckRequest request;
    request.compareMode = values.compareMode;
    request.startDraw = values.startDraw;
    request.endDraw = values.endDraw;
    correctDrawSpan(request.startDraw, request.endDraw, drawCount);
    const HitLimits limits = minHitLimits(values, values.compareMode);
    request.minHits = std::max(limits.low, std::min(values.minHits, limits.high));
    return request;
}

Result<std::vector<WinnerRecord>> checkResults(const TicketsView& tickets, const GameView& game,
                                               const CheckRequest& request, const CheckOptions& options)
{
    if (tickets.count == 0)
        return Failure{"No Tickets to Check", "The ticket file is empty."};
    if (game::setsInUse(game.header) == 0 || game::usedSlots(game.header) == 0)
        return Failure{"Check Tickets", "The game draws no numbers (its rules hold no set, or only sets of no "
                                        "picks): the game file is damaged. Nothing was checked."};
    CheckOutcome outcome;
    try {
        outcome = checkTickets(tickets, game, request, options);
    } catch (const std::bad_alloc&) {
        return Failure{"Check Tickets", "Cannot allocate memory"};
    }
    if (outcome.cancelled)
        return Failure{"Check Tickets", "The check was stopped."};
    if (!outcome.listed())
        return Failure{"Check Tickets",
                       std::to_string(outcome.winCount) +
                           " wins: too many to list; raise the minimum hits or narrow the draws."};
    if (outcome.wins.empty())
        return Failure{"Ticket Compare", "There are no winning numbers with these tickets."};
    return std::move(outcome.wins);
}

void sortByDraw(std::vector<WinnerRecord>& wins)
{
    if (wins.size() > kExchangeSortLimit) {
        std::stable_sort(wins.begin(), wins.end(),
                         [](const WinnerRecord& a, const WinnerRecord& b) { return a.draw < b.draw; });
        return;
    }
    for (std::size_t i = 0; i + 1 < wins.size(); ++i)
        for (std::size_t k = i + 1; k < wins.size(); ++k)
            if (wins[k].draw < wins[i].draw)
                std::swap(wins[i], wins[k]);
}

std::string winnersText(const WinnersReport& report, const std::vector<WinnerRecord>& wins)
{
    const std::size_t n = wins.size();
    std::string text = "  Game File Name: " + report.gameName +
                       "     Ticket File Name: " + baseName(report.ticketFilePath) + "\n\n";
    char line[128];
    std::snprintf(line, sizeof line, "  Start Draw = %u, End Draw = %u, Total Tickets = %u\n\n",
                  report.startDraw, report.endDraw, report.ticketCount);
    text += line;
    std::snprintf(line, sizeof line, "  Minimum Hits = %u, Total Wins = %zu,  ", report.minHits, n);
    text += line;
    text +=
        report.sortBy == SortOrder::byTicket ? "Sorted by TICKET Number\n\n" : "Sorted by DRAW Number\n\n";
    text += n > 1 ? "  Ticket#  Draw#  Hits     Ticket#  Draw#  Hits\n" : "  Ticket#  Draw#  Hits\n";
    text.reserve(text.size() + n * 32);
    const std::size_t half = (n + 1) / 2;
    for (std::size_t j = 0; j < half; ++j) {
        const WinnerRecord& left = wins[j];
        std::snprintf(line, sizeof line, "   %4u    %4u   %3u", left.ticket, left.draw, left.hits);
        text += line;
        if (half + j < n) {
            const WinnerRecord& right = wins[half + j];
            std::snprintf(line, sizeof line, "       %4u    %4u   %3u\n", right.ticket, right.draw,
                          right.hits);
            text += line;
        }
    }
    return text;
}

std::string proposedWinnersName(const std::string& lastName, const std::string& ticketFilePath)
{
    return withExtension(lastName.empty() ? ticketFilePath : lastName, "WIN");
}

} // namespace karvo::play
