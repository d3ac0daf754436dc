#pragma once

// Small helpers of the rank history over an order of at most 100 numbers held as bytes (position -> number
// offset): which positions hold a number of a given set, and the order without those positions. The vector
// versions use SSSE3 (part of the x86-64-v2 baseline the project builds for); the plain versions are the
// fallback and what the tests hold them to.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSSE3__)
#include <tmmintrin.h>
#endif

namespace karvo::analysis {

// An order of up to 100 numbers, padded so that whole 16-byte blocks can be read and written. Padding holds
// kNoNumber, which is never in a number set.
inline constexpr std::size_t kOrderBytes = 128;
inline constexpr std::uint8_t kNoNumber = 127;
using Order = std::array<std::uint8_t, kOrderBytes>;

// A set of number offsets 0 ... 127 (bit n of word n / 64), also used for sets of positions.
struct alignas(16) Bits128
{
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    void set(unsigned n);
    bool has(unsigned n) const { return ((n < 64 ? low : high) >> (n % 64)) & 1u; }
    unsigned count() const
    {
        return static_cast<unsigned>(std::popcount(low)) + static_cast<unsigned>(std::popcount(high));
    }
    friend bool operator==(const Bits128&, const Bits128&) = default;
};

namespace detail {
// The one-bit set of each offset 0 ... 127, so that adding a number to a set is two ORs without a branch.
struct SingleBits
{
    std::array<Bits128, 128> bits{};
    constexpr SingleBits()
    {
        for (unsigned n = 0; n < 128; ++n)
            (n < 64 ? bits[n].low : bits[n].high) = std::uint64_t{1} << (n % 64);
    }
};
inline constexpr SingleBits kSingleBits{};
} // namespace detail

inline void Bits128::set(unsigned n)
{
    low |= detail::kSingleBits.bits[n % 128].low;
    high |= detail::kSingleBits.bits[n % 128].high;
}

// The positions 0 ... count - 1 of `order` whose number is in `numbers`.
inline Bits128 markPositionsPlain(const Order& order, unsigned count, Bits128 numbers)
{
    Bits128 marks;
    for (unsigned p = 0; p < count; ++p)
        if (numbers.has(order[p]))
            marks.set(p);
    return marks;
}

// Writes the numbers at the positions not in `removed`, in their order, to `out`; returns how many.
inline unsigned compactOrderPlain(const Order& order, unsigned count, Bits128 removed, Order& out)
{
    unsigned kept = 0;
    for (unsigned p = 0; p < count; ++p)
        if (!removed.has(p))
            out[kept++] = order[p];
    return kept;
}

#if defined(__SSSE3__)

namespace detail {

// For each 8-bit mask of kept bytes, the pshufb control that packs them to the front (0x80: zero byte).
struct PackTable
{
    std::array<std::array<std::uint8_t, 8>, 256> control{};
    constexpr PackTable()
    {
        for (unsigned mask = 0; mask < 256; ++mask) {
            unsigned k = 0;
            for (unsigned bit = 0; bit < 8; ++bit)
                if (mask & (1u << bit))
                    control[mask][k++] = static_cast<std::uint8_t>(bit);
            for (; k < 8; ++k)
                control[mask][k] = 0x80;
        }
    }
};
inline constexpr PackTable kPackTable{};

} // namespace detail

inline Bits128 markPositions(const Order& order, unsigned count, Bits128 numbers)
{
    const __m128i table =
        _mm_set_epi64x(static_cast<long long>(numbers.high), static_cast<long long>(numbers.low));
    const __m128i bitOf = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
    const __m128i low3 = _mm_set1_epi8(7);
    const __m128i low5 = _mm_set1_epi8(0x1F);
    const __m128i zero = _mm_setzero_si128();
    std::uint64_t words[2] = {0, 0};
    for (unsigned block = 0; block * 16 < count; ++block) {
        const __m128i numbersAt =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(order.data() + block * 16));
        const __m128i byteIndex = _mm_and_si128(_mm_srli_epi16(numbersAt, 3), low5);
        const __m128i byte = _mm_shuffle_epi8(table, byteIndex);
        const __m128i bit = _mm_shuffle_epi8(bitOf, _mm_and_si128(numbersAt, low3));
        const __m128i absent = _mm_cmpeq_epi8(_mm_and_si128(byte, bit), zero);
        const auto present = static_cast<std::uint64_t>(~_mm_movemask_epi8(absent) & 0xFFFF);
        words[block / 4] |= present << (16 * (block % 4));
    }
    // Positions from `count` on are padding or stale: never marked.
    Bits128 marks{words[0], words[1]};
    if (count < 64) {
        marks.low &= (std::uint64_t{1} << count) - 1;
        marks.high = 0;
    } else if (count < 128) {
        marks.high &= (std::uint64_t{1} << (count - 64)) - 1;
    }
    return marks;
}

inline unsigned compactOrder(const Order& order, unsigned count, Bits128 removed, Order& out)
{
    // Writes whole 8-byte groups: `out` has room, its bytes from the returned count on are left over.
    unsigned kept = 0;
    for (unsigned block = 0; block * 8 < count; ++block) {
        const std::uint64_t word = block < 8 ? removed.low : removed.high;
        unsigned keep = static_cast<unsigned>(~(word >> (8 * (block % 8))) & 0xFF);
        if (block * 8 + 8 > count)
            keep &= (1u << (count - block * 8)) - 1;
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(order.data() + block * 8));
        const __m128i control =
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(detail::kPackTable.control[keep].data()));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out.data() + kept), _mm_shuffle_epi8(bytes, control));
        kept += static_cast<unsigned>(std::popcount(keep));
    }
    return kept;
}

#else

inline Bits128 markPositions(const Order& order, unsigned count, Bits128 numbers)
{
    return markPositionsPlain(order, count, numbers);
}

inline unsigned compactOrder(const Order& order, unsigned count, Bits128 removed, Order& out)
{
    return compactOrderPlain(order, count, removed, out);
}

#endif

} // namespace karvo::analysis
