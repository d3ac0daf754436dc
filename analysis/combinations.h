#pragma once

#include "draw_range.h"
#include "game/game_block.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace karvo::analysis {

// One pair or triple of numbers and how it fared over a span of draws.
struct CombinationRecord
{
    std::int32_t slotCount = 0; // number positions of each draw examined
    std::uint16_t firstNumber = 0;
    std::uint16_t secondNumber = 0;
    std::uint16_t thirdNumber = 0; // triples only; 0 in a pair
    std::uint16_t groupSize = 0;   // 2 = pair, 3 = triple
    std::uint16_t total = 0;       // draws of the span that contain the combination
    std::uint16_t last = 0;        // draws since one last contained it, back from the span's last draw

    friend bool operator==(const CombinationRecord&, const CombinationRecord&) = default;
};

// A draw contains a combination when its numbers can be matched at pairwise different positions, so equal
// numbers in a combination need that many occurrences. Counts each draw at most once.
// Fills `total` and `last` of the record over draws first ... last (draw numbers, inclusive).
void countCombination(const game::GameBlock& game, std::uint32_t firstDraw, std::uint32_t lastDraw,
                      CombinationRecord& record);

// The query of the Select Combinations window: the slots of the game, the numbers and the group size.
CombinationRecord combinationQuery(const game::GameHeader& header, unsigned first, unsigned second,
                                   unsigned third, unsigned groupSize);

// The results table of Calculate Combinations holds 1200 entries.
inline constexpr std::size_t kCombinationTableSize = 1200;
inline constexpr std::size_t kNoCap = std::numeric_limits<std::size_t>::max();

struct CombinationSearch
{
    // Pairs in ascending (first, second), then the triples grouped by their pair in the pairs' order,
    // ascending third number.
    std::vector<CombinationRecord> results;
    bool complete = true; // false when a further result reached the minimum while the table was full
};

// How the search counts: `automatic` picks the quicker of the two for the game and range; the tally of the
// draws only serves games with few numbers and slots, and falls back on the bitsets for the others.
enum class CombinationMethod
{
    automatic,
    bitsets,
    drawTally,
};

// Every pair and triple of the numbers lowNumber ... highNumber of the first set that occurs in at least
// `minimumHits` draws of the range. A triple is tried only as the extension of a stored pair. The search
// stops at once when one more result reaches the minimum while `capacity` results are stored.
CombinationSearch findCombinations(const game::GameBlock& game, const DrawRange& range,
                                   std::uint32_t minimumHits, std::size_t capacity = kCombinationTableSize,
                                   CombinationMethod method = CombinationMethod::automatic);

} // namespace karvo::analysis
