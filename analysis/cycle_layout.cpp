/*
 * Computes the geometry of a cycle graph without drawing it: the vertical unit comes from the
 * tallest bar, the horizontal slot from the number of bars, and the grid lines and bars are then
 * placed with both.
 */
#include "cycle_layout.h"

#include <algorithm>

namespace karvo::analysis {

CycleLayout layoutCycles(int width, int height, const std::vector<std::uint32_t>& bars)
{
    CycleLayout layout;
    // The unit fits the tallest bar (at most kTallest) in the height below the buttons, in steps of two.
    std::uint32_t tallest = 1;
    for (std::uint32_t length : bars)
        tallest = std::max(tallest, std::min(length, CycleLayout::kTallest));
    const int halves = static_cast<int>((tallest + 1) / 2);
    // For height 480 and a tallest bar of 37, halves is 19, step 21 and the unit 10. A height too
    // small for the bars still gives a unit of 1.
    const int step = (height - 80) / halves;
    layout.unit = std::max(1, step / 2);

    // Counting at least one bar avoids a division by zero for an empty list.
    const int count = std::max<int>(1, static_cast<int>(bars.size()));
    layout.slot = std::max(0, (width - CycleLayout::kBarsLeft) / count);
    layout.gap = layout.slot / 2;
    // The bar gets the odd pixel: a slot of 43 splits into gap 21 and bar 22.
    layout.barWidth = layout.slot - layout.gap;

    for (int j = 2;
         j <= static_cast<int>(CycleLayout::kTallest) && j * layout.unit < height - CycleLayout::kButtonBand;
         j += 2)
        layout.lines.push_back({j, j * layout.unit, j % 10 == 0});

    int x = CycleLayout::kBarsLeft;
    layout.bars.reserve(bars.size());
    for (std::uint32_t length : bars) {
        CycleLayout::Bar bar;
        bar.x = x;
        bar.width = layout.barWidth;
        bar.length = length;
        bar.cut = length > CycleLayout::kTallest;
        bar.height = static_cast<int>(std::min(length, CycleLayout::kTallest)) * layout.unit;
        layout.bars.push_back(bar);
        x += layout.barWidth + layout.gap;
    }
    return layout;
}

} // namespace karvo::analysis
