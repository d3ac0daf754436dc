#pragma once

// The odds of every tier of a game and what one ticket is expected to return, as `karvo prizes` and the
// Prize Table dialog show them; the texts of money and odds every prize figure is shown with.

#include "prize_payer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace karvo::play {

// 13,983,816
std::string groupedWhole(std::uint64_t value);
// 140,000.00 and −128,750.00 (a minus sign, not a hyphen).
std::string moneyText(double amount);
// "1 in 13,983,816": the draws per win on average, whole from 10 up ("1 in 57"), else with two decimals
// ("1 in 2.40"); "never" for a chance of 0.
std::string oneInText(double chance);
// The chance itself with six significant digits: 0.0000000715112.
std::string probabilityText(double chance);

// The text followed by blanks to `width` characters (UTF-8 characters, not bytes): a column of a list.
std::string padded(std::string text, std::size_t width);

struct TierOdds
{
    PrizeTier tier;
    std::string name;
    unsigned extra = 0; // what the tier names, 0 when any
    double probability = 0;
    double value = 0; // what it pays one winner (a pool's expected share)
};

struct PrizeOdds
{
    bool priced = false;
    double ticketPrice = 0;
    std::vector<TierOdds> tiers;
    // One standard ticket's return per draw (pick-N: a ticket of different digits); keno: per count played.
    double expectedValue = 0;
    unsigned standardPlayed = 0;
    std::vector<std::pair<unsigned, double>> expectedBySpots;
};
PrizeOdds prizeOdds(const PrizePayer& payer);

// The lines `karvo prizes` prints: a heading, one line per tier (name, odds, probability, prize), the price
// and the expected return with what it means.
std::string prizeOddsText(const PrizeOdds& odds, const std::string& gameName);
// {"tiers": [{"name", "main", "extra", "probability", "one_in", "prize"}], "ticket_price", "expected_value"}
std::string prizeOddsJson(const PrizeOdds& odds);

} // namespace karvo::play
