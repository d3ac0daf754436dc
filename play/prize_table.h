#pragma once

// A game's prize table: what each tier pays, the ticket price, and the tickets sold that share a pool.
// It is kept in a small text file beside the game file (same base name, extension PRZ), a format a person
// reads and edits: one setting or tier a line, blank lines and lines starting with "#" skipped.
//
//     price = 2.00
//     sold = 5000000
//     6 = pool 8000000 jackpot, shared
//     5+1 = 50000
//     4 = 50
//     5 of 10 = 2
//     straight = 500
//     box 6-way = 80
//
// "price" is one ticket's price, "sold" the tickets sold per draw (for pool shares). A tier is its match,
// "=", the amount (or "pool" and the pool shared) and an optional note: "5+1" 5 main and 1 extra number,
// "4" 4 main and any extra, "5 of 10" 5 matched of 10 numbers played (keno), "straight" the digits in
// order, "box" in any order ("box 6-way" only for a ticket of six orders).
//
// A ticket is paid once per draw: the highest-paying tier its outcome reaches. A pool tier's amount is the
// expected share of one winner: V = pool * (1 - e^-L) / L, with L = sold * (the tier's chance).

#include "base/failure.h"
#include "prize_shape.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvo::play {

enum class TierKind
{
    matches,
    straight,
    box,
};

// The outcome a tier pays for.
struct TierMatch
{
    TierKind kind = TierKind::matches;
    unsigned main = 0;
    std::optional<unsigned> extra; // none: any number of extra matches
    std::optional<unsigned> spots; // none: any count of numbers played
    unsigned ways = 0;             // a box tier's orders; 0: any

    friend bool operator==(const TierMatch&, const TierMatch&) = default;
};

struct PrizeTier
{
    TierMatch match;
    bool pool = false;  // a pari-mutuel share of `amount`
    double amount = 0;  // the fixed prize, or the pool shared
    std::string note;

    friend bool operator==(const PrizeTier&, const PrizeTier&) = default;
};

struct PrizeTable
{
    bool priced = true; // false: the game's match counts, without amounts (no prize table)
    double ticketPrice = 0;
    double ticketsSold = 0;
    std::vector<PrizeTier> tiers;

    friend bool operator==(const PrizeTable&, const PrizeTable&) = default;
};

inline constexpr std::size_t kMaxPrizeTiers = 100;
inline constexpr std::size_t kPrizeTableSizeLimit = 64u << 10;

// "6", "5+1", "5 of 10", "straight", "box", "box 6-way".
std::string tierName(const TierMatch& match);

// Reads a prize table's text strictly: a line that is not a setting, a tier or a comment, an amount that is
// not a plain number with at most two decimals, a tier given twice or one that cannot occur in the game
// is refused naming its line.
Result<PrizeTable> parsePrizeTable(std::string_view text, const PrizeShape& shape);
// The same reading without the game: only the text's own faults are refused.
Result<PrizeTable> readPrizeTableText(std::string_view text);
// The text of a table, as parsePrizeTable reads it back.
std::string prizeTableText(const PrizeTable& table);

// Why a tier cannot occur in the game (naming it), or nothing.
std::optional<std::string> impossibleTier(const TierMatch& match, const PrizeShape& shape);
// The whole table checked: a tier that cannot occur or appears twice is refused, naming it.
Status checkPrizeTable(const PrizeTable& table, const PrizeShape& shape);
// The table with the tiers that cannot occur in the game left out (a template fitted to a game).
PrizeTable possibleTiers(PrizeTable table, const PrizeShape& shape);

// The chance of a tier's outcome for the ticket its odds are quoted for (the standard ticket, or the
// tier's count played; a box of its orders, or of different digits when it says none).
double tierChance(const TierMatch& match, const PrizeShape& shape);
// What the tier pays one winner: the fixed amount, or the expected share of the pool.
double tierValue(const PrizeTier& tier, double chance, double ticketsSold);
double poolShare(double pool, double expectedWinners);

// Without a prize table: the game's match counts from the most down to half the numbers played (pick-N:
// straight and box), with no amounts.
PrizeTable shapeTiers(const PrizeShape& shape);

// The prize table file of a game: its path with the extension PRZ.
std::string prizeTablePath(const std::string& gamePath);
// Reads the game's prize table: nothing when there is no file, a failure naming the file and the line when
// it is damaged (the game is then used without one).
Result<std::optional<PrizeTable>> loadPrizeTable(const std::string& gamePath, const PrizeShape& shape);

} // namespace karvo::play
