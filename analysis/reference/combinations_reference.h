#pragma once

#include "analysis/combinations.h"

namespace karvo::analysis::reference {

// Plain versions of the combination counting and search, written straight from their definitions: every
// candidate is counted draw by draw, matching positions one by one. Used by tests and benchmarks to check
// the fast versions.
void countCombination(const game::GameBlock& game, std::uint32_t firstDraw, std::uint32_t lastDraw,
                      CombinationRecord& record);

CombinationSearch findCombinations(const game::GameBlock& game, const DrawRange& range,
                                   std::uint32_t minimumHits, std::size_t capacity = kCombinationTableSize);

} // namespace karvo::analysis::reference
