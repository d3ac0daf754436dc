#include "manual_ticket.h"

#include <algorithm>
#include <cstdio>

namespace karvo::play {

namespace {

// The sets a typed ticket has positions for: the first, then each later one from a higher cage.
std::vector<const game::SetRecord*> positionSets(const game::GameHeader& game)
{
    std::vector<const game::SetRecord*> sets;
    const std::size_t count = std::min<std::size_t>(game.setCount, game.sets.size());
    for (std::size_t k = 0; k < count; ++k) {
        if (k == 0 || game.sets[k].cageNumber > game.sets[k - 1].cageNumber)
            sets.push_back(&game.sets[k]);
    }
    return sets;
}

} // namespace

std::vector<PositionRange> positionRanges(const game::GameHeader& game)
{
    std::vector<PositionRange> ranges;
    for (const game::SetRecord* set : positionSets(game)) {
        for (unsigned i = 0; i < set->maxPlay && ranges.size() < kMostPositions; ++i)
            ranges.push_back({set->cageNumber, set->lowNumber, std::max(set->lowNumber, set->highNumber)});
    }
    return ranges;
}

unsigned positionCount(const game::GameHeader& game)
{
    return static_cast<unsigned>(positionRanges(game).size());
}

unsigned lowestCount(const game::GameHeader& game)
{
    const unsigned positions = positionCount(game);
    if (game::cageCount(game) > 1 || game.setCount == 0)
        return positions;
    return std::clamp<unsigned>(game.sets[0].minPlay, std::min(1u, positions), positions);
}

std::vector<unsigned> positionValues(const Ticket& ticket, const std::vector<PositionRange>& ranges,
                                     unsigned cageCount)
{
    std::vector<std::uint8_t> numbers = ticketNumbers(ticket, cageCount);
    numbers.resize(std::min<std::size_t>(numbers.size(), ticket.numberCount));
    std::vector<unsigned> values;
    values.reserve(ranges.size());
    for (std::size_t p = 0; p < ranges.size(); ++p)
        values.push_back(p < numbers.size() ? numbers[p] : ranges[p].low);
    return values;
}

TicketRequest ticketRequest(unsigned count, std::span<const unsigned> positions)
{
    TicketRequest request{};
    request[0] = static_cast<std::uint8_t>(std::min(count, kMostPositions));
    for (std::size_t p = 0; p < positions.size() && p < kMostPositions; ++p)
        request[p + 1] = static_cast<std::uint8_t>(std::min(positions[p], 255u));
    return request;
}

std::string cageLegend(const std::vector<PositionRange>& ranges)
{
    std::string legend;
    std::size_t first = 0;
    while (first < ranges.size()) {
        std::size_t last = first;
        while (last + 1 < ranges.size() && ranges[last + 1].cage == ranges[first].cage)
            ++last;
        char line[96];
        if (first == last)
            std::snprintf(line, sizeof line, "Cage %u: position %zu, %u to %u", ranges[first].cage, first + 1,
                          ranges[first].low, ranges[first].high);
        else
            std::snprintf(line, sizeof line, "Cage %u: positions %zu-%zu, %u to %u", ranges[first].cage,
                          first + 1, last + 1, ranges[first].low, ranges[first].high);
        if (!legend.empty())
            legend += '\n';
        legend += line;
        first = last + 1;
    }
    return legend;
}

} // namespace karvo::play
