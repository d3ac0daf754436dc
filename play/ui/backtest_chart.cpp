#include "backtest_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace karvo::play::ui {

BacktestChart::BacktestChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("backtestChart"));
    setMinimumSize(320, 160);
    setAccessibleName(QStringLiteral("Cumulative hits against the random band"));
}

void BacktestChart::show(const StrategyRun& run)
{
    m_run = run;
    update();
}

void BacktestChart::clear()
{
    m_run.reset();
    update();
}

void BacktestChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().text().color());
    const QFontMetrics metrics(font());
    if (!m_run || m_run->curve.empty()) {
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Run the backtest to see its chart."));
        return;
    }
    const std::vector<CurvePoint>& curve = m_run->curve;
    double low = 0;
    double high = 0;
    for (const CurvePoint& p : curve) {
        low = std::min({low, p.randomLow - p.randomMean, static_cast<double>(p.hits) - p.randomMean});
        high = std::max({high, p.randomHigh - p.randomMean, static_cast<double>(p.hits) - p.randomMean});
    }
    if (high - low < 1)
        high = low + 1;
    const int left = metrics.horizontalAdvance(QStringLiteral("-00000")) + 8;
    const int top = metrics.height() + 6;
    const QRect plot = rect().adjusted(left, top, -10, -metrics.height() - 8);
    const double firstDraw = m_run->whole.firstDraw;
    const double drawSpan = std::max(1.0, static_cast<double>(m_run->whole.lastDraw) - firstDraw);
    auto x = [&](double draw) { return plot.left() + (draw - firstDraw) / drawSpan * plot.width(); };
    auto y = [&](double value) { return plot.bottom() - (value - low) / (high - low) * plot.height(); };

    // The band, the zero line (the random mean), the strategy.
    QPainterPath band;
    band.moveTo(x(firstDraw), y(0));
    for (const CurvePoint& p : curve)
        band.lineTo(x(p.draw), y(p.randomHigh - p.randomMean));
    for (auto p = curve.rbegin(); p != curve.rend(); ++p)
        band.lineTo(x(p->draw), y(p->randomLow - p->randomMean));
    band.closeSubpath();
    QColor bandColor = palette().highlight().color();
    bandColor.setAlpha(60);
    painter.fillPath(band, bandColor);
    painter.setPen(QPen(palette().mid().color(), 1, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), y(0)), QPointF(plot.right(), y(0)));
    if (m_run->tail.draws != 0) {
        const double at = x(m_run->tail.firstDraw);
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        painter.setPen(palette().text().color());
        painter.drawText(QPointF(at + 4, plot.top() + metrics.ascent()), QStringLiteral("held out"));
    }
    QPainterPath line;
    line.moveTo(x(firstDraw), y(0));
    for (const CurvePoint& p : curve)
        line.lineTo(x(p.draw), y(static_cast<double>(p.hits) - p.randomMean));
    painter.setPen(QPen(palette().text().color(), 2));
    painter.drawPath(line);

    // Axes and their words.
    painter.setPen(palette().text().color());
    painter.drawRect(plot);
    painter.drawText(QRect(0, 0, width(), top), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Hits above the random portfolios' mean (shaded: 95 % of them)"));
    painter.drawText(QRect(0, plot.top() - metrics.height() / 2, left - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(high, 'f', 0));
    painter.drawText(QRect(0, plot.bottom() - metrics.height() / 2, left - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(low, 'f', 0));
    const int below = plot.bottom() + 4;
    painter.drawText(QRect(plot.left(), below, plot.width(), metrics.height()), Qt::AlignLeft,
                     QStringLiteral("draw %1").arg(m_run->whole.firstDraw));
    painter.drawText(QRect(plot.left(), below, plot.width(), metrics.height()), Qt::AlignRight,
                     QStringLiteral("draw %1").arg(m_run->whole.lastDraw));
}

} // namespace karvo::play::ui
