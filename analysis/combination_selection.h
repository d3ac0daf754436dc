#pragma once

#include "game/game_header.h"

#include <array>

namespace karvo::analysis {

// The numbers Select Combinations compares. They outlive its window and go back to their defaults each time
// the game's draws are (re)loaded.
struct CombinationSelection
{
    std::array<unsigned, 3> numbers{}; // first, second, third; the third counts for triples only
    unsigned groupSize = 2;            // 2 = pair, 3 = triple

    friend bool operator==(const CombinationSelection&, const CombinationSelection&) = default;
};

// lowNumber, lowNumber + 1 and lowNumber + 2 of the first set, the third lowNumber + 1 again when lowNumber +
// 2 is above highNumber; pairs.
CombinationSelection defaultSelection(const game::GameHeader& header);

// A number the user set for the comparison, kept within the first set's numbers: above highNumber it becomes
// highNumber, below lowNumber lowNumber, and the user hears a beep.
struct SelectedNumber
{
    unsigned value = 0;
    bool corrected = false;
};
SelectedNumber selectedNumber(const game::GameHeader& header, int typed);

} // namespace karvo::analysis
