#include "set_numbers.h"

#include <algorithm>

namespace karvo::analysis {

SetNumbers setNumbers(const game::GameHeader& header, std::size_t set)
{
    SetNumbers numbers;
    if (set >= game::setsInUse(header))
        return numbers;
    const game::SetRecord& record = header.sets[set];
    numbers.lowest = record.lowNumber;
    if (record.highNumber >= record.lowNumber)
        numbers.count = std::min<unsigned>(record.highNumber - record.lowNumber + 1u, kTableRows);
    numbers.slotRange = game::setSlots(header, set);
    return numbers;
}

unsigned countedSlots(const game::GameHeader& header)
{
    return std::min<unsigned>(game::slotOffset(header, game::cageCount(header)), game::kSlotCount);
}

} // namespace karvo::analysis
