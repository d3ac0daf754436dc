#pragma once

#include "draw_range.h"
#include "game/game_block.h"

#include <array>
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
    const std::uint64_t* atLeast(unsigned number, unsigned times) const;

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

} // namespace karvo::analysis
