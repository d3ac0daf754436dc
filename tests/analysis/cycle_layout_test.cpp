// Where the cycle graph puts its grid and its bars.
#include "analysis/cycle_layout.h"

#include <gtest/gtest.h>

using namespace karvo::analysis;

TEST(CycleLayout, BarsAndGridFitTheWindow)
{
    // Bars 2, 4, 1, 3 in 600 x 300: the tallest (4) fills two steps of (300 - 80) / 2 = 110 pixels.
    const CycleLayout l = layoutCycles(600, 300, {2, 4, 1, 3});
    EXPECT_EQ(l.unit, 55);
    EXPECT_EQ(l.slot, 137); // (600 - 51) / 4
    // Half of the slot, 137 / 2 truncated to 68, is the gap; the bar takes the remaining 69.
    EXPECT_EQ(l.gap, 68);
    EXPECT_EQ(l.barWidth, 69);
    ASSERT_EQ(l.lines.size(), 2u); // 2 and 4 units; 6 units would reach the buttons
    EXPECT_EQ(l.lines[1].y, 220);
    EXPECT_FALSE(l.lines[1].label);
    ASSERT_EQ(l.bars.size(), 4u);
    EXPECT_EQ(l.bars[0].x, 51);
    EXPECT_EQ(l.bars[1].x, 51 + 137);
    EXPECT_EQ(l.bars[1].height, 4 * 55);
    EXPECT_FALSE(l.bars[1].cut);
}

TEST(CycleLayout, ALongCycleIsCutAtFortyUnits)
{
    const CycleLayout l = layoutCycles(600, 300, {3, 45});
    EXPECT_EQ(l.unit, 5); // (300 - 80) / 20 / 2
    EXPECT_TRUE(l.bars[1].cut);
    // The height stops at 40 units, 200 pixels, while length keeps the real 45.
    EXPECT_EQ(l.bars[1].height, 40 * 5);
    EXPECT_EQ(l.bars[1].length, 45u);
    // One line every 2 units up to 40.
    ASSERT_EQ(l.lines.size(), 20u);
    int labels = 0;
    for (const CycleLayout::Line& line : l.lines)
        labels += line.label;
    EXPECT_EQ(labels, 4); // 10, 20, 30, 40
}

TEST(CycleLayout, TinyWindowsStillGiveAUnitAndNoNegativeWidths)
{
    // Both sizes are below the fixed margins: 60 - 80 and 40 - 51 are negative, yet the unit must
    // stay at 1 and the width at 0.
    const CycleLayout l = layoutCycles(40, 60, std::vector<std::uint32_t>(401, 2));
    EXPECT_EQ(l.unit, 1);
    EXPECT_EQ(l.barWidth, 0);
    EXPECT_TRUE(l.lines.empty() || l.lines.back().y < 10);
    // With no bars there is no tallest one, and the count that the width is divided by is zero.
    const CycleLayout empty = layoutCycles(600, 300, {});
    EXPECT_TRUE(empty.bars.empty());
}
