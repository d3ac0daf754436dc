#include "rank_history.h"

#include "base/task_pool.h"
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
// The numbers of a draw's set slots that lie in the set, as offsets from its lowest number, in slot order;
// gathered once per draw for all of its uses.
struct Drawn
{
    Bits128 numbers;
    std::array<std::uint8_t, game::kSlotCount> offsets;
    unsigned count = 0;
    bool repeats() const { return numbers.count() != count; }
};

Drawn drawnOf(const SetNumbers& set, const std::uint8_t* draw)
{
    const unsigned lowest = set.lowest, n = set.count, end = set.slotRange.end;
    Drawn drawn;
    drawn.offsets.fill(kNoNumber);
    // The set and the count are gathered in locals: the byte stores into `offsets` may alias anything, and
    // would make the compiler keep them in memory.
    Bits128 numbers;
    unsigned count = 0;
    for (unsigned slot = set.slotRange.begin; slot < end; ++slot) {
        const unsigned offset = draw[slot] - lowest;
        if (offset < n) {
            drawn.offsets[count++] = static_cast<std::uint8_t>(offset);
            numbers.set(offset);
        }
    }
    drawn.numbers = numbers;
    drawn.count = count;
    return drawn;
}

// What the draws taken in so far leave of one set: how often each number came up, and when last (0: never;
// else the draw's place in the range times 32 plus the number's place among the draw's numbers). Both
// rankings follow from it alone: the hot table holds the numbers by total, highest first, the latest to
// reach its total first (numbers never drawn in their own order); the cold order holds the numbers never
// drawn in their own order, then the others by last appearance, oldest first.
struct SetState
{
    std::array<std::uint32_t, kTableRows> totals{};
    std::array<std::uint64_t, kTableRows> lastSeen{};

    static std::uint64_t when(std::uint32_t placeInRange, unsigned placeInDraw)
    {
        return (std::uint64_t{placeInRange} + 1) * 32 + placeInDraw;
    }
    void take(const Drawn& drawn, std::uint32_t placeInRange)
    {
        for (unsigned i = 0; i < drawn.count; ++i) {
            ++totals[drawn.offsets[i]];
            lastSeen[drawn.offsets[i]] = when(placeInRange, i);
        }
    }
    // This state followed by the draws `later` took in.
    void follow(const SetState& later)
    {
        for (std::size_t i = 0; i < kTableRows; ++i) {
            totals[i] += later.totals[i];
            if (later.lastSeen[i] != 0)
                lastSeen[i] = later.lastSeen[i];
        }
    }
};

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
    // The standing after the draws that left `state`.
    RankTracker(const SetNumbers& set, const SetState& state) : RankTracker(set)
    {
        std::array<std::uint8_t, kTableRows> hot;
        std::array<std::uint8_t, kTableRows> cold;
        for (unsigned i = 0; i < m_set.count; ++i)
            hot[i] = cold[i] = static_cast<std::uint8_t>(i);
        std::stable_sort(hot.begin(), hot.begin() + m_set.count, [&](unsigned a, unsigned b) {
            return state.totals[a] != state.totals[b] ? state.totals[a] > state.totals[b]
                                                      : state.lastSeen[a] > state.lastSeen[b];
        });
        std::stable_sort(cold.begin(), cold.begin() + m_set.count,
                         [&](unsigned a, unsigned b) { return state.lastSeen[a] < state.lastSeen[b]; });
        for (unsigned row = 0; row < m_set.count; ++row) {
            m_hotEntries[row + 1] = state.totals[hot[row]] << 8 | hot[row];
            m_hotRow[hot[row]] = static_cast<std::uint16_t>(row);
            m_coldOrders[0][row] = cold[row];
        }
    }

    explicit RankTracker(const SetNumbers& set) : m_set(set)
    {
        m_hotEntries.fill(kNoNumber);
        m_coldOrders[0].fill(kNoNumber);
        m_coldOrders[1].fill(kNoNumber);
        m_hotEntries[0] = ~std::uint32_t{0}; // stops the moves at the top row
        for (unsigned i = 0; i < m_set.count; ++i) {
            m_hotEntries[i + 1] = i;
            m_hotRow[i] = static_cast<std::uint16_t>(i);
            m_coldOrders[0][i] = static_cast<std::uint8_t>(i);
        }
    }

    const SetNumbers& set() const { return m_set; }

    // Takes in a draw; `coldMarks` are the cold positions of its numbers (from write()).
    void add(const Drawn& drawn, Bits128 coldMarks)
    {
        const unsigned count = drawn.count;
        if (count == 0)
            return;
        for (unsigned i = 0; i < count; ++i)
            raise(drawn.offsets[i]);
        // The new order is written into the other buffer, which then becomes the order.
        Order& cold = m_coldOrders[1 - m_cold];
        const unsigned kept = compactOrder(coldOrder(), m_set.count, coldMarks, cold);
        if (!drawn.repeats()) {
            // All 20 bytes: the order's bytes from N on are never read.
            std::memcpy(cold.data() + kept, drawn.offsets.data(), game::kSlotCount);
        } else {
            // A number repeated within the slots stands where its last appearance puts it.
            unsigned at = kept;
            for (unsigned i = 0; i < count; ++i) {
                bool later = false;
                for (unsigned next = i + 1; next < count; ++next)
                    later |= drawn.offsets[next] == drawn.offsets[i];
                if (!later)
                    cold[at++] = drawn.offsets[i];
            }
        }
        m_cold = 1 - m_cold;
    }

    // Writes the positions of the set's numbers of a draw into its slots of the two rows, sorted, and returns
    // their cold positions for add().
    Bits128 write(const Drawn& drawn, std::uint8_t* hotRow, std::uint8_t* coldRow) const
    {
        // Hot positions number by number (the hot order was just written byte by byte), cold ones in blocks.
        Bits128 hotMarks;
        for (unsigned i = 0; i < drawn.count; ++i)
            hotMarks.set(m_hotRow[drawn.offsets[i]]);
        const Bits128 coldMarks = markPositions(coldOrder(), m_set.count, drawn.numbers);
        const unsigned slots = m_set.slotRange.size();
        std::uint8_t* hot = hotRow + m_set.slotRange.begin;
        std::uint8_t* cold = coldRow + m_set.slotRange.begin;
        if (!drawn.repeats()) {
            writeMarks(hotMarks, slots - drawn.count, hot);
            writeMarks(coldMarks, slots - drawn.count, cold);
        } else {
            // The same position written for each slot of a repeated number; slots outside the set stay 0.
            std::fill_n(hot, slots, 0);
            std::fill_n(cold, slots, 0);
            for (unsigned i = 0; i < drawn.count; ++i) {
                hot[i] = static_cast<std::uint8_t>(m_hotRow[drawn.offsets[i]] + 1);
                cold[i] = coldPosition(drawn.offsets[i]);
            }
            std::sort(hot, hot + slots);
            std::sort(cold, cold + slots);
        }
        return coldMarks;
    }

  private:
    void raise(unsigned offset)
    {
        std::uint32_t* entries = m_hotEntries.data();
        std::uint16_t* rows = m_hotRow.data();
        unsigned p = rows[offset] + 1u;
        const std::uint32_t raised = entries[p] + (1u << 8);
        const std::uint32_t limit = raised | 0xFF; // entries at most this hold a total at most the new one
        // Mostly the number moves by no row or by one; the first move is made without a branch (with no
        // move, the number's own entry is written onto itself).
        const unsigned q = p - (entries[p - 1] <= limit ? 1u : 0u);
        const std::uint32_t moved = entries[q];
        entries[p] = moved;
        rows[moved & 0xFF] = static_cast<std::uint16_t>(p - 1);
        p = q;
        while (entries[p - 1] <= limit) {
            const std::uint32_t above = entries[p - 1];
            entries[p] = above;
            rows[above & 0xFF] = static_cast<std::uint16_t>(p - 1);
            --p;
        }
        entries[p] = raised;
        rows[offset] = static_cast<std::uint16_t>(p - 1);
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

    const Order& coldOrder() const { return m_coldOrders[m_cold]; }

    SetNumbers m_set;
    // Hot table, 1-based: each row's drawTotal << 8 | its number offset, so that a move copies one word (a
    // total stays below 2^24: at most 20 a draw); entry 0 is the stop above the top row.
    std::array<std::uint32_t, kTableRows + 1> m_hotEntries{};
    // The 0-based hot row of each number offset; 16 bits, so that its stores cannot alias the entries.
    std::array<std::uint16_t, kTableRows> m_hotRow{};
    std::array<Order, 2> m_coldOrders{}; // cold table: number offset at each row, in one of two buffers
    unsigned m_cold = 0;                 // the buffer in use
};

} // namespace

Failure historyMemoryFailure()
{
    return Failure{"Hot/Cold Position", "Memory Allocation Error."};
}

namespace {

// Writes rows [begin, end) of both histories (row d at rows + (d - rowsFirst) * 20) with one tracker a set
// standing as the draws before `begin` of the range left them.
void buildRows(const game::GameBlock& game, std::vector<RankTracker> trackers, std::uint32_t begin,
               std::uint32_t end, std::uint32_t rowsFirst, std::uint8_t* hotRows, std::uint8_t* coldRows)
{
    // The cold positions of the draw being taken in come from writing the row before it.
    std::array<std::uint8_t, game::kSlotCount> scratch{};
    std::vector<Drawn> drawnNow;
    std::vector<Bits128> coldMarks;
    for (RankTracker& tracker : trackers) {
        drawnNow.push_back(drawnOf(tracker.set(), game.numbers(DrawSpan::index(begin)).data()));
        coldMarks.push_back(tracker.write(drawnNow.back(), scratch.data(), scratch.data()));
    }
    for (std::uint32_t d = begin; d < end; ++d) {
        const std::uint8_t* next = game.numbers(DrawSpan::index(d + 1)).data();
        std::uint8_t* hotRow = hotRows + std::size_t{d - rowsFirst} * game::kSlotCount;
        std::uint8_t* coldRow = coldRows + std::size_t{d - rowsFirst} * game::kSlotCount;
        std::memset(hotRow, 0, game::kSlotCount);
        std::memset(coldRow, 0, game::kSlotCount);
        for (std::size_t t = 0; t < trackers.size(); ++t) {
            const Drawn drawnNext = drawnOf(trackers[t].set(), next);
            trackers[t].add(drawnNow[t], coldMarks[t]);
            coldMarks[t] = trackers[t].write(drawnNext, hotRow, coldRow);
            drawnNow[t] = drawnNext;
        }
    }
}

} // namespace

Status RankHistory::build(const game::GameBlock& game, const DrawRange& range, const HistoryOptions& options)
{
    m_built = false;
    const DrawSpan span = game.empty() ? DrawSpan{} : drawSpan(game, range);
    const std::size_t allRows = span.size() > 1 ? span.size() - 1 : 0;
    const std::size_t rows = std::min<std::size_t>(allRows, options.rowLimit);
    if (const std::size_t bytes = rows * game::kSlotCount; bytes > m_capacity) {
        release();
        try {
            m_hot = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
            m_cold = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
        } catch (const std::bad_alloc&) {
            release();
            return historyMemoryFailure();
        }
        m_capacity = bytes;
    }
    m_first = span.first;
    m_end = static_cast<std::uint32_t>(span.first + rows);
    m_complete = rows == allRows;
    if (rows == 0) {
        m_built = true;
        return {};
    }
    const game::GameHeader header = game.header();
    std::vector<SetNumbers> sets;
    for (std::size_t s = 0; s < game::setsInUse(header); ++s)
        if (const SetNumbers numbers = setNumbers(header, s); numbers.inUse())
            sets.push_back(numbers);

    // Rows in chunks, one a thread: each chunk starts from the standing the draws before it leave, which
    // their counts and last appearances fix exactly, so the chunks give the rows one pass would.
    const unsigned threads = options.threads == 0 ? coreCount() : options.threads;
    const std::size_t chunks =
        std::clamp<std::size_t>(rows / std::max<std::uint32_t>(options.minChunkRows, 1), 1, threads);
    auto chunkBegin = [&](std::size_t c) { return static_cast<std::uint32_t>(m_first + rows * c / chunks); };
    // states[c * sets + k]: set k over the draws of chunk c, then (after the prefix) over all draws before
    // it.
    std::vector<SetState> states(chunks * sets.size());
    runTasks(chunks - 1, threads, [&](std::size_t c, unsigned) {
        for (std::uint32_t d = chunkBegin(c); d < chunkBegin(c + 1); ++d)
            for (std::size_t k = 0; k < sets.size(); ++k)
                states[(c + 1) * sets.size() + k].take(
                    drawnOf(sets[k], game.numbers(DrawSpan::index(d)).data()), d - m_first);
    });
    for (std::size_t c = 2; c < chunks; ++c)
        for (std::size_t k = 0; k < sets.size(); ++k) {
            SetState before = states[(c - 1) * sets.size() + k];
            before.follow(states[c * sets.size() + k]);
            states[c * sets.size() + k] = before;
        }
    runTasks(chunks, threads, [&](std::size_t c, unsigned) {
        std::vector<RankTracker> trackers;
        for (std::size_t k = 0; k < sets.size(); ++k)
            trackers.emplace_back(sets[k], states[c * sets.size() + k]);
        buildRows(game, std::move(trackers), chunkBegin(c), chunkBegin(c + 1), m_first, m_hot.get(),
                  m_cold.get());
    });
    m_built = true;
    return {};
}

void RankHistory::release()
{
    m_hot.reset();
    m_cold.reset();
    m_capacity = 0;
    m_first = 0;
    m_end = 0;
    m_built = false;
    m_complete = false;
}

RankHistory::Row RankHistory::row(const std::uint8_t* rows, std::uint32_t draw) const
{
    static constexpr std::array<std::uint8_t, game::kSlotCount> kEmptyRow{};
    if (draw < m_first || draw >= m_end)
        return Row(kEmptyRow);
    return Row(rows + std::size_t{draw - m_first} * game::kSlotCount, game::kSlotCount);
}

void countRankHits(HotTable& hot, ColdTable& cold, const RankHistory& history, const game::GameHeader& header,
                   std::size_t set)
{
    // Counted by the byte each slot holds, without a branch (0, no position, is left out at the end), in
    // runs of rows on every core.
    using Hits = std::array<std::uint32_t, 256>;
    const SetNumbers numbers = setNumbers(header, set);
    const unsigned begin = numbers.slotRange.begin, end = numbers.slotRange.end;
    const std::uint32_t first = history.firstRow(), rows = history.endRow() - first;
    const unsigned threads = coreCount();
    const std::size_t runs = std::clamp<std::size_t>(rows / 8192, 1, threads);
    std::vector<Hits> hotHits(runs, Hits{});
    std::vector<Hits> coldHits(runs, Hits{});
    runTasks(runs, threads, [&](std::size_t run, unsigned) {
        Hits& hotRun = hotHits[run];
        Hits& coldRun = coldHits[run];
        const auto from = static_cast<std::uint32_t>(first + std::uint64_t{rows} * run / runs);
        const auto to = static_cast<std::uint32_t>(first + std::uint64_t{rows} * (run + 1) / runs);
        for (std::uint32_t d = from; d < to; ++d) {
            const RankHistory::Row hotRow = history.hotRow(d);
            const RankHistory::Row coldRow = history.coldRow(d);
            for (unsigned slot = begin; slot < end; ++slot) {
                ++hotRun[hotRow[slot]];
                ++coldRun[coldRow[slot]];
            }
        }
    });
    for (unsigned i = 0; i < kTableRows; ++i) {
        hot[i].hotRankTotal = 0;
        cold[i].coldRankTotal = 0;
        for (std::size_t run = 0; run < runs; ++run) {
            hot[i].hotRankTotal += hotHits[run][i + 1];
            cold[i].coldRankTotal += coldHits[run][i + 1];
        }
    }
}

} // namespace karvo::analysis
