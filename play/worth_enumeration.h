#pragma once

// The exact count behind a ticket set's worth in a matches game: every possible draw, the tickets
// bit-sliced 64 to a word so that one added number updates the hits of 64 tickets at once.

#include "prize_payer.h"
#include "worth_tally.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace karvo::play {

// A ticket's numbers of each cage as masks of the cage's numbers (number - low), 128 bits each.
using DrumMask = std::array<std::uint64_t, 2>;
struct WorthTicket
{
    std::vector<DrumMask> drums;
    unsigned played = 0; // distinct numbers of the main cage within its range
};

// Counts every draw of the shape into a tally. False when stopped by `cancel`.
bool countEveryDraw(const std::vector<WorthTicket>& tickets, const PrizePayer& payer, unsigned threads,
                    const std::atomic<bool>* cancel, WorthTally& total);

} // namespace karvo::play
