#include "hot_cold_reference.h"

#include <algorithm>

namespace karvo::analysis::reference {

void rankHot(HotTable& t, const game::GameBlock& game, std::size_t set, std::uint32_t fromDraw,
             std::uint32_t toDraw, Ranking ranking)
{
    const SetNumbers sn = setNumbers(game.header(), set);
    if (ranking == Ranking::fresh)
        for (unsigned i = 0; i < kTableRows; ++i)
            t[i] = HotEntry{static_cast<std::uint16_t>(sn.lowest + i), 0, 0};
    const DrawSpan span = drawSpan(game, fromDraw, toDraw);
    for (std::uint32_t d = span.first; d <= span.last && !span.empty(); ++d) {
        const auto numbers = game.numbers(d - 1);
        for (unsigned slot = sn.slotRange.begin; slot < sn.slotRange.end; ++slot) {
            const unsigned n = numbers[slot];
            if (sn.count == 0 || n < sn.lowest || n > sn.highest())
                continue;
            unsigned p = 0;
            while (p < sn.count && t[p].number != n)
                ++p;
            if (p == sn.count)
                continue;
            const std::uint32_t total = t[p].drawTotal + 1;
            unsigned l = 0;
            while (t[l].drawTotal > total)
                ++l;
            if (l == p) {
                t[p].drawTotal = total;
                continue;
            }
            // Rows l ... p - 1 move down one position; hotRankTotal stays with its position.
            for (unsigned i = p; i > l; --i) {
                t[i].number = t[i - 1].number;
                t[i].drawTotal = t[i - 1].drawTotal;
            }
            t[l].number = static_cast<std::uint16_t>(n);
            t[l].drawTotal = total;
        }
    }
}

void rankCold(ColdTable& t, const game::GameBlock& game, std::size_t set, std::uint32_t fromDraw,
              std::uint32_t toDraw, Ranking ranking)
{
    const SetNumbers sn = setNumbers(game.header(), set);
    const unsigned N = sn.count;
    if (ranking == Ranking::fresh)
        for (unsigned i = 0; i < N; ++i)
            t[i] = ColdEntry{static_cast<std::uint16_t>(sn.lowest + i), 0, 0, 0, 0};
    std::array<std::uint32_t, kTableRows> counted{};
    const DrawSpan span = drawSpan(game, fromDraw, toDraw);
    for (std::uint32_t d = span.first; d <= span.last && !span.empty(); ++d) {
        for (unsigned i = 0; i < N; ++i)
            ++t[i].lastSkip;
        const auto numbers = game.numbers(d - 1);
        for (unsigned slot = sn.slotRange.begin; slot < sn.slotRange.end; ++slot) {
            const unsigned n = numbers[slot];
            if (N == 0 || n < sn.lowest || n > sn.highest())
                continue;
            unsigned q = 0;
            while (q < N && t[q].number != n)
                ++q;
            if (q == N)
                continue;
            ++counted[n - sn.lowest];
            const std::uint32_t gap = t[q].lastSkip > 0 ? t[q].lastSkip - 1 : 0;
            const std::uint32_t maximum = std::max(t[q].maximumSkip, gap);
            // Every row after it moves up one; averageSkip and coldRankTotal stay with their positions.
            for (unsigned i = q; i + 1 < N; ++i) {
                t[i].number = t[i + 1].number;
                t[i].maximumSkip = t[i + 1].maximumSkip;
                t[i].lastSkip = t[i + 1].lastSkip;
            }
            t[N - 1].number = static_cast<std::uint16_t>(n);
            t[N - 1].lastSkip = 0;
            t[N - 1].maximumSkip = maximum;
        }
    }
    for (unsigned i = 0; i < N; ++i)
        t[i].maximumSkip = std::max(t[i].maximumSkip, t[i].lastSkip);
    for (unsigned i = 0; i < N; ++i) {
        const std::uint32_t count = counted[t[i].number - sn.lowest];
        if (count > 0)
            t[i].averageSkip = span.size() / (t[i].lastSkip > 0 ? count + 1 : count);
    }
}

History buildRankHistory(const game::GameBlock& game, const DrawRange& range)
{
    History h;
    const std::uint32_t draws = heldDraws(game);
    h.hot.assign(draws + 1, {});
    h.cold.assign(draws + 1, {});
    const DrawSpan span = drawSpan(game, range);
    if (span.empty())
        return h;
    const game::GameHeader header = game.header();
    for (std::size_t s = 0; s < game::setsInUse(header); ++s) {
        const SetNumbers sn = setNumbers(header, s);
        HotTable hot{};
        ColdTable cold{};
        for (std::uint32_t d = span.first; d < span.last; ++d) {
            reference::rankHot(hot, game, s, d, d, d == span.first ? Ranking::fresh : Ranking::continued);
            reference::rankCold(cold, game, s, d, d, d == span.first ? Ranking::fresh : Ranking::continued);
            const auto next = game.numbers(d);
            for (unsigned slot = sn.slotRange.begin; slot < sn.slotRange.end; ++slot) {
                const unsigned n = next[slot];
                if (sn.count == 0 || n < sn.lowest || n > sn.highest())
                    continue;
                for (unsigned p = 0; p < sn.count; ++p)
                    if (hot[p].number == n) {
                        h.hot[d][slot] = static_cast<std::uint8_t>(p + 1);
                        break;
                    }
                for (unsigned q = 0; q < sn.count; ++q)
                    if (cold[q].number == n) {
                        h.cold[d][slot] = static_cast<std::uint8_t>(q + 1);
                        break;
                    }
            }
            std::sort(h.hot[d].begin() + sn.slotRange.begin, h.hot[d].begin() + sn.slotRange.end);
            std::sort(h.cold[d].begin() + sn.slotRange.begin, h.cold[d].begin() + sn.slotRange.end);
        }
    }
    return h;
}

void countRankHits(HotTable& hot, ColdTable& cold, const History& history, const game::GameBlock& game,
                   std::size_t set, const DrawRange& range)
{
    for (unsigned i = 0; i < kTableRows; ++i) {
        hot[i].hotRankTotal = 0;
        cold[i].coldRankTotal = 0;
    }
    const SetNumbers sn = setNumbers(game.header(), set);
    const DrawSpan span = drawSpan(game, range);
    for (std::uint32_t d = span.first; d < span.last && !span.empty(); ++d)
        for (unsigned slot = sn.slotRange.begin; slot < sn.slotRange.end; ++slot) {
            if (const unsigned p = history.hot[d][slot]; p >= 1)
                ++hot[p - 1].hotRankTotal;
            if (const unsigned q = history.cold[d][slot]; q >= 1)
                ++cold[q - 1].coldRankTotal;
        }
}

} // namespace karvo::analysis::reference
