#pragma once

// Game shapes the play tests run on, built in memory.

#include "game/game_block.h"
#include "play/block_views.h"
#include "play/ticket_block.h"
#include "play/ticket_filter.h"
#include "testing/game_builder.h"

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace karvo::test {

using karvo::game::GameBlock;
using karvo::game::GameHeader;
using karvo::game::SetRecord;

// A game of the sets with `draws` blank draws, for the test to fill.
inline GameBlock makeGame(const std::string& name, std::initializer_list<SetRecord> sets, std::size_t draws)
{
    return GameBuilder()
        .named(name)
        .sets(sets)
        .draws(draws, [](std::size_t) { return game::DrawRecord{}; })
        .build();
}

// 6 of 1 ... 49, one cage, one set, tickets of 6 ... 10 numbers.
inline GameBlock lotto(std::size_t draws = 0)
{
    return makeGame("LOTTO.KRV", {SetRecord{1, 6, 1, 49, 6, 10}}, draws);
}
// One cage with a bonus set: 6 main numbers and 1 alternate number, all from 1 ... 49.
inline GameBlock lottoWithBonus(std::size_t draws = 0)
{
    return makeGame("BONUS.KRV", {SetRecord{1, 6, 1, 49, 6, 6}, SetRecord{1, 1, 1, 49, 0, 0}}, draws);
}
inline GameBlock pickThree(std::size_t draws = 0)
{
    return makeGame("PICK3.KRV",
                    {SetRecord{1, 1, 0, 9, 1, 1}, SetRecord{2, 1, 0, 9, 1, 1}, SetRecord{3, 1, 0, 9, 1, 1}},
                    draws);
}
inline GameBlock pickFour(std::size_t draws = 0)
{
    return makeGame("PICK4.KRV",
                    {SetRecord{1, 1, 0, 9, 1, 1}, SetRecord{2, 1, 0, 9, 1, 1}, SetRecord{3, 1, 0, 9, 1, 1},
                     SetRecord{4, 1, 0, 9, 1, 1}},
                    draws);
}
// Two cages: 5 of 1 ... 69 and 1 of 1 ... 26.
inline GameBlock fivePlusOne(std::size_t draws = 0)
{
    return makeGame("POWER.KRV", {SetRecord{1, 5, 1, 69, 5, 5}, SetRecord{2, 1, 1, 26, 1, 1}}, draws);
}

inline void setDraw(GameBlock& game, std::size_t index, std::initializer_list<int> numbers)
{
    karvo::game::DrawRecord draw{2024, 1, 1, {}};
    std::size_t slot = 0;
    for (int n : numbers)
        draw.numbers[slot++] = static_cast<std::uint8_t>(n);
    game.setDraw(index, draw);
}

// Fills every draw with valid random numbers: distinct within a cage.
inline void randomDraws(GameBlock& game, std::mt19937& random)
{
    const GameHeader h = game.header();
    const unsigned cages = karvo::game::cageCount(h);
    for (std::size_t d = 0; d < game.drawCount(); ++d) {
        karvo::game::DrawRecord draw{2024, 1, 1, {}};
        std::vector<std::uint8_t> usedInCage;
        for (std::size_t s = 0; s < h.setCount; ++s) {
            if (cages > 1)
                usedInCage.clear();
            const SetRecord& set = h.sets[s];
            const auto slots = karvo::game::setSlots(h, s);
            for (unsigned slot = slots.begin; slot < slots.end; ++slot) {
                std::uint8_t n;
                do
                    n = static_cast<std::uint8_t>(
                        std::uniform_int_distribution<int>(set.lowNumber, set.highNumber)(random));
                while (std::find(usedInCage.begin(), usedInCage.end(), n) != usedInCage.end());
                usedInCage.push_back(n);
                draw.numbers[slot] = n;
            }
        }
        game.setDraw(d, draw);
    }
}

// A ticket from numbers by cage.
inline karvo::play::Ticket ticketOf(std::initializer_list<std::initializer_list<int>> cages)
{
    karvo::play::CageNumbers numbers;
    for (const auto& cage : cages) {
        numbers.emplace_back();
        for (int n : cage)
            numbers.back().push_back(static_cast<std::uint8_t>(n));
    }
    return karvo::play::makeTicket(numbers);
}

inline karvo::play::TicketBlock ticketsFor(const GameBlock& game, std::size_t capacityTickets = 100)
{
    return karvo::play::TicketBlock::forGame(
        game.header(), "/games/" + karvo::game::fieldText(game.header().gameName),
        karvo::play::roomFor(karvo::play::kTicketHeaderSize, 0, capacityTickets));
}

// What filters are judged against for a range alone: no draws.
inline karvo::play::FilterHistory rangeHistory(unsigned low, unsigned high)
{
    karvo::play::FilterHistory history;
    history.lowNumber = low;
    history.highNumber = high;
    return history;
}

} // namespace karvo::test
