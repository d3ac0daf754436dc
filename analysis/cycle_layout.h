#pragma once

#include <cstdint>
#include <vector>

namespace karvo::analysis {

// Where the parts of a cycle graph go in a client of `width` x `height` pixels. Coordinates count from the
// bottom left corner up; the row of buttons covers the top kButtonBand pixels.
struct CycleLayout
{
    static constexpr int kButtonBand = 50;        // the ten 50-pixel buttons along the top
    static constexpr int kBarsLeft = 51;          // the bars start right of the grid labels
    static constexpr int kGridLeft = 47;          // the grid lines start here
    static constexpr std::uint32_t kTallest = 40; // longer bars are drawn this many units high

    struct Line
    {
        int units = 0;      // 2, 4, 6 ...
        int y = 0;          // units * unit
        bool label = false; // 10, 20, 30 and 40 are written beside their line
    };
    struct Bar
    {
        int x = 0;
        int width = 0;
        int height = 0;
        std::uint32_t length = 0;
        bool cut = false; // longer than kTallest: drawn kTallest units high with its length above it
    };

    int unit = 1; // pixels per draw of a bar
    int slot = 0; // pixels from one bar to the next
    int gap = 0;  // pixels between two bars
    int barWidth = 0;
    std::vector<Line> lines;
    std::vector<Bar> bars;
};

CycleLayout layoutCycles(int width, int height, const std::vector<std::uint32_t>& bars);

} // namespace karvo::analysis
