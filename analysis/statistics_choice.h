#pragma once

#include "cycle_bars.h"
#include "hot_cold.h"
#include "set_numbers.h"

#include <cstdint>
#include <optional>

namespace karvo::analysis {

// The General Statistics window shows one number of a set at a time with its hot and cold positions; the
// user picks any of the three and the other two follow.
enum class ChosenBy
{
    number,       // the number spin
    hotPosition,  // the hot position spin
    coldPosition, // the cold position spin
    setOrRange,   // the set or the range changed: what the cycle graph shows is kept
};

struct Choice
{
    unsigned number = 0;
    unsigned hotPosition = 0;  // 1-based; 0 when the set has no numbers
    unsigned coldPosition = 0; // 1-based
};

// The values the three spins hold when the choice is made (typed values may lie outside their limits).
struct ChoiceSpins
{
    int number = 0;
    int hotPosition = 0;
    int coldPosition = 0;
};

// Resolves a choice against the set's tables. A number outside the set is set back to its nearest bound,
// a position outside 1 ... N likewise. After a set or range change the hot (cold) position is kept while
// the hot (cold) rank graph shows, else the number; `graph` is what the cycle graph shows (none while it is
// closed).
Choice choose(const HotTable& hot, const ColdTable& cold, const SetNumbers& set, ChosenBy by,
              std::optional<CycleGraph> graph, ChoiceSpins spins);

// The six figures shown beside the choice.
struct ChoiceFigures
{
    std::uint32_t drawTotal = 0;     // of the number
    std::uint32_t hotRankTotal = 0;  // at its hot position
    std::uint32_t coldRankTotal = 0; // at its cold position
    std::uint32_t averageSkip = 0;
    std::uint32_t maximumSkip = 0;
    std::uint32_t lastSkip = 0;

    friend bool operator==(const ChoiceFigures&, const ChoiceFigures&) = default;
};
ChoiceFigures figuresOf(const HotTable& hot, const ColdTable& cold, const Choice& choice);

} // namespace karvo::analysis
