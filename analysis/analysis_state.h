#pragma once

#include "combination_selection.h"
#include "draw_range.h"

namespace karvo::analysis {

// What the analysis windows share for the whole run: the one draw range and the numbers Select Combinations
// compares.
struct AnalysisState
{
    DrawRange range;
    CombinationSelection selection;
};

} // namespace karvo::analysis
