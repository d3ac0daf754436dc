/*
 * Draws a chart widget onto a painter by laying it out at a fixed pixel width and scaling the
 * result to the target area.
 */
#include "widget_chart.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace karvo::platform {

void paintWidgetChart(QWidget& chart, QPainter& painter, const QRectF& area, int width, qreal tallest)
{
    if (area.width() <= 0 || area.height() <= 0 || width <= 0)
        return;
    // For an area of 500 x 250 and a width of 400, the chart is 400 x 200 pixels, unless tallest
    // cuts it, and is drawn at a scale of 1.25.
    const qreal height = std::min(width * area.height() / area.width(), width * tallest);
    chart.resize(width, std::max(1, static_cast<int>(height)));
    painter.save();
    painter.translate(area.topLeft());
    const qreal scale = area.width() / width;
    painter.scale(scale, scale);
    chart.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    painter.restore();
}

} // namespace karvo::platform
