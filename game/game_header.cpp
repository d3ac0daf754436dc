/*
 * Derives set and slot figures from a game header and converts its fixed-width text and signature
 * fields. Slot positions are summed from the picks of the sets before, so changing one set's picks
 * shifts the later ones. The sums themselves are unclamped; setSlots and usedSlots cut them to the
 * record.
 */
#include "game_header.h"

#include <algorithm>
#include <cstring>

namespace karvo::game {

std::size_t setsInUse(const GameHeader& header)
{
    return std::min<std::size_t>(header.setCount, kMaxSets);
}

unsigned cageCount(const GameHeader& header)
{
    unsigned cages = 0;
    for (std::size_t s = 0; s < setsInUse(header); ++s)
        cages = std::max<unsigned>(cages, header.sets[s].cageNumber);
    return cages;
}

unsigned totalPicks(const GameHeader& header)
{
    unsigned total = 0;
    for (std::size_t s = 0; s < setsInUse(header); ++s)
        total += header.sets[s].picks;
    return total;
}

unsigned slotOffset(const GameHeader& header, std::size_t set)
{
    unsigned offset = 0;
    for (std::size_t s = 0; s < set && s < kMaxSets; ++s)
        offset += header.sets[s].picks;
    return offset;
}

SlotRange setSlots(const GameHeader& header, std::size_t set)
{
    // Clamping begin as well keeps begin <= end, so size() cannot wrap: picks 15, 10, 5 give [0,
    // 15), [15, 20) and an empty [20, 20).
    const unsigned begin = std::min<unsigned>(slotOffset(header, set), kSlotCount);
    const unsigned picks = set < kMaxSets ? header.sets[set].picks : 0;
    return {begin, std::min<unsigned>(begin + picks, kSlotCount)};
}

unsigned usedSlots(const GameHeader& header)
{
    return std::min<unsigned>(totalPicks(header), kSlotCount);
}

std::string fieldText(const char* field, std::size_t width)
{
    // The search stops at width, so a field without a NUL yields all its characters.
    const void* nul = std::memchr(field, '\0', width);
    const std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : width;
    return std::string(field, length);
}

void setFieldText(char* field, std::size_t width, const std::string& text)
{
    // Zeroing first supplies the terminator and padding; width must be at least 1, or width - 1
    // wraps.
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(text.size(), width - 1));
}

bool signatureMatches(const GameHeader& header)
{
    // The NUL is compared too, so a longer text with the same start fails.
    return std::memcmp(header.signature.data(), kSignature, kSignatureSize) == 0;
}

void writeSignature(GameHeader& header)
{
    std::memcpy(header.signature.data(), kSignature, kSignatureSize);
}

} // namespace karvo::game
