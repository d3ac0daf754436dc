#include "statistics_choice.h"

#include <algorithm>

namespace karvo::analysis {
namespace {

unsigned clampPosition(int position, const SetNumbers& set)
{
    return static_cast<unsigned>(std::clamp(position, 1, static_cast<int>(set.count)));
}

Choice byNumber(const HotTable& hot, const ColdTable& cold, const SetNumbers& set, int number)
{
    Choice c;
    c.number = static_cast<unsigned>(
        std::clamp(number, static_cast<int>(set.lowest), static_cast<int>(set.highest())));
    c.hotPosition = hotPosition(hot, set, c.number);
    c.coldPosition = coldPosition(cold, set, c.number);
    return c;
}

Choice byHot(const HotTable& hot, const ColdTable& cold, const SetNumbers& set, int position)
{
    Choice c;
    c.hotPosition = clampPosition(position, set);
    c.number = hot[c.hotPosition - 1].number;
    c.coldPosition = coldPosition(cold, set, c.number);
    return c;
}

Choice byCold(const HotTable& hot, const ColdTable& cold, const SetNumbers& set, int position)
{
    Choice c;
    c.coldPosition = clampPosition(position, set);
    c.number = cold[c.coldPosition - 1].number;
    c.hotPosition = hotPosition(hot, set, c.number);
    return c;
}

} // namespace

Choice choose(const HotTable& hot, const ColdTable& cold, const SetNumbers& set, ChosenBy by,
              std::optional<CycleGraph> graph, ChoiceSpins spins)
{
    if (!set.inUse())
        return Choice{};
    if (by == ChosenBy::setOrRange)
        by = graph == CycleGraph::hotRank    ? ChosenBy::hotPosition
             : graph == CycleGraph::coldRank ? ChosenBy::coldPosition
                                             : ChosenBy::number;
    switch (by) {
    case ChosenBy::hotPosition:
        return byHot(hot, cold, set, spins.hotPosition);
    case ChosenBy::coldPosition:
        return byCold(hot, cold, set, spins.coldPosition);
    case ChosenBy::number:
    case ChosenBy::setOrRange:
        break;
    }
    return byNumber(hot, cold, set, spins.number);
}

ChoiceFigures figuresOf(const HotTable& hot, const ColdTable& cold, const Choice& choice)
{
    ChoiceFigures f;
    if (choice.hotPosition >= 1 && choice.hotPosition <= hot.size()) {
        const HotEntry& h = hot[choice.hotPosition - 1];
        f.drawTotal = h.drawTotal;
        f.hotRankTotal = h.hotRankTotal;
    }
    if (choice.coldPosition >= 1 && choice.coldPosition <= cold.size()) {
        const ColdEntry& c = cold[choice.coldPosition - 1];
        f.coldRankTotal = c.coldRankTotal;
        f.averageSkip = c.averageSkip;
        f.maximumSkip = c.maximumSkip;
        f.lastSkip = c.lastSkip;
    }
    return f;
}

} // namespace karvo::analysis
