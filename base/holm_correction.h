#pragma once

#include <vector>

namespace karvo {

// Holm's step-down correction of a family of p-values: the i-th smallest p times (m - i + 1), never below
// an earlier one, at most 1 — the smallest family-wise level at which each test would be called
// significant. In the order given.
std::vector<double> holmCorrected(const std::vector<double>& p);

} // namespace karvo
