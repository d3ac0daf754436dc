#pragma once

// Filters over the numbers a ticket plays from cage 1, judged against the first set's range and the game's
// history. A filter only chooses which tickets are played: every ticket has the same chance of winning.

#include "base/failure.h"
#include "game/game_block.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace karvo::play {

// Limits from ... to, both included.
struct Limits
{
    unsigned low = 0;
    unsigned high = 0;
    bool holds(unsigned value) const { return value >= low && value <= high; }
    friend bool operator==(const Limits&, const Limits&) = default;
};

struct TicketFilters
{
    std::optional<Limits> total;           // the sum of the numbers
    std::optional<Limits> odd;             // how many are odd
    std::optional<Limits> low;             // how many lie in the lower half of the range
    std::optional<unsigned> longestRun;    // the longest run of consecutive numbers, at most
    std::optional<unsigned> sameLastDigit; // numbers sharing one last digit, at most
    std::optional<unsigned> sameDecade;    // numbers of one decade (0-9, 10-19, ...), at most
    std::optional<Limits> repeats;         // numbers of the last draw
    std::optional<unsigned> birthday;      // numbers from 1 to 31, at most
    bool notPastDraw = false;              // the numbers of a draw the game has had

    bool any() const;
    friend bool operator==(const TicketFilters&, const TicketFilters&) = default;
};

// The filters in their order: the bit of a failure mask, the name in texts and on the command line.
enum class FilterKind : unsigned
{
    total,
    odd,
    low,
    run,
    lastDigit,
    decade,
    repeats,
    birthday,
    pastDraw,
};
inline constexpr unsigned kFilterKinds = 9;
inline constexpr unsigned bitOf(FilterKind kind)
{
    return 1u << static_cast<unsigned>(kind);
}
// "total", "odd", "low", "run", "same-digit", "decade", "repeats", "birthday", "not-drawn".
const char* filterName(FilterKind kind);
// What the filter asks, in words: "total 100-180", "at most 2 in a run", "not a past draw".
std::string describeFilter(const TicketFilters& filters, FilterKind kind);
// The filters that are on, in their order.
std::vector<FilterKind> activeFilters(const TicketFilters& filters);
// The same filters with only `kind` kept.
TicketFilters onlyFilter(const TicketFilters& filters, FilterKind kind);

// The filters as one line of text ("total=100-180 odd=2-4 run=2 not-drawn") and back: the form kept in the
// profile and built from the command line's options. Parsing refuses an unknown name or a bad limit.
std::string formatFilters(const TicketFilters& filters);
Result<TicketFilters> parseFilters(const std::string& text);
// One filter's value given by name ("100-180" or "3", "" for not-drawn) into the filters.
Status setFilter(TicketFilters& filters, const std::string& name, const std::string& value);

// The numbers 0 ... 99 as a set: bit n of the two words.
struct NumberSet
{
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    // Numbers past 127 (only a damaged file holds them) are never in a set.
    void add(unsigned n)
    {
        if (n < 128)
            (n < 64 ? low : high) |= std::uint64_t{1} << (n % 64);
    }
    bool has(unsigned n) const { return n < 128 && (((n < 64 ? low : high) >> (n % 64)) & 1u); }
    friend auto operator<=>(const NumberSet&, const NumberSet&) = default;
};
NumberSet numberSet(std::span<const std::uint8_t> numbers);

// What the filters are judged against: the first set's range, the newest draw's numbers and every draw's.
struct FilterHistory
{
    unsigned lowNumber = 1;
    unsigned highNumber = 49;
    std::optional<NumberSet> lastDraw; // none while the game has no draws: repeats then pass
    std::vector<NumberSet> pastDraws;  // sorted, each once

    // The top of the lower half: numbers up to it count as low.
    unsigned lowTop() const { return (lowNumber + highNumber) / 2; }
    bool isPastDraw(const NumberSet& numbers) const;
};

// The first set's numbers of draw `index` (0-based), sorted.
std::vector<std::uint8_t> firstSetNumbers(const game::GameBlock& game, std::size_t index);
// The history as it stands after the game's last draw.
FilterHistory filterHistory(const game::GameBlock& game);

// The filters a ticket's sorted numbers fail, as a mask of bitOf(kind); 0 = it passes.
unsigned failedFilters(const TicketFilters& filters, const FilterHistory& history,
                       std::span<const std::uint8_t> sorted);
inline bool passesFilters(const TicketFilters& filters, const FilterHistory& history,
                          std::span<const std::uint8_t> sorted)
{
    return failedFilters(filters, history, sorted) == 0;
}

// The recorded draws the filters would have let through, each judged as a ticket played just before it was
// drawn: its repeats counted from the draw before it, "a past draw" meaning one before it.
struct DrawsPassing
{
    std::size_t passing = 0;
    std::size_t judged = 0;
    double share() const { return judged == 0 ? 0.0 : static_cast<double>(passing) / judged; }
};
DrawsPassing drawsPassing(const TicketFilters& filters, const game::GameBlock& game);

} // namespace karvo::play
