#pragma once

// Prize tables to start from: the common shapes of games, with amounts the user adjusts, and one made from
// any game's own match counts.

#include "prize_table.h"

#include <string>
#include <vector>

namespace karvo::play {

struct PrizeTemplate
{
    std::string name;
    std::string text; // as the prize table file holds it
};

// 6 of 49 with a bonus ball, 5 + 1 from two drums, pick-3, pick-4, keno 20 of 80 with 1 to 10 spots.
const std::vector<PrizeTemplate>& prizeTemplates();

// A table for the game from its match counts (pick-N: straight and box): the top tier a pool, the others
// fixed amounts that each return about a twelfth of the price, rounded to two significant digits.
PrizeTable matchCountTemplate(const PrizeShape& shape, double ticketPrice = 1.0);

// A template for the game: the named template's tiers that can occur in it, or its match counts when no
// template fits the game's shape.
PrizeTable templateFor(const PrizeShape& shape);

} // namespace karvo::play
