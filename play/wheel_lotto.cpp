#include "wheel_lotto.h"

#include "prize_report.h"
#include "wheel_bounds.h"
#include "wheel_coverage.h"
#include "wheel_subsets.h"

#include <map>

namespace karvo::play {

bool wantsLottoDesign(const Guarantee& g, unsigned k)
{
    if (!checkGuarantee(g) || g.drawn <= g.hits || k < g.hits || k > g.numbers)
        return false;
    const Binomials& c = binomials();
    const std::uint64_t subsets = c(g.numbers, g.drawn);
    return subsets > kMaxSearchSubsets && subsets <= kMaxProofSteps / c(g.drawn, g.hits);
}

std::vector<unsigned> lottoGroups(unsigned v, unsigned t, unsigned m, unsigned ticketSize)
{
    unsigned count = t <= 1 ? 1 : (m - 1) / (t - 1);
    if (ticketSize > 0)
        count = std::min(count, v / ticketSize);
    count = std::max(1u, count);
    std::vector<unsigned> groups(count, v / count);
    for (unsigned i = 0; i < v % count; ++i)
        ++groups[i];
    return groups;
}

Result<LottoDesign> lottoDesign(const Guarantee& guarantee, unsigned ticketSize, const WheelSearchOptions& options,
                                WheelSearchControl* control)
{
    // The whole game is only proven, never searched: each group's search checks its own shape.
    if (const Status valid = checkGuarantee(guarantee); !valid)
        return valid.failure();
    if (ticketSize < guarantee.hits || ticketSize > guarantee.numbers)
        return Failure{"Wheel", "Each ticket needs at least t and at most all of the numbers wheeled."};
    LottoDesign design;
    design.groups = lottoGroups(guarantee.numbers, guarantee.hits, guarantee.drawn, ticketSize);
    // Groups of one size share one covering, searched once.
    std::map<unsigned, std::vector<NumberMask>> coverings;
    unsigned first = 0;
    for (const unsigned size : design.groups) {
        auto found = coverings.find(size);
        if (found == coverings.end()) {
            const Guarantee inGroup{size, guarantee.hits, guarantee.hits};
            WheelSearchOptions own = options;
            own.seconds = options.seconds * size / guarantee.numbers;
            own.stopAt = schoenheimBound(size, ticketSize, guarantee.hits);
            auto searched = searchWheel(inGroup, ticketSize, own, control);
            if (!searched)
                return searched.failure();
            design.cancelled = design.cancelled || searched.value().cancelled;
            found = coverings.emplace(size, std::move(searched.value().tickets)).first;
        }
        for (const NumberMask ticket : found->second)
            design.tickets.push_back(ticket << first);
        first += size;
    }
    auto proof = proveWheel(design.tickets, guarantee);
    if (!proof)
        return proof.failure();
    if (!proof.value().holds())
        return Failure{"Wheel", "The lotto design misses " + std::to_string(proof.value().holeCount) +
                                    " draws: it was not handed out."};
    design.proof = std::move(proof.value());
    return design;
}

std::optional<unsigned> bestKnownLotto(const Guarantee& g, unsigned k)
{
    if (g.numbers != 49 || g.drawn != 6 || k != 6)
        return std::nullopt;
    if (g.hits == 2)
        return 19;
    if (g.hits == 3)
        return 163;
    return std::nullopt;
}

std::string lottoReportText(std::size_t tickets, const std::vector<unsigned>& groupSizes, const Guarantee& g,
                            unsigned k)
{
    std::string text = std::to_string(g.hits) + " if " + std::to_string(g.drawn) + " over " +
                       std::to_string(g.numbers) + " numbers: " + std::to_string(tickets) +
                       " tickets, guarantee verified over all " + groupedWhole(binomials()(g.numbers, g.drawn)) +
                       " draws\n";
    std::string groups;
    for (const unsigned size : groupSizes)
        groups += (groups.empty() ? "" : ", ") + std::to_string(size);
    text += "Groups of " + groups + " numbers, each wheeled " + std::to_string(g.hits) + " if " +
            std::to_string(g.hits) + "\n";
    if (g.drawn > g.hits)
        text += "Lower bound: " + std::to_string(countingBound(g.numbers, k, g.hits, g.drawn)) + "\n";
    if (const auto best = bestKnownLotto(g, k))
        text += "Best known: " + std::to_string(*best) + "\n";
    return text;
}

} // namespace karvo::play
