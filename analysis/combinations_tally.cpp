#include "combinations_tally.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <utility>
#include <vector>

namespace karvo::analysis {

namespace {

// The tables hold numbers² pairs and numbers³ / 6 triples; kinds of draw beyond the limit are not tallied.
constexpr unsigned kMaxNumbers = 24;
constexpr std::size_t kMaxKinds = std::size_t{1} << 14;
// Games of more numbers are tallied draw by draw, up to 100 numbers (171,700 triples).
constexpr unsigned kMaxEachDrawNumbers = 100;

// How many draws of the span hold something, and the newest of them as 1 + its offset in the span (0: none).
struct Tally
{
    std::uint32_t total = 0;
    std::uint32_t newest = 0;

    void add(const Tally& other)
    {
        total += other.total;
        newest = std::max(newest, other.newest);
    }
};

// A pair's or triple's tally in one word, so that the tables stay half as large: the draws counted in the
// low 16 bits, the newest of them in the high 16. A span holds at most 65535 draws, so neither overflows.
using PackedTally = std::uint32_t;
static_assert(game::kMaxDraws <= 0xFFFF);

void addTo(PackedTally& packed, const Tally& tally)
{
    const std::uint32_t total = (packed & 0xFFFF) + tally.total;
    const std::uint32_t newest = std::max(packed >> 16, tally.newest);
    packed = total | newest << 16;
}

// One more draw, the newest so far: `stamp` is its newest << 16 | 1.
void bump(PackedTally& packed, std::uint32_t stamp)
{
    packed = (packed & 0xFFFF) + stamp;
}

Tally unpacked(PackedTally packed)
{
    return Tally{packed & 0xFFFF, packed >> 16};
}

std::size_t pairsPerDraw(unsigned slots)
{
    return slots < 2 ? 0 : std::size_t{slots} * (slots - 1) / 2;
}

std::size_t triplesPerDraw(unsigned slots)
{
    return slots < 3 ? 0 : std::size_t{slots} * (slots - 1) * (slots - 2) / 6;
}

class TallyFinder
{
  public:
    TallyFinder(DrawSpan span, unsigned slots, unsigned low, unsigned high, ResultTable table)
        : m_span(span), m_slots(slots), m_low(low), m_count(high - low + 1), m_table(std::move(table)),
          m_pairs(std::size_t{m_count} * m_count), m_tripleStart(std::size_t{m_count} * m_count)
    {
        // Triples a <= b <= c only, packed: the table stays small enough for the nearest caches.
        std::size_t start = 0;
        for (unsigned a = 0; a < m_count; ++a)
            for (unsigned b = a; b < m_count; ++b) {
                m_tripleStart[std::size_t{a} * m_count + b] = static_cast<std::uint32_t>(start - b);
                start += m_count - b;
            }
        m_triples.resize(start);
    }

    CombinationSearch run(const game::GameBlock& game)
    {
        if (tallyKinds(m_slots, m_count) != 0) {
            std::vector<Tally> kinds = tally(game);
            spread(kinds);
        } else {
            tallyEachDraw(game);
        }
        if (offerPairs() && m_table.size() > 0)
            offerTriples();
        return m_table.take();
    }

  private:
    // One entry per kind of draw: the slots' numbers as digits of base count + 1, the digit `count` standing
    // for a number outside the set.
    std::vector<Tally> tally(const game::GameBlock& game) const
    {
        std::vector<Tally> kinds(tallyKinds(m_slots, m_count));
        switch (m_slots) {
        case 3:
            tallyDraws<3>(game, kinds);
            break;
        case 4:
            tallyDraws<4>(game, kinds);
            break;
        default:
            tallyDraws<0>(game, kinds);
            break;
        }
        return kinds;
    }

    // Slots known at compile time (0: m_slots) let the loop over them unroll.
    template <unsigned Slots> void tallyDraws(const game::GameBlock& game, std::vector<Tally>& kinds) const
    {
        const unsigned slots = Slots != 0 ? Slots : m_slots;
        for (std::uint32_t i = 0; i < m_span.size(); ++i) {
            const auto numbers = game.numbers(DrawSpan::index(m_span.first + i));
            std::size_t kind = 0;
            for (unsigned slot = 0; slot < slots; ++slot) {
                const unsigned offset =
                    numbers[slot] - m_low; // unsigned wrap puts numbers below past the top
                kind = kind * (m_count + 1) + std::min(offset, m_count);
            }
            ++kinds[kind].total;
            kinds[kind].newest = i + 1;
        }
    }

    using Digits = std::array<unsigned, game::kSlotCount>;

    // Too many kinds to tell apart: each draw adds its own pairs and triples. A draw of different numbers
    // (the usual one) is sorted by setting its numbers' bits and reading them back in order; a draw that
    // repeats a number is sorted in full and takes the multiset rule.
    void tallyEachDraw(const game::GameBlock& game)
    {
        static_assert(kMaxEachDrawNumbers < 128, "a draw's numbers fit two words of bits");
        const unsigned count = m_count;
        const unsigned low = m_low;
        const unsigned slots = m_slots;
        for (std::uint32_t i = 0; i < m_span.size(); ++i) {
            const auto numbers = game.numbers(DrawSpan::index(m_span.first + i));
            // Bit `count` collects the numbers outside the set and is dropped afterwards.
            std::array<std::uint64_t, 2> bits{};
            std::uint64_t repeats = 0;
            for (unsigned slot = 0; slot < slots; ++slot) {
                const unsigned digit = std::min(numbers[slot] - low, count); // as in tallyDraws
                const std::uint64_t bit = std::uint64_t{1} << (digit & 63);
                std::uint64_t& word = bits[digit >> 6];
                repeats |= (word & bit) & (digit < count ? ~std::uint64_t{0} : 0);
                word |= bit;
            }
            bits[count >> 6] &= ~(std::uint64_t{1} << (count & 63));
            if (repeats != 0) {
                addRepeating(numbers, i + 1);
                continue;
            }
            Held held;
            unsigned size = 0;
            for (std::uint64_t w = bits[0]; w != 0; w &= w - 1)
                held[size++] = static_cast<std::uint16_t>(std::countr_zero(w));
            for (std::uint64_t w = bits[1]; w != 0; w &= w - 1)
                held[size++] = static_cast<std::uint16_t>(64 + std::countr_zero(w));
            addDistinct(held, size, i + 1);
        }
    }

    // A draw's different numbers in ascending order. 16-bit digits: the stores into the tallies (32-bit)
    // cannot alias them, so they stay in registers.
    using Held = std::array<std::uint16_t, game::kSlotCount>;

    void addRepeating(std::span<const std::uint8_t, game::kSlotCount> numbers, std::uint32_t newest)
    {
        Digits held;
        for (unsigned slot = 0; slot < m_slots; ++slot) {
            const unsigned digit = std::min(numbers[slot] - m_low, m_count);
            unsigned j = slot;
            for (; j > 0 && held[j - 1] > digit; --j)
                held[j] = held[j - 1];
            held[j] = digit;
        }
        unsigned size = 0;
        while (size < m_slots && held[size] < m_count) // the numbers outside the set sort last
            ++size;
        addCombinations(held, size, Tally{1, newest});
    }

    // addCombinations for numbers that are all different; the draws come in order, so the newest is this.
    void addDistinct(const Held& held, unsigned size, std::uint32_t newest)
    {
        const std::uint32_t stamp = newest << 16 | 1;
        const std::size_t count = m_count;
        PackedTally* pairs = m_pairs.data();
        PackedTally* triples = m_triples.data();
        const std::uint32_t* tripleStart = m_tripleStart.data();
        for (unsigned i = 0; i < size; ++i)
            for (unsigned j = i + 1; j < size; ++j) {
                const std::size_t ab = held[i] * count + held[j];
                bump(pairs[ab], stamp);
                PackedTally* row = triples + tripleStart[ab];
                for (unsigned k = j + 1; k < size; ++k)
                    bump(row[held[k]], stamp);
            }
    }

    std::size_t kindOf(const Digits& digits) const
    {
        std::size_t kind = 0;
        for (unsigned slot = 0; slot < m_slots; ++slot)
            kind = kind * (m_count + 1) + digits[slot];
        return kind;
    }

    // The digits of the kind before, the last slot's digit changing fastest.
    void countDown(Digits& digits) const
    {
        for (unsigned slot = m_slots; slot-- > 0;) {
            if (digits[slot] > 0) {
                --digits[slot];
                return;
            }
            digits[slot] = m_count;
        }
    }

    // Draws holding the same numbers in other slots form the same combinations: each kind is folded into
    // the kind of its digits in ascending order, which is the lowest of them and so is met last. A kind in
    // ascending order then adds to every pair and triple its numbers form.
    void spread(std::vector<Tally>& kinds)
    {
        Digits digits;
        digits.fill(m_count);
        for (std::size_t kind = kinds.size(); kind-- > 0; countDown(digits)) {
            if (kinds[kind].total == 0)
                continue;
            Digits held = digits;
            for (unsigned i = 1; i < m_slots; ++i)
                for (unsigned j = i; j > 0 && held[j - 1] > held[j]; --j)
                    std::swap(held[j - 1], held[j]);
            if (const std::size_t ascending = kindOf(held); ascending != kind) {
                kinds[ascending].add(kinds[kind]);
                continue;
            }
            unsigned size = 0;
            while (size < m_slots && held[size] < m_count) // the numbers outside the set sort last
                ++size;
            addCombinations(held, size, kinds[kind]);
        }
    }

    // Equal numbers form a combination only as often as they occur, and each combination counts once: in
    // the sorted numbers, one is taken at the first occurrence of each of its numbers after the previous.
    void addCombinations(const Digits& held, unsigned size, const Tally& tally)
    {
        for (unsigned i = 0; i < size; ++i) {
            if (i > 0 && held[i] == held[i - 1])
                continue;
            for (unsigned j = i + 1; j < size; ++j) {
                if (j > i + 1 && held[j] == held[j - 1])
                    continue;
                addTo(pair(held[i], held[j]), tally);
                for (unsigned k = j + 1; k < size; ++k)
                    if (k == j + 1 || held[k] != held[k - 1])
                        addTo(triple(held[i], held[j], held[k]), tally);
            }
        }
    }

    PackedTally& pair(unsigned a, unsigned b) { return m_pairs[std::size_t{a} * m_count + b]; }
    // a <= b <= c.
    PackedTally& triple(unsigned a, unsigned b, unsigned c)
    {
        return m_triples[m_tripleStart[std::size_t{a} * m_count + b] + c];
    }

    BitCount countOf(PackedTally packed) const
    {
        const Tally tally = unpacked(packed);
        return BitCount{tally.total, m_span.size() - tally.newest};
    }

    bool offerPairs()
    {
        for (unsigned a = 0; a < m_count; ++a)
            for (unsigned b = a; b < m_count; ++b)
                if (!m_table.offer(m_low + a, m_low + b, 0, 2, countOf(pair(a, b))))
                    return false;
        return true;
    }

    void offerTriples()
    {
        // Only the pairs stored by the pair search are extended, never the triples appended meanwhile.
        const std::size_t pairs = m_table.size();
        for (std::size_t i = 0; i < pairs; ++i) {
            const unsigned a = m_table[i].firstNumber - m_low;
            const unsigned b = m_table[i].secondNumber - m_low;
            for (unsigned c = b; c < m_count; ++c)
                if (!m_table.offer(m_low + a, m_low + b, m_low + c, 3, countOf(triple(a, b, c))))
                    return;
        }
    }

    DrawSpan m_span;
    unsigned m_slots;
    unsigned m_low;
    unsigned m_count;
    ResultTable m_table;
    std::vector<PackedTally> m_pairs;
    std::vector<std::uint32_t> m_tripleStart; // where the triples (a, b, c) start, less b
    std::vector<PackedTally> m_triples;
};

} // namespace

std::size_t tallyKinds(unsigned slots, unsigned numbers)
{
    if (numbers == 0 || numbers > kMaxNumbers)
        return 0;
    std::size_t kinds = 1;
    for (unsigned slot = 0; slot < slots; ++slot) {
        kinds *= numbers + 1;
        if (kinds > kMaxKinds)
            return 0;
    }
    return kinds;
}

bool tallyFits(unsigned slots, unsigned numbers)
{
    return tallyKinds(slots, numbers) != 0 || (numbers != 0 && numbers <= kMaxEachDrawNumbers);
}

bool tallyIsQuicker(unsigned slots, unsigned numbers, std::uint32_t draws)
{
    if (!tallyFits(slots, numbers))
        return false;
    const std::size_t kinds = tallyKinds(slots, numbers);
    // Rough costs in tenths of a nanosecond, measured on games of digits, 6 of 49 and 20 of 80: the tally
    // reads each draw once and either steps through every kind and sorts and spreads each kind drawn, or
    // sorts each draw and adds its pairs and triples to the tables; the bitsets are built
    // from every slot and then AND and count a word of 64 draws for every candidate.
    const std::size_t candidates =
        std::size_t{numbers} * (numbers + 1) / 2 + std::size_t{numbers} * (numbers + 1) * (numbers + 2) / 6;
    const std::size_t words = (std::size_t{draws} + 63) / 64;
    const std::size_t perKind = 10 * (pairsPerDraw(slots) + triplesPerDraw(slots) + slots);
    const std::size_t tallySteps = kinds != 0 ? 8 * std::size_t{draws} * slots + 20 * kinds +
                                                    perKind * std::min<std::size_t>(draws, kinds)
                                              : std::size_t{draws} * perKind + 4 * candidates;
    const std::size_t bitsetSteps = 10 * std::size_t{draws} * slots + 8 * candidates * words;
    return tallySteps < bitsetSteps;
}

CombinationSearch findByTally(const game::GameBlock& game, DrawSpan span, unsigned slots, unsigned low,
                              unsigned high, ResultTable table)
{
    return TallyFinder(span, slots, low, high, std::move(table)).run(game);
}

} // namespace karvo::analysis
