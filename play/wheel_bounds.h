#pragma once

// How small a wheel can be: the lower bound every covering obeys and the smallest sizes published.

#include <cstdint>
#include <optional>
#include <span>

namespace karvo::play {

// The Schoenheim bound for covering every t of v numbers with tickets of k numbers:
// ceil(v/k * ceil((v-1)/(k-1) * ... * ceil((v-t+1)/(k-t+1)))). Needs 1 <= t <= k <= v.
std::uint64_t schoenheimBound(unsigned v, unsigned k, unsigned t);

// The counting bound for "t if m" (m > t, where the Schoenheim bound does not apply): a ticket of k numbers
// holds t or more of sum over j >= t of C(k, j) * C(v - k, m - j) of the C(v, m) m-subsets, so every wheel
// needs at least C(v, m) divided by that, rounded up. Needs 1 <= t <= k <= v, t <= m <= v <= 64; else 0.
std::uint64_t countingBound(unsigned v, unsigned k, unsigned t, unsigned m);

struct KnownWheel
{
    unsigned v = 0;
    unsigned k = 0;
    unsigned t = 0;
    unsigned size = 0; // the smallest covering found so far (proven optimal where it meets the bound)
};

// The best-known sizes of common wheels.
std::span<const KnownWheel> knownWheels();
std::optional<unsigned> bestKnownSize(unsigned v, unsigned k, unsigned t);

} // namespace karvo::play
