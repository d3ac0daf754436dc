/*
 * Turns a span of draws into bit rows per number, and counts the draws that two such rows share.
 * The constructor works through the span 64 draws at a time: a gather function sets bits in a
 * small table, which is then spread over the layers, one word for each number. Draws of up to
 * kFewSlots positions go through an unrolled gatherer, longer ones through gatherMany. The
 * counting functions take the finished rows and return the total with the distance of the newest
 * hit from the end of the span.
 */
#include "draw_bitsets.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace karvo::analysis {

namespace {

// Up to this many slots, repeats within a draw are found by comparing slots (the loops unrolled for each
// count); beyond, by counting in a table.
constexpr unsigned kFewSlots = 8;

// Adds one draw's bits to the gathered words (layer k of number n at gathered[k * count + n]); true when a
// number repeats within the draw.
template <unsigned Slots>
bool gatherFew(const std::uint8_t* numbers, unsigned low, unsigned count, std::uint64_t bit,
               std::uint64_t* gathered)
{
    bool repeated = false;
    for (unsigned slot = 0; slot < Slots; ++slot) {
        // A number below low wraps round to a huge offset, so the single test against count
        // rejects numbers on both sides of the range.
        const unsigned offset = numbers[slot] - low;
        // The count of equal earlier slots selects the layer. With low 1 and count 9, the draw 5 5
        // 7 sets entries 4, 13 and 6: the second 5 lands in layer 1 at 9 + 4. A fourth appearance
        // has no layer and is dropped.
        unsigned times = 0;
        for (unsigned earlier = 0; earlier < slot; ++earlier)
            times += numbers[earlier] == numbers[slot];
        repeated |= times > 0;
        if (offset < count && times < DrawBitsets::kMaxTimes)
            gathered[times * count + offset] |= bit;
    }
    return repeated;
}

// Does the work of gatherFew with a counter per number instead of comparing slots. The table seen
// must be all zeros on entry and is left that way for the next draw.
bool gatherMany(const std::uint8_t* numbers, unsigned slots, unsigned low, unsigned count, std::uint64_t bit,
                std::uint64_t* gathered, std::array<std::uint8_t, 256>& seen)
{
    bool repeated = false;
    for (unsigned slot = 0; slot < slots; ++slot) {
        const unsigned offset = numbers[slot] - low;
        if (offset >= count)
            continue;
        // The value before the increment is the number of earlier appearances, and so the layer.
        const unsigned times = seen[numbers[slot]]++;
        repeated |= times > 0;
        if (times < DrawBitsets::kMaxTimes)
            gathered[times * count + offset] |= bit;
    }
    // Clearing just the entries of this draw's numbers is enough, as no others were raised.
    for (unsigned slot = 0; slot < slots; ++slot)
        seen[numbers[slot]] = 0;
    return repeated;
}

// The draws first + begin ... first + end - 1 (one word of bits); true when a number repeats in one of them.
template <unsigned Slots>
bool gatherWord(const game::GameBlock& game, std::uint32_t first, std::uint32_t begin, std::uint32_t end,
                unsigned low, unsigned count, std::uint64_t* gathered)
{
    // The caller starts at a multiple of 64 and passes at most 64 draws, so i % 64 gives each draw
    // its own bit.
    bool repeated = false;
    for (std::uint32_t i = begin; i < end; ++i)
        repeated |= gatherFew<Slots>(game.numbers(DrawSpan::index(first + i)).data(), low, count,
                                     std::uint64_t{1} << (i % 64), gathered);
    return repeated;
}

using GatherWord = bool (*)(const game::GameBlock&, std::uint32_t, std::uint32_t, std::uint32_t, unsigned,
                            unsigned, std::uint64_t*);

// Builds the table of gatherers at compile time. The sequence starts at 0, so the entry at index s
// handles exactly s slots.
template <unsigned... Slots>
constexpr std::array<GatherWord, sizeof...(Slots)> gatherers(std::integer_sequence<unsigned, Slots...>)
{
    return {&gatherWord<Slots>...};
}

} // namespace

// m_words is computed from m_draws, so m_draws has to stay declared before it in the class. The
// division rounds up: 130 draws need 3 words, the last with only 2 bits in use.
DrawBitsets::DrawBitsets(const game::GameBlock& game, DrawSpan span, unsigned slotCount, unsigned low,
                         unsigned high)
    : m_low(low), m_count(high >= low ? high - low + 1 : 0), m_draws(span.size()),
      m_words((m_draws + 63) / 64)
{
    if (m_count == 0 || m_draws == 0)
        return;
    // The bits of 64 draws are gathered per number in a small table and stored a word at a time.
    std::vector<std::uint64_t> gathered(kMaxTimes * m_count, 0);
    // Layer 0 is always stored. The repeat layers switch on at the first word with a repeat and
    // stay on; until then their part of gathered is all zeros, so skipping them loses nothing.
    std::array<bool, kMaxTimes> used{true, false, false};
    std::array<std::uint8_t, 256> seen{};
    m_layers[0].assign(m_count * m_words, 0);
    constexpr auto kGatherers = gatherers(std::make_integer_sequence<unsigned, kFewSlots + 1>{});
    const GatherWord few = slotCount <= kFewSlots ? kGatherers[slotCount] : nullptr;
    for (std::size_t word = 0; word < m_words; ++word) {
        const auto begin = static_cast<std::uint32_t>(word * 64);
        const std::uint32_t end = std::min<std::uint32_t>(m_draws, begin + 64);
        bool repeated = false;
        if (few) {
            repeated = few(game, span.first, begin, end, m_low, m_count, gathered.data());
        } else {
            for (std::uint32_t i = begin; i < end; ++i)
                repeated |= gatherMany(game.numbers(DrawSpan::index(span.first + i)).data(), slotCount, m_low,
                                       m_count, std::uint64_t{1} << (i % 64), gathered.data(), seen);
        }
        if (repeated)
            used[1] = used[2] = true;
        for (unsigned times = 0; times < kMaxTimes; ++times) {
            if (!used[times])
                continue;
            // A layer created late starts out zeroed, which is already right for the words before
            // it, since no draw there had a repeat.
            if (m_layers[times].empty())
                m_layers[times].assign(m_count * m_words, 0);
            std::uint64_t* layer = m_layers[times].data();
            std::uint64_t* bits = gathered.data() + times * m_count;
            for (unsigned offset = 0; offset < m_count; ++offset) {
                // The words of one number lie next to each other, so the counting loops can run
                // straight through a row.
                layer[offset * m_words + word] = bits[offset];
                // The next word gathers with OR into the same table, so each entry must be back at
                // zero.
                bits[offset] = 0;
            }
        }
    }
    for (unsigned times = 0; times < kMaxTimes; ++times) {
        if (m_layers[times].empty())
            continue;
        m_present[times].assign(m_count, 0);
        for (unsigned offset = 0; offset < m_count; ++offset) {
            const std::uint64_t* bits = m_layers[times].data() + offset * m_words;
            // Remembers which numbers have any bit at all, so that atLeast can answer nullptr
            // without reading the row.
            m_present[times][offset] =
                std::any_of(bits, bits + m_words, [](std::uint64_t w) { return w != 0; });
        }
    }
}

namespace {

// Converts the highest set bit into a distance from the last draw. For 130 draws with word 2
// holding binary 10, countl_zero is 62, the index is 128 + 63 - 62 = 129 and last is 0: the newest
// draw is a hit. lastBits must not be zero when total is positive.
BitCount finish(std::uint32_t total, std::size_t lastWord, std::uint64_t lastBits, std::uint32_t draws)
{
    if (total == 0)
        return BitCount{0, draws};
    const std::uint32_t index =
        static_cast<std::uint32_t>(lastWord * 64 + 63 - static_cast<unsigned>(std::countl_zero(lastBits)));
    return BitCount{total, draws - 1 - index};
}

} // namespace

BitCount countBoth(const std::uint64_t* x, const std::uint64_t* y, std::size_t begin, std::size_t end,
                   std::uint32_t draws)
{
    // Four sums side by side keep the popcount unit busy.
    std::uint64_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    std::size_t w = begin;
    for (; w + 4 <= end; w += 4) {
        s0 += static_cast<unsigned>(std::popcount(x[w] & y[w]));
        s1 += static_cast<unsigned>(std::popcount(x[w + 1] & y[w + 1]));
        s2 += static_cast<unsigned>(std::popcount(x[w + 2] & y[w + 2]));
        s3 += static_cast<unsigned>(std::popcount(x[w + 3] & y[w + 3]));
    }
    // Takes the up to three words left over from the blocks of four.
    for (; w < end; ++w)
        s0 += static_cast<unsigned>(std::popcount(x[w] & y[w]));
    const auto total = static_cast<std::uint32_t>(s0 + s1 + s2 + s3);
    if (total == 0)
        return BitCount{0, draws};
    // Searches back from the end for the newest common draw. Since total is positive, a nonzero
    // word is found before last reaches begin.
    std::size_t last = end;
    while (last > begin && (x[last - 1] & y[last - 1]) == 0)
        --last;
    return finish(total, last - 1, x[last - 1] & y[last - 1], draws);
}

BitCount countOne(const std::uint64_t* x, std::size_t words, std::uint32_t draws)
{
    std::uint64_t total = 0;
    for (std::size_t w = 0; w < words; ++w)
        total += static_cast<unsigned>(std::popcount(x[w]));
    if (total == 0)
        return BitCount{0, draws};
    std::size_t last = words;
    // Needs no lower bound, because a positive total means some word is nonzero.
    while (x[last - 1] == 0)
        --last;
    return finish(static_cast<std::uint32_t>(total), last - 1, x[last - 1], draws);
}

} // namespace karvo::analysis
