#include "rank_history.h"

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
// Cold: the order of last appearance is kept as, for every number, the set of numbers drawn more recently
// than it (a bit mask over the at most 100 numbers); its position is N minus the size of that set.
class RankTracker
{
  public:
    explicit RankTracker(const SetNumbers& set) : m_set(set)
    {
        const unsigned n = m_set.count;
        for (unsigned i = 0; i < n; ++i) {
            m_rowNumber[i] = static_cast<std::uint8_t>(i);
            m_rowTotal[i] = 0;
            m_hotRow[i] = static_cast<std::uint8_t>(i);
            // Fresh, the numbers stand in ascending order: every higher number counts as more recent.
            m_recentLow[i] = 0;
            m_recentHigh[i] = 0;
            for (unsigned j = i + 1; j < n; ++j)
                (j < 64 ? m_recentLow[i] : m_recentHigh[i]) |= std::uint64_t{1} << (j % 64);
        }
    }

    void add(Numbers numbers)
    {
        const unsigned n = m_set.count;
        std::uint64_t drawnLow = 0, drawnHigh = 0;
        for (unsigned slot = m_set.slots.begin; slot < m_set.slots.end; ++slot) {
            const unsigned offset = numbers[slot] - m_set.lowest;
            if (offset >= n)
                continue;
            raise(offset);
            (offset < 64 ? drawnLow : drawnHigh) |= std::uint64_t{1} << (offset % 64);
        }
        if ((drawnLow | drawnHigh) == 0)
            return;
        // Everything drawn now is more recent than every number...
        for (unsigned m = 0; m < n; ++m)
            m_recentLow[m] |= drawnLow;
        if (n > 64)
            for (unsigned m = 0; m < n; ++m)
                m_recentHigh[m] |= drawnHigh;
        // ...except that a drawn number has only the numbers of the later slots after it.
        std::uint64_t laterLow = 0, laterHigh = 0;
        for (unsigned slot = m_set.slots.end; slot-- > m_set.slots.begin;) {
            const unsigned offset = numbers[slot] - m_set.lowest;
            if (offset >= n)
                continue;
            const std::uint64_t bit = std::uint64_t{1} << (offset % 64);
            std::uint64_t& later = offset < 64 ? laterLow : laterHigh;
            if (later & bit)
                continue; // a repeat: its last appearance in this draw was handled
            m_recentLow[offset] = laterLow;
            m_recentHigh[offset] = laterHigh;
            later |= bit;
        }
    }

    // Writes the positions of the set's numbers of a draw into its slots of the two rows, sorted.
    void write(Numbers numbers, std::uint8_t* hotRow, std::uint8_t* coldRow) const
    {
        std::array<std::uint8_t, game::kSlotCount> hot{}, cold{};
        const unsigned n = m_set.count;
        const unsigned slots = m_set.slots.size();
        for (unsigned i = 0; i < slots; ++i) {
            const unsigned offset = numbers[m_set.slots.begin + i] - m_set.lowest;
            if (offset >= n)
                continue;
            hot[i] = static_cast<std::uint8_t>(m_hotRow[offset] + 1);
            const int recent = std::popcount(m_recentLow[offset]) + std::popcount(m_recentHigh[offset]);
            cold[i] = static_cast<std::uint8_t>(n - static_cast<unsigned>(recent));
        }
        writeSorted(hot.data(), slots, hotRow + m_set.slots.begin);
        writeSorted(cold.data(), slots, coldRow + m_set.slots.begin);
    }

  private:
    void raise(unsigned offset)
    {
        unsigned p = m_hotRow[offset];
        const std::uint32_t total = m_rowTotal[p] + 1;
        while (p > 0 && m_rowTotal[p - 1] <= total) {
            m_rowNumber[p] = m_rowNumber[p - 1];
            m_rowTotal[p] = m_rowTotal[p - 1];
            m_hotRow[m_rowNumber[p]] = static_cast<std::uint8_t>(p);
            --p;
        }
        m_rowNumber[p] = static_cast<std::uint8_t>(offset);
        m_rowTotal[p] = total;
        m_hotRow[offset] = static_cast<std::uint8_t>(p);
    }

    // Positions are 1 ... 100 (0 for none): distinct ones are sorted through a bit mask.
    static void writeSorted(const std::uint8_t* values, unsigned count, std::uint8_t* out)
    {
        std::uint64_t mask[2] = {0, 0};
        unsigned zeros = 0;
        bool repeated = false;
        for (unsigned i = 0; i < count; ++i) {
            const unsigned v = values[i];
            if (v == 0) {
                ++zeros;
                continue;
            }
            const std::uint64_t bit = std::uint64_t{1} << (v % 64);
            repeated |= (mask[v / 64] & bit) != 0;
            mask[v / 64] |= bit;
        }
        if (repeated) {
            std::copy_n(values, count, out);
            std::sort(out, out + count);
            return;
        }
        std::memset(out, 0, zeros);
        out += zeros;
        for (unsigned w = 0; w < 2; ++w)
            for (std::uint64_t bits = mask[w]; bits; bits &= bits - 1)
                *out++ = static_cast<std::uint8_t>(w * 64 + static_cast<unsigned>(std::countr_zero(bits)));
    }

    SetNumbers m_set;
    std::array<std::uint8_t, kTableRows> m_rowNumber{}; // hot table: number offset at each row
    std::array<std::uint32_t, kTableRows> m_rowTotal{}; // hot table: drawTotal at each row
    std::array<std::uint8_t, kTableRows> m_hotRow{};    // row of each number offset
    std::array<std::uint64_t, kTableRows> m_recentLow{};
    std::array<std::uint64_t, kTableRows> m_recentHigh{};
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
        for (std::size_t s = 0; s < game::setsInUse(header); ++s)
            if (const SetNumbers numbers = setNumbers(header, s); numbers.inUse())
                trackers.emplace_back(numbers);
        for (std::uint32_t d = m_first; d < m_end; ++d) {
            const Numbers drawn = game.numbers(DrawSpan::index(d));
            const Numbers next = game.numbers(DrawSpan::index(d + 1));
            std::uint8_t* hotRow = m_hot.data() + (d - m_first) * game::kSlotCount;
            std::uint8_t* coldRow = m_cold.data() + (d - m_first) * game::kSlotCount;
            std::memset(hotRow, 0, game::kSlotCount);
            std::memset(coldRow, 0, game::kSlotCount);
            for (RankTracker& tracker : trackers) {
                tracker.add(drawn);
                tracker.write(next, hotRow, coldRow);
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
