#pragma once

// The guarantee of a wheel and its exact proof.

#include "base/failure.h"
#include "wheel_subsets.h"

#include <cstdint>
#include <span>
#include <vector>

namespace karvo::play {

// "t if m" over v numbers: whenever m of the drawn numbers are among the v, at least one ticket holds t of
// them. t if t is the plain covering of every t numbers.
struct Guarantee
{
    unsigned numbers = 0; // v
    unsigned hits = 0;    // t
    unsigned drawn = 0;   // m
};

// The guarantee is meaningful: 1 <= t <= m <= v <= 64 (tickets of k numbers also need t <= k <= v).
Status checkGuarantee(const Guarantee& guarantee);

// The most work the exact proof takes on: C(v, m) * C(m, t) subset look-ups.
inline constexpr std::uint64_t kMaxProofSteps = 600'000'000;

struct WheelProof
{
    std::uint64_t holeCount = 0;   // m-subsets no ticket holds t of
    std::vector<NumberMask> holes; // the first of them in ascending order, at most the limit asked
    bool holds() const { return holeCount == 0; }
};

// Proves the guarantee for any tickets over the v numbers (masks of the numbers each ticket holds among
// them; a ticket may hold any count). Every m-subset is checked: it is covered when one of its t-subsets
// lies within a ticket. "Too many combinations to check" when the proof would exceed kMaxProofSteps.
Result<WheelProof> proveWheel(std::span<const NumberMask> tickets, const Guarantee& guarantee,
                              std::size_t holeLimit = 100);

} // namespace karvo::play
