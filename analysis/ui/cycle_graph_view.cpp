/*
 * Paints the cycle bar graph from a picture it fetches through a callback at each paint.
 * paintEvent keeps that picture in m_last, has layoutCycles turn the widget's size and the bars
 * into positions, then draws background, grid lines, bars and the optional mark, in that order, so
 * that later parts cover earlier ones. Scaled bitmaps come from a cache of two slots.
 */
#include "cycle_graph_view.h"

#include "analysis/cycle_layout.h"
#include "karvo/library.h"

#include <QPaintEvent>
#include <QPainter>

namespace karvo::analysis::ui {
namespace {

const QColor kBackground(Qt::black);
const QColor kBand(204, 204, 204); // pale grey behind the button row, right of the ten buttons
constexpr int kButtonRow = 500;    // ten buttons of 50 pixels

} // namespace

CycleGraphView::CycleGraphView(std::function<CyclePicture()> picture, QWidget* parent)
    : QWidget(parent), m_picture(std::move(picture))
{
    // Qt no longer erases the widget before painting, so paintEvent has to fill the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(120, 100);
}

const QPixmap& CycleGraphView::scaled(int id, QSize size)
{
    // The filling has a slot to itself and other bitmaps share the second, so drawing both in one
    // paint does not push either out.
    Cached& slot = m_cache[id == kBarFilling ? 0 : 1];
    const qreal ratio = devicePixelRatioF();
    // The pixel ratio counts too: on a screen with another scaling the same size needs a new
    // pixmap.
    if (slot.id != id || slot.size != size || slot.ratio != ratio) {
        slot.id = id;
        slot.size = size;
        slot.ratio = ratio;
        slot.pixmap = library::pixmap(id, size);
    }
    return slot.pixmap;
}

void CycleGraphView::paintEvent(QPaintEvent*)
{
    ++m_paints;
    m_last = m_picture ? m_picture() : CyclePicture{};
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    // At a width of 640 the band covers the 140 pixels from x = 500; at 500 or less there is none.
    if (w > kButtonRow)
        p.fillRect(QRect(kButtonRow, 0, w - kButtonRow, CycleLayout::kButtonBand), kBand);

    const CycleLayout layout = layoutCycles(w, h, m_last.bars.bars);
    // The layout counts from the bottom up; the widget from the top down.
    auto y = [h](int up) { return h - up; };
    p.setPen(m_last.colour);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    for (const CycleLayout::Line& line : layout.lines) {
        p.drawLine(CycleLayout::kGridLeft, y(line.y), w, y(line.y));
        if (line.label)
            p.drawText(QPoint(1, y(line.y - 4)), QString::asprintf("%4u", unsigned(line.units)));
    }

    if (layout.barWidth > 0 && !layout.bars.empty()) {
        const int tallest = static_cast<int>(CycleLayout::kTallest) * layout.unit;
        // At least one pixel high, so that the filling is never requested with an empty size.
        const QPixmap& filling = scaled(kBarFilling, QSize(layout.barWidth, std::max(1, tallest)));
        for (const CycleLayout::Bar& bar : layout.bars) {
            if (bar.height <= 0)
                continue;
            // In a widget 300 high, a bar of height 80 gets its top at 220 and stands on the
            // bottom edge.
            const QRect box(bar.x, y(bar.height), bar.width, bar.height);
            // The filling is drawn at the full height once and squeezed into each bar.
            p.drawPixmap(box, filling);
            p.setPen(m_last.colour);
            p.setBrush(Qt::NoBrush);
            // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
            // height; taking one off keeps the outline inside the bar.
            p.drawRect(box.adjusted(0, 0, -1, -1));
            // A cut bar no longer shows its length by its height, so the number is written above
            // the tallest level.
            if (bar.cut)
                p.drawText(QPoint(bar.x - 6, y(tallest + 6)), QString::asprintf("%3u", unsigned(bar.length)));
        }
        if (m_last.bars.foundInFirstRow && m_last.modeBitmap != 0) {
            // The mark covers one unit at the foot of the first bar and is drawn after the bars,
            // or the filling would hide it.
            const QRect cell(CycleLayout::kBarsLeft, y(layout.unit), layout.barWidth, layout.unit);
            p.drawPixmap(cell, scaled(m_last.modeBitmap, cell.size()));
        }
    }
}

} // namespace karvo::analysis::ui
