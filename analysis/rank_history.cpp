#include "rank_history.h"

#include "order_marks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>

namespace karvo::analysis {

namespace {

using Numbers = std::span<const std::uint8_t, game::kSlotCount>;

// One set's standing in both rankings, taking in one draw at a time.
//
// Hot: the table itself, kept sorted with the insertion moves (a number that reaches total t goes in front
// of every row whose total is at most t), with each number's row at hand.
// Cold: the order of last appearance, oldest first. Taking in a draw removes its numbers from the order and
// appends them in slot order.
// The positions of a draw's numbers are found for all of them at once as the positions whose number is in
// the draw, which also gives them sorted.
class RankTracker
{
  public:
    explicit RankTracker(const SetNumbers& set) : m_set(set)
    {
        m_hotOrder.fill(kNoNumber);
        m_coldOrders[0].fill(kNoNumber);
        m_coldOrders[1].fill(kNoNumber);
        m_hotTotal[0] = ~std::uint32_t{0}; // stops the moves at the top row
        for (unsigned i = 0; i < m_set.count; ++i) {
            m_hotOrder[i] = static_cast<std::uint8_t>(i);
            m_hotRow[i] = static_cast<std::uint8_t>(i);
            m_coldOrders[0][i] = static_cast<std::uint8_t>(i);
        }
    }

    // The in-range numbers of a draw's set slots: their set, how many slots hold one, and whether any
    // repeats.
    struct Drawn
    {
        Bits128 numbers;
        unsigned slots = 0;
        bool repeats() const { return numbers.count() != slots; }
    };

    Drawn drawnOf(Numbers numbers) const
    {
        Drawn drawn;
        for (unsigned slot = m_set.slots.begin; slot < m_set.slots.end; ++slot) {
            const unsigned offset = numbers[slot] - m_set.lowest;
            if (offset < m_set.count) {
                drawn.numbers.set(offset);
                ++drawn.slots;
            }
        }
        return drawn;
    }

    // Takes in a draw; `coldMarks` are the cold positions of its numbers (from write()).
    void add(Numbers numbers, const Drawn& drawn, Bits128 coldMarks)
    {
        if (drawn.slots == 0)
            return;
        for (unsigned slot = m_set.slots.begin; slot < m_set.slots.end; ++slot) {
            const unsigned offset = numbers[slot] - m_set.lowest;
            if (offset < m_set.count)
                raise(offset);
        }
        // The new order is written into the other buffer, which then becomes the order.
        Order& cold = m_coldOrders[1 - m_cold];
        unsigned kept = compactOrder(coldOrder(), m_set.count, coldMarks, cold);
        if (!drawn.repeats()) {
            for (unsigned slot = m_set.slots.begin; slot < m_set.slots.end; ++slot) {
                const unsigned offset = numbers[slot] - m_set.lowest;
                if (offset < m_set.count)
                    cold[kept++] = static_cast<std::uint8_t>(offset);
            }
        } else {
            // A number repeated within the slots stands where its last appearance puts it.
            for (unsigned slot = m_set.slots.begin; slot < m_set.slots.end; ++slot) {
                const unsigned offset = numbers[slot] - m_set.lowest;
                if (offset >= m_set.count)
                    continue;
                bool later = false;
                for (unsigned next = slot + 1; next < m_set.slots.end; ++next)
                    later |= numbers[next] == numbers[slot];
                if (!later)
                    cold[kept++] = static_cast<std::uint8_t>(offset);
            }
        }
        m_cold = 1 - m_cold;
    }

    // Writes the positions of the set's numbers of a draw into its slots of the two rows, sorted, and returns
    // their cold positions for add().
    Bits128 write(Numbers numbers, const Drawn& drawn, std::uint8_t* hotRow, std::uint8_t* coldRow) const
    {
        // Hot positions number by number (the hot order was just written byte by byte), cold ones in blocks.
        Bits128 hotMarks;
        for (unsigned slot = m_set.slots.begin; slot < m_set.slots.end; ++slot) {
            const unsigned offset = numbers[slot] - m_set.lowest;
            if (offset < m_set.count)
                hotMarks.set(m_hotRow[offset]);
        }
        const Bits128 coldMarks = markPositions(coldOrder(), m_set.count, drawn.numbers);
        const unsigned slots = m_set.slots.size();
        if (!drawn.repeats()) {
            writeMarks(hotMarks, slots - drawn.slots, hotRow + m_set.slots.begin);
            writeMarks(coldMarks, slots - drawn.slots, coldRow + m_set.slots.begin);
        } else {
            // The same position written for each slot of a repeated number: slot by slot, then sorted.
            std::uint8_t* hot = hotRow + m_set.slots.begin;
            std::uint8_t* cold = coldRow + m_set.slots.begin;
            for (unsigned i = 0; i < slots; ++i) {
                const unsigned offset = numbers[m_set.slots.begin + i] - m_set.lowest;
                hot[i] = offset < m_set.count ? static_cast<std::uint8_t>(m_hotRow[offset] + 1) : 0;
                cold[i] = offset < m_set.count ? coldPosition(offset) : 0;
            }
            std::sort(hot, hot + slots);
            std::sort(cold, cold + slots);
        }
        return coldMarks;
    }

  private:
    void raise(unsigned offset)
    {
        // Rows are 1-based in m_hotTotal (row 0 is the stop); mostly the number moves by no row or one.
        unsigned p = m_hotRow[offset] + 1u;
        const std::uint32_t total = m_hotTotal[p] + 1;
        // The first move without a branch: with no move, the number's own row is written onto itself.
        const unsigned q = p - (m_hotTotal[p - 1] <= total ? 1u : 0u);
        const std::uint8_t moved = m_hotOrder[q - 1];
        m_hotOrder[p - 1] = moved;
        m_hotTotal[p] = m_hotTotal[q];
        m_hotRow[moved] = static_cast<std::uint8_t>(p - 1);
        p = q;
        while (m_hotTotal[p - 1] <= total) {
            const std::uint8_t above = m_hotOrder[p - 2];
            m_hotOrder[p - 1] = above;
            m_hotTotal[p] = m_hotTotal[p - 1];
            m_hotRow[above] = static_cast<std::uint8_t>(p - 1);
            --p;
        }
        m_hotOrder[p - 1] = static_cast<std::uint8_t>(offset);
        m_hotTotal[p] = total;
        m_hotRow[offset] = static_cast<std::uint8_t>(p - 1);
    }

    std::uint8_t coldPosition(unsigned offset) const
    {
        unsigned q = 0;
        while (coldOrder()[q] != offset)
            ++q;
        return static_cast<std::uint8_t>(q + 1);
    }

    // Sorted positions: `zeros` slots without one first, then the marked positions ascending (1-based).
    static void writeMarks(Bits128 marks, unsigned zeros, std::uint8_t* out)
    {
        for (; zeros > 0; --zeros)
            *out++ = 0;
        for (std::uint64_t bits = marks.low; bits; bits &= bits - 1)
            *out++ = static_cast<std::uint8_t>(1 + std::countr_zero(bits));
        for (std::uint64_t bits = marks.high; bits; bits &= bits - 1)
            *out++ = static_cast<std::uint8_t>(65 + std::countr_zero(bits));
    }

    SetNumbers m_set;
    Order m_hotOrder{};                                     // hot table: number offset at each row
    std::array<std::uint32_t, kTableRows + 1> m_hotTotal{}; // hot table: drawTotal at each row, 1-based
    std::array<std::uint8_t, kTableRows> m_hotRow{};        // hot row of each number offset
    const Order& coldOrder() const { return m_coldOrders[m_cold]; }

    std::array<Order, 2> m_coldOrders{}; // cold table: number offset at each row, in one of two buffers
    unsigned m_cold = 0;                 // the buffer in use
};

} // namespace

Failure historyMemoryFailure()
{
    return Failure{"Hot/Cold Position", "Memory Allocation Error."};
}

Status RankHistory::build(const game::GameBlock& game, const DrawRange& range)
{
    m_built = false;
    const DrawSpan span = game.empty() ? DrawSpan{} : drawSpan(game, range);
    const std::size_t rows = span.size() > 1 ? span.size() - 1 : 0;
    try {
        m_hot.resize(rows * game::kSlotCount);
        m_cold.resize(rows * game::kSlotCount);
    } catch (const std::bad_alloc&) {
        release();
        return historyMemoryFailure();
    }
    m_first = span.first;
    m_end = static_cast<std::uint32_t>(span.first + rows);
    if (rows > 0) {
        const game::GameHeader header = game.header();
        std::vector<RankTracker> trackers;
        std::array<std::uint8_t, game::kSlotCount> scratch{};
        for (std::size_t s = 0; s < game::setsInUse(header); ++s)
            if (const SetNumbers numbers = setNumbers(header, s); numbers.inUse())
                trackers.emplace_back(numbers);
        // The cold positions of the draw being taken in come from writing the row before it.
        std::vector<RankTracker::Drawn> drawnNow;
        std::vector<Bits128> coldMarks;
        for (RankTracker& tracker : trackers) {
            drawnNow.push_back(tracker.drawnOf(game.numbers(DrawSpan::index(m_first))));
            coldMarks.push_back(tracker.write(game.numbers(DrawSpan::index(m_first)), drawnNow.back(),
                                              scratch.data(), scratch.data()));
        }
        for (std::uint32_t d = m_first; d < m_end; ++d) {
            const Numbers drawn = game.numbers(DrawSpan::index(d));
            const Numbers next = game.numbers(DrawSpan::index(d + 1));
            std::uint8_t* hotRow = m_hot.data() + (d - m_first) * game::kSlotCount;
            std::uint8_t* coldRow = m_cold.data() + (d - m_first) * game::kSlotCount;
            std::memset(hotRow, 0, game::kSlotCount);
            std::memset(coldRow, 0, game::kSlotCount);
            for (std::size_t t = 0; t < trackers.size(); ++t) {
                const RankTracker::Drawn drawnNext = trackers[t].drawnOf(next);
                trackers[t].add(drawn, drawnNow[t], coldMarks[t]);
                coldMarks[t] = trackers[t].write(next, drawnNext, hotRow, coldRow);
                drawnNow[t] = drawnNext;
            }
        }
    }
    m_built = true;
    return {};
}

void RankHistory::release()
{
    m_hot = {};
    m_cold = {};
    m_first = 0;
    m_end = 0;
    m_built = false;
}

RankHistory::Row RankHistory::row(const std::vector<std::uint8_t>& rows, std::uint32_t draw) const
{
    static constexpr std::array<std::uint8_t, game::kSlotCount> kEmptyRow{};
    if (draw < m_first || draw >= m_end)
        return Row(kEmptyRow);
    return Row(rows.data() + (draw - m_first) * game::kSlotCount, game::kSlotCount);
}

void countRankHits(HotTable& hot, ColdTable& cold, const RankHistory& history, const game::GameHeader& header,
                   std::size_t set)
{
    for (unsigned i = 0; i < kTableRows; ++i) {
        hot[i].hotRankTotal = 0;
        cold[i].coldRankTotal = 0;
    }
    const SetNumbers numbers = setNumbers(header, set);
    for (std::uint32_t d = history.firstRow(); d < history.endRow(); ++d) {
        const RankHistory::Row hotRow = history.hotRow(d);
        const RankHistory::Row coldRow = history.coldRow(d);
        for (unsigned slot = numbers.slots.begin; slot < numbers.slots.end; ++slot) {
            if (const unsigned p = hotRow[slot]; p - 1 < kTableRows)
                ++hot[p - 1].hotRankTotal;
            if (const unsigned q = coldRow[slot]; q - 1 < kTableRows)
                ++cold[q - 1].coldRankTotal;
        }
    }
}

} // namespace karvo::analysis
