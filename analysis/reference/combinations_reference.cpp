#include "combinations_reference.h"

#include "analysis/set_numbers.h"

namespace karvo::analysis::reference {

namespace {

using Numbers = std::span<const std::uint8_t, game::kSlotCount>;

bool containsPair(Numbers n, unsigned slots, unsigned first, unsigned second)
{
    for (unsigned i = 0; i < slots; ++i) {
        if (n[i] != first)
            continue;
        for (unsigned j = 0; j < slots; ++j)
            if (j != i && n[j] == second)
                return true;
    }
    return false;
}

bool containsTriple(Numbers n, unsigned slots, unsigned first, unsigned second, unsigned third)
{
    for (unsigned i = 0; i < slots; ++i) {
        if (n[i] != first)
            continue;
        for (unsigned j = 0; j < slots; ++j) {
            if (j == i || n[j] != second)
                continue;
            for (unsigned k = 0; k < slots; ++k)
                if (k != i && k != j && n[k] == third)
                    return true;
        }
    }
    return false;
}

} // namespace

void countCombination(const game::GameBlock& game, std::uint32_t firstDraw, std::uint32_t lastDraw,
                      CombinationRecord& r)
{
    r.total = 0;
    r.last = 0;
    const unsigned slots = r.slotCount < 0 ? 0 : std::min<unsigned>(r.slotCount, game::kSlotCount);
    const std::uint32_t held = heldDraws(game);
    for (std::uint32_t d = firstDraw < 1 ? 1 : firstDraw; d <= lastDraw && d <= held; ++d) {
        const Numbers n = game.numbers(d - 1);
        const bool contains = r.groupSize == 3
                                  ? containsTriple(n, slots, r.firstNumber, r.secondNumber, r.thirdNumber)
                                  : containsPair(n, slots, r.firstNumber, r.secondNumber);
        if (contains) {
            ++r.total;
            r.last = 0;
        } else {
            ++r.last;
        }
    }
}

CombinationSearch findCombinations(const game::GameBlock& game, const DrawRange& range,
                                   std::uint32_t minimumHits, std::size_t capacity)
{
    CombinationSearch search;
    if (game.empty())
        return search;
    const game::GameHeader header = game.header();
    const std::int64_t first = range.firstDraw() < 1 ? 1 : range.firstDraw();
    const std::uint32_t firstDraw = static_cast<std::uint32_t>(first);
    const std::uint32_t lastDraw = range.lastDraw < 0 ? 0 : static_cast<std::uint32_t>(range.lastDraw);
    const unsigned low = header.sets[0].lowNumber;
    const unsigned high = header.sets[0].highNumber;

    CombinationRecord working;
    auto tryWorking = [&]() {
        reference::countCombination(game, firstDraw, lastDraw, working);
        if (working.total < minimumHits)
            return true;
        if (search.results.size() == capacity) {
            search.complete = false;
            return false;
        }
        search.results.push_back(working);
        return true;
    };

    for (unsigned a = low; a <= high; ++a)
        for (unsigned b = a; b <= high; ++b) {
            working = CombinationRecord{};
            working.slotCount = static_cast<std::int32_t>(countedSlots(header));
            working.firstNumber = static_cast<std::uint16_t>(a);
            working.secondNumber = static_cast<std::uint16_t>(b);
            working.groupSize = 2;
            if (!tryWorking())
                return search;
        }
    const std::size_t pairs = search.results.size();
    for (std::size_t i = 0; i < pairs; ++i) {
        const CombinationRecord pair = search.results[i];
        for (unsigned c = pair.secondNumber; c <= high; ++c) {
            working = pair;
            working.thirdNumber = static_cast<std::uint16_t>(c);
            working.groupSize = 3;
            if (!tryWorking())
                return search;
        }
    }
    return search;
}

} // namespace karvo::analysis::reference
