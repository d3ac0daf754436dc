/*
 * Keeps ranges of draws consistent with the draws that exist. defaultRange and clampToDraws work
 * from a draw count alone, while drawSpan cuts a range to the records the block holds, giving the
 * computations draw numbers they can read. correctRange serves the selector: it corrects the value
 * just changed, then fits the size to the others.
 */
#include "draw_range.h"

#include <algorithm>

namespace karvo::analysis {

DrawRange defaultRange(std::uint32_t drawCount)
{
    DrawRange range;
    range.lastDraw = static_cast<std::int32_t>(drawCount);
    // 300 draws give size 100 and minimum 25; 12 draws give 12 for both.
    range.rangeSize = std::min<std::int32_t>(range.lastDraw, 100);
    range.minimumSize = std::min<std::int32_t>(range.rangeSize, 25);
    return range;
}

DrawRange clampToDraws(DrawRange range, std::uint32_t drawCount)
{
    if (drawCount == 0)
        return DrawRange{0, 0, range.minimumSize};
    // The last draw is settled first because it is the upper limit of the size. The zero count has
    // returned by now, as clamp needs limits in order.
    range.lastDraw = std::clamp<std::int32_t>(range.lastDraw, 1, static_cast<std::int32_t>(drawCount));
    range.rangeSize = std::clamp<std::int32_t>(range.rangeSize, 1, range.lastDraw);
    return range;
}

std::uint32_t heldDraws(const game::GameBlock& game)
{
    const std::size_t length = game.imageLength();
    // Without this test the unsigned subtraction below would wrap. The division drops an
    // incomplete record at the end.
    if (length < game::kHeaderSize)
        return 0;
    return static_cast<std::uint32_t>((length - game::kHeaderSize) / game::kDrawRecordSize);
}

DrawSpan drawSpan(const game::GameBlock& game, std::int64_t firstDraw, std::int64_t lastDraw)
{
    // Signed 64-bit values let a first draw of zero or less compare correctly. With 10 draws held,
    // -3 to 12 becomes 1 to 10.
    const std::int64_t held = heldDraws(game);
    const std::int64_t first = std::max<std::int64_t>(firstDraw, 1);
    const std::int64_t last = std::min<std::int64_t>(lastDraw, held);
    if (last < first)
        return DrawSpan{};
    return DrawSpan{static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last)};
}

DrawSpan drawSpan(const game::GameBlock& game, const DrawRange& range)
{
    return drawSpan(game, range.firstDraw(), range.lastDraw);
}

std::int32_t lowestSelectable(std::uint32_t drawCount)
{
    return std::min<std::int32_t>(10, static_cast<std::int32_t>(std::min<std::uint32_t>(drawCount, 65535)));
}

RangeCorrection correctRange(DrawRange r, RangeSpin changed, std::uint32_t drawCount)
{
    const std::int32_t count = static_cast<std::int32_t>(std::min<std::uint32_t>(drawCount, 65535));
    const std::int32_t lowest = lowestSelectable(drawCount);
    bool beep = false;
    switch (changed) {
    case RangeSpin::size:
        // A minimum above the last draw is resolved further down: with minimum 25 and last 20, a
        // size of 10 first becomes 25 and then 20.
        if (r.rangeSize < r.minimumSize) {
            r.rangeSize = r.minimumSize;
            beep = true;
        } else if (r.rangeSize > r.lastDraw) {
            r.rangeSize = r.lastDraw;
            beep = true;
        }
        break;
    case RangeSpin::minimum:
        if (r.minimumSize < lowest) {
            r.minimumSize = lowest;
            beep = true;
        } else if (r.minimumSize > count) {
            r.minimumSize = count;
            beep = true;
        }
        break;
    case RangeSpin::last:
        if (r.lastDraw < lowest) {
            r.lastDraw = lowest;
            beep = true;
        } else if (r.lastDraw > count) {
            r.lastDraw = count;
            beep = true;
        }
        break;
    }
    // The size follows the other two values without a beep. Lowering the last draw to 50 with size
    // 100 and minimum 25 brings the size to 50.
    if (r.rangeSize > r.lastDraw || r.minimumSize >= r.lastDraw)
        r.rangeSize = r.lastDraw;
    else if (r.rangeSize < r.minimumSize)
        r.rangeSize = r.minimumSize;
    // Values left in the spin buttons from before a reload may reach past the draws that exist now.
    r = clampToDraws(r, drawCount);
    return RangeCorrection{r, beep};
}

SpinLimits sizeLimits(const DrawRange& range)
{
    // Taking the smaller value keeps the lower limit from passing the upper one when the minimum
    // exceeds the last draw.
    return SpinLimits{std::min(range.minimumSize, range.lastDraw), range.lastDraw};
}

} // namespace karvo::analysis
