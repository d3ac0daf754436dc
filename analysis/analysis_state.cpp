/*
 * Copies each set's lowest number from the game header into the shown numbers.
 */
#include "analysis_state.h"

namespace karvo::analysis {

void ShownNumbers::startAtLowest(const game::GameHeader& header)
{
    for (std::size_t set = 0; set < numbers.size(); ++set)
        numbers[set] = header.sets[set].lowNumber;
}

} // namespace karvo::analysis
