#include "wheel_filtered_proof.h"

#include "base/task_pool.h"
#include "filter_report.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <boost/math/special_functions/binomial.hpp>
#include <limits>

namespace karvo::play {
namespace {

// Calls visit(chosen) for every `size` of the candidates, in ascending order of their places.
template <class Visit>
void forEachChoice(const std::vector<std::uint8_t>& candidates, unsigned size, std::vector<std::uint8_t>& chosen,
                   std::size_t from, Visit&& visit)
{
    if (chosen.size() == size) {
        visit(chosen);
        return;
    }
    for (std::size_t i = from; i + (size - chosen.size()) <= candidates.size(); ++i) {
        chosen.push_back(candidates[i]);
        forEachChoice(candidates, size, chosen, i + 1, visit);
        chosen.pop_back();
    }
}

} // namespace

Result<FilteredProof> proveOverPassingDraws(std::span<const NumberMask> tickets, const Guarantee& g,
                                            const std::vector<std::uint8_t>& numbers, unsigned drawSize,
                                            const TicketFilters& filters, const FilterHistory& history,
                                            std::size_t exampleLimit, unsigned threads)
{
    auto plain = proveWheel(tickets, g, std::numeric_limits<std::size_t>::max());
    if (!plain)
        return plain.failure();
    FilteredProof proof;
    proof.plainHoles = plain.value().holeCount;
    const std::vector<NumberMask>& holes = plain.value().holes;
    if (holes.empty())
        return proof;
    if (drawSize < g.drawn || numbers.size() != g.numbers)
        return Failure{"Wheel", "The draws are smaller than the guarantee asks."};

    // A draw meeting no ticket in t numbers has only holes among its m-subsets of the wheeled numbers; it is
    // found once, from the hole of its m smallest wheeled numbers: the rest of the draw are numbers not
    // wheeled or wheeled numbers above that hole's highest.
    std::vector<std::uint8_t> outside;
    for (unsigned n = history.lowNumber; n <= history.highNumber; ++n)
        if (!std::binary_search(numbers.begin(), numbers.end(), static_cast<std::uint8_t>(n)))
            outside.push_back(static_cast<std::uint8_t>(n));
    const unsigned rest = drawSize - g.drawn;
    double steps = 0;
    for (const NumberMask hole : holes) {
        const unsigned top = 63u - static_cast<unsigned>(std::countl_zero(hole));
        steps += boost::math::binomial_coefficient<double>(
            static_cast<unsigned>(outside.size() + numbers.size() - top - 1), rest);
    }
    if (steps > static_cast<double>(kMaxProofSteps))
        return Failure{"Wheel", "Too many draws to check: the draws that pass cannot be proved here."};

    std::vector<std::uint64_t> uncovered(holes.size(), 0);
    std::vector<std::vector<std::vector<std::uint8_t>>> found(holes.size());
    const unsigned t = g.hits;
    runTasks(holes.size(), threads == 0 ? coreCount() : threads, [&](std::size_t h, unsigned) {
        const NumberMask hole = holes[h];
        const unsigned top = 63u - static_cast<unsigned>(std::countl_zero(hole));
        std::vector<std::uint8_t> candidates = outside;
        for (unsigned i = top + 1; i < numbers.size(); ++i)
            candidates.push_back(numbers[i]);
        std::sort(candidates.begin(), candidates.end());
        std::vector<std::uint8_t> base;
        for (unsigned i = 0; i < numbers.size(); ++i)
            if (hole >> i & 1u)
                base.push_back(numbers[i]);
        std::vector<std::uint8_t> chosen;
        std::vector<std::uint8_t> draw(drawSize);
        forEachChoice(candidates, rest, chosen, 0, [&](const std::vector<std::uint8_t>& extra) {
            NumberMask wheeled = hole;
            for (const std::uint8_t n : extra)
                if (const auto at = std::lower_bound(numbers.begin(), numbers.end(), n);
                    at != numbers.end() && *at == n)
                    wheeled |= NumberMask{1} << (at - numbers.begin());
            for (const NumberMask ticket : tickets)
                if (static_cast<unsigned>(std::popcount(ticket & wheeled)) >= t)
                    return;
            std::merge(base.begin(), base.end(), extra.begin(), extra.end(), draw.begin());
            if (!passesFilters(filters, history, draw))
                return;
            ++uncovered[h];
            if (found[h].size() < exampleLimit)
                found[h].push_back(draw);
        });
    });
    for (std::size_t h = 0; h < holes.size(); ++h) {
        proof.uncoveredDraws += uncovered[h];
        for (auto& draw : found[h])
            if (proof.examples.size() < exampleLimit)
                proof.examples.push_back(std::move(draw));
    }
    std::sort(proof.examples.begin(), proof.examples.end());
    return proof;
}

PassingWheel passingWheel(const std::vector<Ticket>& tickets, const std::vector<NumberMask>& masks,
                          unsigned cageCount, const TicketFilters& filters, const FilterHistory& history)
{
    PassingWheel kept;
    for (std::size_t i = 0; i < tickets.size() && i < masks.size(); ++i)
        if (passesFilters(filters, history, judgedNumbers(tickets[i], cageCount))) {
            kept.tickets.push_back(tickets[i]);
            kept.masks.push_back(masks[i]);
        }
    return kept;
}

std::string filteredProofText(const FilteredProof& proof, const Guarantee& g)
{
    const std::string guarantee = std::to_string(g.hits) + " if " + std::to_string(g.drawn);
    if (proof.holdsPlainly())
        return guarantee + ": guarantee verified for every draw, filtered or not.";
    const std::string plain = "The plain guarantee " + guarantee + " no longer holds: " +
                              countText(proof.plainHoles) + " combinations of the wheeled numbers are not covered.";
    if (proof.holds())
        return plain + "\n" + guarantee + " over the draws that pass: guarantee verified.";
    return plain + "\n" + guarantee + " over the draws that pass fails too: " + countText(proof.uncoveredDraws) +
           (proof.uncoveredDraws == 1 ? " draw that passes meets" : " draws that pass meet") + " no ticket in " +
           std::to_string(g.hits) + " numbers.";
}

} // namespace karvo::play
