#pragma once

#include <QRectF>

class QPainter;
class QWidget;

namespace karvo::platform {

// A chart widget drawn into an area of a page: laid out `width` pixels wide (so that its labels keep their
// size beside what it draws) and as tall as the area's shape asks, but at most `tallest` times its width,
// then scaled to the area's width from its top left.
void paintWidgetChart(QWidget& chart, QPainter& painter, const QRectF& area, int width, qreal tallest);

} // namespace karvo::platform
