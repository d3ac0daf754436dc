#include "statistics_list.h"

#include "base/task_pool.h"
#include "set_numbers.h"
#include "text_format.h"

#include <algorithm>

namespace karvo::analysis {

Status GeneralStatistics::recompute(const game::GameBlock& game, std::size_t set, const DrawRange& range)
{
    const DrawSpan span = game.empty() ? DrawSpan{} : drawSpan(game, range);
    // The tables and the history only read the draws: the tables are ranked while the history is built.
    Status built;
    runTasks(2, 2, [&](std::size_t task, unsigned) {
        if (task == 0) {
            rankHot(m_hot, game, set, span.first, span.last, Ranking::fresh);
            rankCold(m_cold, game, set, span.first, span.last, Ranking::fresh);
        } else {
            built = m_history.build(game, range);
        }
    });
    if (!built)
        return built;
    if (!game.empty())
        countRankHits(m_hot, m_cold, m_history, game.header(), set);
    return {};
}

namespace {

template <class Row> bool inSlots(const Row& row, const game::SlotRange& slots, unsigned value)
{
    return std::find(row.begin() + slots.begin, row.begin() + slots.end, value) != row.begin() + slots.end;
}

} // namespace

std::string statisticsListText(const game::GameBlock& game, std::string_view gameFileName, std::size_t set,
                               const DrawRange& range, const GeneralStatistics& statistics)
{
    std::string text;
    if (game.empty())
        return text;
    const game::GameHeader header = game.header();
    const SetNumbers numbers = setNumbers(header, set);
    const std::uint8_t cage = set < game::kMaxSets ? header.sets[set].cageNumber : 0;
    appendFormat(text, "  Game File Name: %s\r\n", baseName(gameFileName).c_str());
    appendFormat(text, "  %s\r\n", game::fieldText(header.description).c_str());
    appendFormat(text, "  Set Number = %u, Cage Number = %u\r\n", static_cast<unsigned>(set + 1),
                 unsigned{cage});
    appendFormat(text, "  Start Draw = %u,   End Draw = %u,  Total Draws = %u\r\n\r\n",
                 static_cast<unsigned>(range.firstDraw()), static_cast<unsigned>(range.lastDraw),
                 static_cast<unsigned>(range.rangeSize));
    text += "     Hot        Draw     |   Cold      Draw | Draw      Statistics\r\n";
    text += "  Pos  Total  Num  Total | Pos  Total  Num  | Num   Total  Avg  Max  Last\r\n";

    const HotTable& hot = statistics.hot();
    const ColdTable& cold = statistics.cold();
    const std::uint32_t last = range.lastDraw > 0 ? static_cast<std::uint32_t>(range.lastDraw) : 0;
    const RankHistory::Row hotCameUp = statistics.history().hotRow(last - 1);
    const RankHistory::Row coldCameUp = statistics.history().coldRow(last - 1);
    const std::uint32_t held = heldDraws(game);
    std::array<std::uint8_t, game::kSlotCount> lastDraw{};
    if (last >= 1 && last <= held)
        std::copy_n(game.numbers(DrawSpan::index(last)).begin(), game::kSlotCount, lastDraw.begin());
    auto drawn = [&](unsigned number) { return inSlots(lastDraw, numbers.slotRange, number) ? 'd' : ' '; };

    text.reserve(text.size() + 80 * numbers.count);
    for (unsigned i = 1; i <= numbers.count; ++i) {
        const HotEntry& h = hot[i - 1];
        const ColdEntry& c = cold[i - 1];
        const unsigned v = numbers.lowest + i - 1;
        const unsigned hv = hotPosition(hot, numbers, v);
        const unsigned cv = coldPosition(cold, numbers, v);
        const ColdEntry none{};
        const ColdEntry& vc = cv ? cold[cv - 1] : none;
        appendFormat(
            text, "   %2u %c %3u    %2u %c %3u  |  %2u %c %3u    %2u %c|  %2u %c  %3u   %2u    %2u   %2u\r\n",
            i, inSlots(hotCameUp, numbers.slotRange, i) ? 'h' : ' ', unsigned{h.hotRankTotal},
            unsigned{h.number}, drawn(h.number), unsigned{h.drawTotal}, i,
            inSlots(coldCameUp, numbers.slotRange, i) ? 'c' : ' ', unsigned{c.coldRankTotal},
            unsigned{c.number}, drawn(c.number), v, drawn(v), hv ? unsigned{hot[hv - 1].drawTotal} : 0u,
            unsigned{vc.averageSkip}, unsigned{vc.maximumSkip}, unsigned{vc.lastSkip});
    }
    return text;
}

Result<std::string> statisticsList(const game::GameBlock& game, std::string_view gameFileName,
                                   std::size_t set, const DrawRange& range)
{
    GeneralStatistics statistics;
    if (Status computed = statistics.recompute(game, set, range); !computed)
        return computed.failure();
    return statisticsListText(game, gameFileName, set, range, statistics);
}

} // namespace karvo::analysis
