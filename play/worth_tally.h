#pragma once

// What the worth of a ticket set is counted into while draws are checked: one tally per thread, added up
// at the end. Shared by the exact count over every draw and the sampled one.

#include <cstdint>
#include <vector>

namespace karvo::play {

struct WorthTally
{
    WorthTally(unsigned mostMain, unsigned mostExtra, std::size_t tiers)
        : extraWidth(mostExtra + 1), best((mostMain + 1) * extraWidth, 0), tierAny(tiers, 0), hit(tiers, 0)
    {
    }

    unsigned extraWidth;
    std::vector<std::uint64_t> best; // draws whose best match is (main, extra): [main * extraWidth + extra]
    std::vector<std::uint64_t> tierAny;
    std::uint64_t anyPrize = 0;
    std::uint64_t draws = 0;
    // Within one draw: the tiers paid so far.
    std::vector<char> hit;
    std::vector<std::size_t> touched;

    void paid(int tier)
    {
        if (!hit[static_cast<std::size_t>(tier)]) {
            hit[static_cast<std::size_t>(tier)] = 1;
            touched.push_back(static_cast<std::size_t>(tier));
        }
    }
    // Closes a draw whose best match was (main, extra).
    void endDraw(unsigned main, unsigned extra)
    {
        ++draws;
        ++best[main * extraWidth + extra];
        if (!touched.empty())
            ++anyPrize;
        for (std::size_t tier : touched) {
            ++tierAny[tier];
            hit[tier] = 0;
        }
        touched.clear();
    }
    void add(const WorthTally& other)
    {
        for (std::size_t i = 0; i < best.size(); ++i)
            best[i] += other.best[i];
        for (std::size_t i = 0; i < tierAny.size(); ++i)
            tierAny[i] += other.tierAny[i];
        anyPrize += other.anyPrize;
        draws += other.draws;
    }
};

} // namespace karvo::play
