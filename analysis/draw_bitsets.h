#pragma once

#include "draw_range.h"
#include "game/game_block.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace karvo::analysis {

// For every number low ... high, one bit per draw of a span: whether the draw holds the number at least
// once, twice or three times in its first `slotCount` positions. Bit i stands for draw span.first + i.
// Combinations are then counted with AND and popcount, 64 draws at a time.
class DrawBitsets
{
  public:
    static constexpr unsigned kMaxTimes = 3;

    DrawBitsets(const game::GameBlock& game, DrawSpan span, unsigned slotCount, unsigned low, unsigned high);

    std::size_t words() const { return m_words; }
    std::uint32_t draws() const { return m_draws; }
    // The draws holding `number` at least `times` times (1 ... 3); nullptr when no draw of the span does.
    const std::uint64_t* atLeast(unsigned number, unsigned times) const
    {
        const unsigned offset = number - m_low;
        if (times == 0 || times > kMaxTimes || offset >= m_count)
            return nullptr;
        const auto& present = m_present[times - 1];
        if (present.empty() || !present[offset])
            return nullptr;
        return m_layers[times - 1].data() + offset * m_words;
    }

  private:
    unsigned m_low = 0;
    unsigned m_count = 0;
    std::uint32_t m_draws = 0;
    std::size_t m_words = 0;
    // Layer k holds "at least k + 1 times"; the layers for repeats are only filled when a draw repeats.
    std::array<std::vector<std::uint64_t>, kMaxTimes> m_layers;
    std::array<std::vector<std::uint8_t>, kMaxTimes> m_present;
};

// total and last of a combination from the bits of the draws containing it.
struct BitCount
{
    std::uint32_t total = 0;
    std::uint32_t last = 0;
};

// Counts the set bits of x AND y over words [begin, end) of a span of `draws` draws; `last` is counted from
// the span's last draw (the span's size when no bit is set).
BitCount countBoth(const std::uint64_t* x, const std::uint64_t* y, std::size_t begin, std::size_t end,
                   std::uint32_t draws);
BitCount countOne(const std::uint64_t* x, std::size_t words, std::uint32_t draws);
// `last` alone, for x AND y.
inline std::uint32_t lastOfBoth(const std::uint64_t* x, const std::uint64_t* y, std::size_t begin,
                                std::size_t end, std::uint32_t draws)
{
    for (std::size_t w = end; w > begin; --w)
        if (const std::uint64_t bits = x[w - 1] & y[w - 1]; bits != 0)
            return draws - 1 - static_cast<std::uint32_t>((w - 1) * 64 + 63 - std::countl_zero(bits));
    return draws;
}

// The set bits of x AND y[k] for four y at once over words [begin, end): x is read once for all four.
inline std::array<std::uint32_t, 4> countFour(const std::uint64_t* x,
                                              const std::array<const std::uint64_t*, 4>& y, std::size_t begin,
                                              std::size_t end)
{
    std::uint64_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    const std::uint64_t *y0 = y[0], *y1 = y[1], *y2 = y[2], *y3 = y[3];
    for (std::size_t w = begin; w < end; ++w) {
        const std::uint64_t v = x[w];
        s0 += static_cast<unsigned>(std::popcount(v & y0[w]));
        s1 += static_cast<unsigned>(std::popcount(v & y1[w]));
        s2 += static_cast<unsigned>(std::popcount(v & y2[w]));
        s3 += static_cast<unsigned>(std::popcount(v & y3[w]));
    }
    return {static_cast<std::uint32_t>(s0), static_cast<std::uint32_t>(s1), static_cast<std::uint32_t>(s2),
            static_cast<std::uint32_t>(s3)};
}

} // namespace karvo::analysis
