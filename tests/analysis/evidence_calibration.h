#pragma once

#include "test_games.h"

#include <cstdint>
#include <string>
#include <vector>

namespace karvo::test {

// The share of fair histories whose p-value is below the 5 % level, test by test, and the share whose
// verdict calls something more than chance (the family-wise false alarm rate).
struct CalibrationShare
{
    std::string test;
    unsigned histories = 0; // the histories the test was run on
    double belowLevel = 0.0;
    // An exact tail of a small whole count (one number's count or absence): its share below 5 % can only
    // fall short of the level, never pass it.
    bool discrete = false;
};

struct Calibration
{
    std::vector<CalibrationShare> tests;
    double falseAlarms = 0.0;
};

// `histories` fair histories of `draws` draws of the shape, the i-th from seed + i; the pair test with
// `pairRuns` simulated runs each.
// `threads` as the evidence's option (0: every core).
Calibration calibrate(Shape shape, unsigned histories, unsigned draws, std::uint32_t pairRuns, std::uint32_t seed,
                      unsigned threads = 0);

} // namespace karvo::test
