#include "draw_bitsets.h"

#include <bit>

namespace karvo::analysis {

DrawBitsets::DrawBitsets(const game::GameBlock& game, DrawSpan span, unsigned slotCount, unsigned low,
                         unsigned high)
    : m_low(low), m_count(high >= low ? high - low + 1 : 0), m_draws(span.size()),
      m_words((m_draws + 63) / 64)
{
    if (m_count == 0 || m_draws == 0)
        return;
    m_layers[0].assign(m_count * m_words, 0);
    m_present[0].assign(m_count, 0);
    std::array<std::uint8_t, 256> seen{};
    for (std::uint32_t i = 0; i < m_draws; ++i) {
        const auto numbers = game.numbers(DrawSpan::index(span.first + i));
        const std::size_t word = i / 64;
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        for (unsigned slot = 0; slot < slotCount; ++slot) {
            const unsigned offset = numbers[slot] - m_low;
            if (offset >= m_count)
                continue;
            const unsigned times = seen[numbers[slot]]++;
            if (times >= kMaxTimes)
                continue;
            if (m_layers[times].empty()) {
                m_layers[times].assign(m_count * m_words, 0);
                m_present[times].assign(m_count, 0);
            }
            m_layers[times][offset * m_words + word] |= bit;
            m_present[times][offset] = 1;
        }
        for (unsigned slot = 0; slot < slotCount; ++slot)
            seen[numbers[slot]] = 0;
    }
}

const std::uint64_t* DrawBitsets::atLeast(unsigned number, unsigned times) const
{
    const unsigned offset = number - m_low;
    if (times == 0 || times > kMaxTimes || offset >= m_count)
        return nullptr;
    const auto& present = m_present[times - 1];
    if (present.empty() || !present[offset])
        return nullptr;
    return m_layers[times - 1].data() + offset * m_words;
}

namespace {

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
    for (; w < end; ++w)
        s0 += static_cast<unsigned>(std::popcount(x[w] & y[w]));
    const auto total = static_cast<std::uint32_t>(s0 + s1 + s2 + s3);
    if (total == 0)
        return BitCount{0, draws};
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
    while (x[last - 1] == 0)
        --last;
    return finish(static_cast<std::uint32_t>(total), last - 1, x[last - 1], draws);
}

} // namespace karvo::analysis
