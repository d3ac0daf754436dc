#pragma once

// Building a wheel: a greedy construction, then a local search that makes it smaller.

#include "base/failure.h"
#include "wheel_verify.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace karvo::play {

// Tickets of k numbers, 1 <= t <= k <= v, and few enough m-subsets to keep counts for.
Status checkWheelShape(const Guarantee& guarantee, unsigned ticketSize);

// Tickets chosen one at a time: each starts from t numbers of the first m-subset still uncovered and takes
// the number that newly covers most subsets until it holds k. Deterministic. Fails when the wheel would
// need more than ticketLimit tickets, and with greedyStoppedFailure() as soon as `stopNow` says so (it is
// asked every few milliseconds: before each number weighed).
Result<std::vector<NumberMask>> greedyWheel(const Guarantee& guarantee, unsigned ticketSize,
                                            std::size_t ticketLimit, const std::function<bool()>& stopNow = {});
Failure greedyStoppedFailure();

struct WheelSearchOptions
{
    double seconds = 0;               // how long the search may run, its greedy start included; 0: no limit
    std::uint64_t movesPerThread = 0; // how many swaps each thread may weigh; 0: no limit
    std::uint64_t seed = 1;
    unsigned threads = 1;            // 0: one per core
    std::size_t ticketLimit = 65535; // the greedy start may not need more
    std::size_t stopAt = 0;          // a size to stop at once reached (the lower bound); 0: none
    double stopWhenHeld = 0;         // stop once no smaller wheel was found for this many seconds; 0: never
};

// Shared with whoever watches a running search (another thread may read and cancel).
struct WheelSearchControl
{
    std::atomic<bool> cancel{false};
    std::atomic<std::size_t> bestSize{0}; // the smallest complete wheel so far (0 before the greedy start)
    std::atomic<std::uint64_t> moves{0};  // moves made over all threads
    // Milliseconds since the search began at which bestSize last became smaller: a size held for long is
    // seldom beaten later.
    std::atomic<std::int64_t> improvedAtMs{0};
};

struct WheelSearchResult
{
    std::vector<NumberMask> tickets; // the smallest wheel found, each ticket sorted by nothing but its mask
    std::size_t greedySize = 0;
    std::uint64_t moves = 0;
    bool cancelled = false;
};

// Simulated annealing from the greedy wheel. Each thread searches on its own from the same start with its
// own generator (seed and thread index): on a solved size it drops the ticket that alone covers least and
// repairs the holes by moves that give one ticket one number of an uncovered subset in place of one of
// its own. The result is the smallest wheel of all threads (the lowest thread on a tie), so with a move
// budget and no time limit the same seed and thread count give the same wheel. The search stops at the
// time limit, the move budget, a cancel, once the best size has held for stopWhenHeld seconds, or as soon as
// one thread reaches stopAt; the best wheel so far is
// always kept. The time and the cancel are looked at every few milliseconds in every part, the greedy start
// too: when they end the search before the greedy start has a whole wheel, the search fails saying which.
Result<WheelSearchResult> searchWheel(const Guarantee& guarantee, unsigned ticketSize,
                                      const WheelSearchOptions& options,
                                      WheelSearchControl* control = nullptr);

} // namespace karvo::play
