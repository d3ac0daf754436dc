/*
 * Counts how often pairs and triples of numbers occur together in a span of draws. A single
 * combination is counted by reading the draws one by one, while the search picks either the tally
 * or one bit per draw and number, where an AND of two bit rows finds the shared draws. The bit
 * search offers pairs first, then reads the stored pairs back from the result table as the stems
 * of its triples. A refused offer means the table is full and ends the search through the returned
 * false.
 */
#include "combinations.h"

#include "combination_table.h"
#include "combinations_tally.h"
#include "draw_bitsets.h"
#include "set_numbers.h"

#include <algorithm>
#include <array>

namespace karvo::analysis {

namespace {

bool isTriple(const CombinationRecord& record)
{
    return record.groupSize == 3;
}

// Whether one draw's first `slots` numbers hold every number of the combination, equal numbers as many
// times as they occur in it.
bool drawContains(std::span<const std::uint8_t, game::kSlotCount> numbers, unsigned slots,
                  const CombinationRecord& record)
{
    const std::array<unsigned, 3> wanted{record.firstNumber, record.secondNumber, record.thirdNumber};
    const unsigned size = isTriple(record) ? 3 : 2;
    for (unsigned k = 0; k < size; ++k) {
        // The same count is compared for each position of the combination. For 5, 5 both passes
        // need two fives, so a draw with one five gives found 1 and fails.
        unsigned needed = 0;
        for (unsigned j = 0; j < size; ++j)
            needed += wanted[j] == wanted[k];
        unsigned found = 0;
        for (unsigned slot = 0; slot < slots; ++slot)
            found += numbers[slot] == wanted[k];
        if (found < needed)
            return false;
    }
    return true;
}

} // namespace

void countCombination(const game::GameBlock& game, std::uint32_t firstDraw, std::uint32_t lastDraw,
                      CombinationRecord& record)
{
    record.total = 0;
    record.last = 0;
    const DrawSpan span = drawSpan(game, firstDraw, lastDraw);
    // The slot count comes from the record, so it is clamped to the array's length before it
    // bounds the loop over the numbers.
    const unsigned slots = std::clamp<std::int32_t>(record.slotCount, 0, game::kSlotCount);
    for (std::uint32_t d = span.first; d <= span.last && !span.empty(); ++d) {
        if (drawContains(game.numbers(DrawSpan::index(d)), slots, record)) {
            ++record.total;
            record.last = 0;
        } else {
            // Counts the misses since the latest hit. Over five draws with a hit in the second
            // alone, total ends at 1 and last at 3; without a hit, last equals the number of
            // draws.
            ++record.last;
        }
    }
}

CombinationRecord combinationQuery(const game::GameHeader& header, unsigned first, unsigned second,
                                   unsigned third, unsigned groupSize)
{
    CombinationRecord record;
    record.slotCount = static_cast<std::int32_t>(countedSlots(header));
    record.firstNumber = static_cast<std::uint16_t>(first);
    record.secondNumber = static_cast<std::uint16_t>(second);
    // A pair drops the third number passed in, so that two queries for the same pair compare
    // equal.
    record.thirdNumber = groupSize == 3 ? static_cast<std::uint16_t>(third) : 0;
    record.groupSize = groupSize == 3 ? 3 : 2;
    return record;
}

namespace {

// The search over the bits of the draws (many numbers per draw).
class BitsetFinder
{
  public:
    BitsetFinder(const game::GameBlock& game, DrawSpan span, unsigned slots, unsigned low, unsigned high,
                 ResultTable table)
        : m_low(low), m_high(high), m_bits(game, span, slots, low, high), m_table(std::move(table)),
          m_pairBits(m_bits.words()), m_zeros(m_bits.words(), 0)
    {}

    CombinationSearch run()
    {
        // A false from the pair search means the table is full, so no triple could be stored.
        // Without stored pairs there is nothing to extend.
        if (findPairs() && m_table.size() > 0)
            findTriples();
        return m_table.take();
    }

  private:
    bool offer(unsigned a, unsigned b, unsigned c, unsigned groupSize, BitCount count)
    {
        return m_table.offer(a, b, c, groupSize, count);
    }

    // Never drawn: the draws since the last hit are then the whole span.
    BitCount nothing() const { return BitCount{0, m_bits.draws()}; }

    BitCount countPair(unsigned a, unsigned b) const
    {
        // A number paired with itself needs two occurrences in one draw. ANDing its row with
        // itself would also accept draws that hold it once.
        if (a == b) {
            const std::uint64_t* twice = m_bits.atLeast(a, 2);
            return twice ? countOne(twice, m_bits.words(), m_bits.draws()) : nothing();
        }
        const std::uint64_t* x = m_bits.atLeast(a, 1);
        const std::uint64_t* y = m_bits.atLeast(b, 1);
        return x && y ? countBoth(x, y, 0, m_bits.words(), m_bits.draws()) : nothing();
    }

    // The bits of a number drawn at least once, or zeros.
    const std::uint64_t* onceOrNone(unsigned number) const
    {
        // The last group of four can run past m_high, so such numbers get the zero row instead of
        // a lookup outside the set.
        const std::uint64_t* bits = number <= m_high ? m_bits.atLeast(number, 1) : nullptr;
        return bits ? bits : m_zeros.data();
    }

    // Offers (a, b, c) for c = from ... high, counted against `bits` over words [begin, end); no bits: none
    // of them is ever drawn.
    bool offerThirds(unsigned a, unsigned b, unsigned from, unsigned groupSize, const std::uint64_t* bits,
                     std::size_t begin, std::size_t end)
    {
        // Four candidates are counted per pass over the words. With from 47 and high 49, the group
        // is 47 to 50; 50 counts against zeros and the inner loop never offers it.
        for (unsigned c = from; c <= m_high; c += 4) {
            const std::array<const std::uint64_t*, 4> others{onceOrNone(c), onceOrNone(c + 1),
                                                             onceOrNone(c + 2), onceOrNone(c + 3)};
            const std::array<std::uint32_t, 4> totals =
                bits ? countFour(bits, others, begin, end) : std::array<std::uint32_t, 4>{};
            for (unsigned k = 0; k < 4 && c + k <= m_high; ++k) {
                BitCount count{totals[k], m_bits.draws()};
                // Finding the last hit takes another pass over the words, so it is done just for
                // results that reach the minimum. The table drops the others by their total
                // without reading last. The test for zero also keeps null bits away from
                // lastOfBoth.
                if (count.total != 0 && count.total >= m_table.minimum())
                    count.last = lastOfBoth(bits, others[k], begin, end, m_bits.draws());
                const unsigned second = groupSize == 2 ? c + k : b;
                const unsigned third = groupSize == 2 ? 0 : c + k;
                if (!offer(a, second, third, groupSize, count))
                    return false;
            }
        }
        return true;
    }

    bool findPairs()
    {
        for (unsigned a = m_low; a <= m_high; ++a) {
            // The pair (a, a) goes before the larger partners to keep the second numbers
            // ascending.
            if (!offer(a, a, 0, 2, countPair(a, a)))
                return false;
            if (!offerThirds(a, a, a + 1, 2, m_bits.atLeast(a, 1), 0, m_bits.words()))
                return false;
        }
        return true;
    }

    // The draws holding both numbers of pair (a, b) into m_pairBits; false when there are none.
    bool pairBits(unsigned a, unsigned b)
    {
        const std::size_t words = m_bits.words();
        const std::uint64_t* x = m_bits.atLeast(a, a == b ? 2 : 1);
        const std::uint64_t* y = a == b ? x : m_bits.atLeast(b, 1);
        // Returning here leaves the word bounds of the previous pair in place. The caller then
        // passes null bits, with which offerThirds does not use them.
        if (!x || !y)
            return false;
        // The trackers stay in locals: stores through m_pairBits could alias members, and the compiler would
        // then keep them in memory.
        std::size_t begin = words;
        std::size_t end = 0;
        std::uint64_t* bits = m_pairBits.data();
        for (std::size_t w = 0; w < words; ++w) {
            const std::uint64_t both = x[w] & y[w];
            bits[w] = both;
            // Narrows the words that the triples must scan. Shared draws in words 3 and 7 alone
            // give begin 3 and end 8; with none, end stays 0.
            if (both) {
                begin = std::min(begin, w);
                end = w + 1;
            }
        }
        m_pairBegin = begin;
        m_pairEnd = end;
        return end != 0;
    }

    // Triple (a, b, b) of a stored pair (a, b): the third number repeats the second.
    BitCount countRepeatedThird(unsigned a, unsigned b) const
    {
        // For a == b the triple is one number three times; otherwise b must occur twice and a
        // once.
        if (a == b) {
            const std::uint64_t* thrice = m_bits.atLeast(a, 3);
            return thrice ? countOne(thrice, m_bits.words(), m_bits.draws()) : nothing();
        }
        const std::uint64_t* x = m_bits.atLeast(a, 1);
        const std::uint64_t* y = m_bits.atLeast(b, 2);
        return x && y ? countBoth(x, y, 0, m_bits.words(), m_bits.draws()) : nothing();
    }

    void findTriples()
    {
        // Only the pairs stored by the pair search are extended, never the triples appended meanwhile.
        const std::size_t pairs = m_table.size();
        for (std::size_t i = 0; i < pairs; ++i) {
            const unsigned a = m_table[i].firstNumber;
            const unsigned b = m_table[i].secondNumber;
            // The repeated third needs its own count because offerThirds tests for a single
            // occurrence of c. Offering it first, then starting at b + 1, keeps the third numbers
            // ascending.
            if (!offer(a, b, b, 3, countRepeatedThird(a, b)))
                return;
            const bool together = pairBits(a, b);
            // A pair with no shared draws still offers its triples, with total 0, which a minimum
            // of 0 accepts.
            if (!offerThirds(a, b, b + 1, 3, together ? m_pairBits.data() : nullptr, m_pairBegin, m_pairEnd))
                return;
        }
    }

    unsigned m_low;
    unsigned m_high;
    // Must stay declared before m_pairBits and m_zeros, since members are initialised in
    // declaration order and both take their size from m_bits.words().
    DrawBitsets m_bits;
    ResultTable m_table;
    std::vector<std::uint64_t> m_pairBits;
    std::vector<std::uint64_t> m_zeros;
    std::size_t m_pairBegin = 0;
    std::size_t m_pairEnd = 0;
};

} // namespace

CombinationSearch findCombinations(const game::GameBlock& game, const DrawRange& range,
                                   std::uint32_t minimumHits, std::size_t capacity, CombinationMethod method)
{
    if (game.empty())
        return {};
    const game::GameHeader header = game.header();
    const DrawSpan span = drawSpan(game, range);
    const unsigned slots = countedSlots(header);
    // The numbers tried are those of the first set.
    const unsigned low = header.sets[0].lowNumber, high = header.sets[0].highNumber;
    ResultTable table(slots, minimumHits, capacity, low, high);
    // Inverted bounds give 0, for which both tally tests answer false. That keeps them from the
    // tally, which computes high - low + 1 without a check.
    const unsigned numbers = high >= low ? high - low + 1 : 0;
    // Asking for the tally is a preference: a game it does not fit still goes to the bitsets.
    const bool tally = method == CombinationMethod::drawTally   ? tallyFits(slots, numbers)
                       : method == CombinationMethod::automatic ? tallyIsQuicker(slots, numbers, span.size())
                                                                : false;
    if (tally)
        return findByTally(game, span, slots, low, high, std::move(table));
    return BitsetFinder(game, span, slots, low, high, std::move(table)).run();
}

} // namespace karvo::analysis
