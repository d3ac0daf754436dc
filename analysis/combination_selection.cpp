/*
 * Derives the compared numbers from the first set's bounds, both as defaults and from typed input.
 */
#include "combination_selection.h"

namespace karvo::analysis {

CombinationSelection defaultSelection(const game::GameHeader& header)
{
    const unsigned low = header.sets[0].lowNumber;
    const unsigned high = header.sets[0].highNumber;
    CombinationSelection selection;
    // With bounds 1 and 2, low + 2 is 3 and too high, giving 1, 2, 2.
    selection.numbers = {low, low + 1, low + 2 > high ? low + 1 : low + 2};
    selection.groupSize = 2;
    return selection;
}

SelectedNumber selectedNumber(const game::GameHeader& header, int typed)
{
    // Signed bounds make a negative entry compare as too low.
    const int low = header.sets[0].lowNumber;
    const int high = header.sets[0].highNumber;
    if (typed > high)
        return {static_cast<unsigned>(high), true};
    if (typed < low)
        return {static_cast<unsigned>(low), true};
    return {static_cast<unsigned>(typed), false};
}

} // namespace karvo::analysis
