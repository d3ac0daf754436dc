#include "hot_cold.h"

#include "draw_range.h"

#include <algorithm>
#include <limits>

namespace karvo::analysis {

// Both rankings are computed in one pass over the draws: only the final order matters, and it follows from
// each row's final figures and the time of its number's last appearance. A row whose number did not come up
// keeps its place relative to the other such rows; the row-by-row moves are in the reference versions.

namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

constexpr std::uint8_t kNoRow = 0xFF;

// For every value a slot can hold, the row that holds it as a number of the set (the first such row), or
// kNoRow: one look-up a slot, without a test of the set's range.
std::array<std::uint8_t, 256> rowsOfValues(const auto& table, const SetNumbers& set)
{
    std::array<std::uint8_t, 256> rows;
    rows.fill(kNoRow);
    for (unsigned p = 0; p < set.count; ++p) {
        const unsigned n = table[p].number;
        if (set.holds(n) && n < rows.size() && rows[n] == kNoRow)
            rows[n] = static_cast<std::uint8_t>(p);
    }
    return rows;
}

// 1-based row of a number among the set's first N rows of either table; 0 when it is not there.
unsigned positionOf(const auto& table, const SetNumbers& set, unsigned number)
{
    for (unsigned p = 0; p < set.count; ++p)
        if (table[p].number == number)
            return p + 1;
    return 0;
}

} // namespace

void resetHot(HotTable& table, const SetNumbers& set)
{
    for (unsigned i = 0; i < kTableRows; ++i)
        table[i] = HotEntry{static_cast<std::uint16_t>(set.lowest + i), 0, 0};
}

void resetCold(ColdTable& table, const SetNumbers& set)
{
    for (unsigned i = 0; i < set.count; ++i)
        table[i] = ColdEntry{static_cast<std::uint16_t>(set.lowest + i), 0, 0, 0, 0};
}

void rankHot(HotTable& table, const game::GameBlock& game, std::size_t set, std::uint32_t fromDraw,
             std::uint32_t toDraw, Ranking ranking)
{
    if (game.empty())
        return;
    const SetNumbers numbers = setNumbers(game.header(), set);
    if (ranking == Ranking::fresh)
        resetHot(table, numbers);
    if (!numbers.inUse())
        return;
    const auto rowOf = rowsOfValues(table, numbers);

    // Per row: the final total and the time of the last appearance (kNone: not drawn in this call).
    std::array<std::uint32_t, kTableRows> total{}, lastTime{};
    for (unsigned p = 0; p < numbers.count; ++p) {
        total[p] = table[p].drawTotal;
        lastTime[p] = kNone;
    }
    const DrawSpan span = drawSpan(game, fromDraw, toDraw);
    std::uint32_t time = 0;
    for (std::uint32_t d = span.first; d <= span.last && !span.empty(); ++d) {
        const auto drawn = game.numbers(DrawSpan::index(d));
        for (unsigned slot = numbers.slotRange.begin; slot < numbers.slotRange.end; ++slot, ++time) {
            const std::uint32_t row = rowOf[drawn[slot]];
            if (row == kNoRow)
                continue;
            ++total[row];
            lastTime[row] = time;
        }
    }

    std::array<std::uint8_t, kTableRows> order;
    for (unsigned p = 0; p < numbers.count; ++p)
        order[p] = static_cast<std::uint8_t>(p);
    std::sort(order.begin(), order.begin() + numbers.count, [&](unsigned a, unsigned b) {
        if (total[a] != total[b])
            return total[a] > total[b];
        const bool aDrawn = lastTime[a] != kNone, bDrawn = lastTime[b] != kNone;
        if (aDrawn != bDrawn)
            return aDrawn;
        return aDrawn ? lastTime[a] > lastTime[b] : a < b;
    });
    std::array<std::uint16_t, kTableRows> oldNumber;
    for (unsigned p = 0; p < numbers.count; ++p)
        oldNumber[p] = table[p].number;
    for (unsigned p = 0; p < numbers.count; ++p) {
        table[p].number = oldNumber[order[p]];
        table[p].drawTotal = total[order[p]];
    }
}

void rankCold(ColdTable& table, const game::GameBlock& game, std::size_t set, std::uint32_t fromDraw,
              std::uint32_t toDraw, Ranking ranking)
{
    if (game.empty())
        return;
    const SetNumbers numbers = setNumbers(game.header(), set);
    if (ranking == Ranking::fresh)
        resetCold(table, numbers);
    if (!numbers.inUse())
        return;
    const auto rowOf = rowsOfValues(table, numbers);
    const DrawSpan span = drawSpan(game, fromDraw, toDraw);
    const std::uint32_t draws = span.size();

    // Per row, while the draws are walked: appearances, the draw (1 ... draws) of the last one, its time.
    std::array<std::uint32_t, kTableRows> count{}, lastDraw{}, lastTime{}, lastSkip{}, maximumSkip{};
    for (unsigned p = 0; p < numbers.count; ++p) {
        lastSkip[p] = table[p].lastSkip;
        maximumSkip[p] = table[p].maximumSkip;
    }
    std::uint32_t time = 0;
    for (std::uint32_t k = 1; k <= draws; ++k) {
        const auto drawn = game.numbers(DrawSpan::index(span.first + k - 1));
        for (unsigned slot = numbers.slotRange.begin; slot < numbers.slotRange.end; ++slot, ++time) {
            const std::uint32_t row = rowOf[drawn[slot]];
            if (row == kNoRow)
                continue;
            const std::uint32_t skip = count[row] ? k - lastDraw[row] : lastSkip[row] + k;
            // A second appearance within the same draw has no draws between: a gap of 0.
            const std::uint32_t gap = skip ? skip - 1 : 0;
            maximumSkip[row] = std::max(maximumSkip[row], gap);
            ++count[row];
            lastDraw[row] = k;
            lastTime[row] = time;
        }
    }
    for (unsigned p = 0; p < numbers.count; ++p) {
        lastSkip[p] = count[p] ? draws - lastDraw[p] : lastSkip[p] + draws;
        maximumSkip[p] = std::max(maximumSkip[p], lastSkip[p]);
    }

    std::array<std::uint8_t, kTableRows> order;
    for (unsigned p = 0; p < numbers.count; ++p)
        order[p] = static_cast<std::uint8_t>(p);
    std::stable_sort(order.begin(), order.begin() + numbers.count, [&](unsigned a, unsigned b) {
        if ((count[a] != 0) != (count[b] != 0))
            return count[a] == 0;
        return count[a] != 0 && lastTime[a] < lastTime[b];
    });
    std::array<std::uint16_t, kTableRows> oldNumber;
    for (unsigned p = 0; p < numbers.count; ++p)
        oldNumber[p] = table[p].number;
    for (unsigned p = 0; p < numbers.count; ++p) {
        const unsigned row = order[p];
        ColdEntry& entry = table[p];
        entry.number = oldNumber[row];
        entry.lastSkip = lastSkip[row];
        entry.maximumSkip = maximumSkip[row];
        if (count[row])
            entry.averageSkip = draws / (count[row] + (lastSkip[row] > 0 ? 1u : 0u));
    }
}

unsigned hotPosition(const HotTable& table, const SetNumbers& set, unsigned number)
{
    return positionOf(table, set, number);
}

unsigned coldPosition(const ColdTable& table, const SetNumbers& set, unsigned number)
{
    return positionOf(table, set, number);
}

} // namespace karvo::analysis
