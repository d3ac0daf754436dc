#include "evidence_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace karvo::analysis::ui {

EvidenceChart::EvidenceChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("evidenceChart"));
    setMinimumSize(400, 160);
    setAccessibleName(QStringLiteral("Counts against the expected count and its 95 % band"));
}

void EvidenceChart::show(const SetEvidence& set)
{
    m_set = set;
    setAccessibleDescription(QStringLiteral("%1 numbers above the band, %2 below it")
                                 .arg(barsAbove())
                                 .arg(barsBelow()));
    update();
}

int EvidenceChart::barsAbove() const
{
    return static_cast<int>(std::count_if(m_set.perNumber.begin(), m_set.perNumber.end(),
                                          [this](const NumberEvidence& n) { return n.count > m_set.bandHigh; }));
}

int EvidenceChart::barsBelow() const
{
    return static_cast<int>(std::count_if(m_set.perNumber.begin(), m_set.perNumber.end(),
                                          [this](const NumberEvidence& n) { return n.count < m_set.bandLow; }));
}

void EvidenceChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect(), palette().base());
    const QFontMetrics metrics(font());
    if (m_set.perNumber.empty()) {
        p.setPen(palette().text().color());
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Nothing to draw: the range is too short, or the set draws all its numbers."));
        return;
    }
    const auto& rows = m_set.perNumber;
    const std::uint32_t highest =
        std::max<std::uint32_t>({m_set.bandHigh, std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                                                      return a.count < b.count;
                                                  })->count,
                                 1u});
    const double top = highest * 1.12;
    const int left = metrics.horizontalAdvance(QString::number(highest)) + 12;
    const int bottom = metrics.height() + 6;
    const QRect plot(left, metrics.height() + 4, width() - left - 8, height() - bottom - metrics.height() - 8);
    if (plot.width() < 10 || plot.height() < 10)
        return;
    auto yOf = [&](double value) { return plot.bottom() - static_cast<int>(std::lround(value / top * plot.height())); };

    // The band, then the expected count across it.
    const QRect band(plot.left(), yOf(m_set.bandHigh), plot.width(), yOf(m_set.bandLow) - yOf(m_set.bandHigh));
    p.fillRect(band, QColor(0x9f, 0xc5, 0xe8, 110));
    const double expected = rows.front().expected;
    // The bars.
    const double step = static_cast<double>(plot.width()) / static_cast<double>(rows.size());
    const int barWidth = std::max(1, static_cast<int>(step * 0.7));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int x = plot.left() + static_cast<int>(step * static_cast<double>(i) + (step - barWidth) / 2);
        const int y = yOf(rows[i].count);
        const bool outside = rows[i].count > m_set.bandHigh || rows[i].count < m_set.bandLow;
        p.fillRect(QRect(x, y, barWidth, plot.bottom() - y + 1), outside ? QColor(0xd9, 0x6c, 0x1e) : QColor(0x2f, 0x5f, 0x9e));
    }
    QPen expectedPen(QColor(0x23, 0x4a, 0x7d), 2, Qt::DashLine);
    p.setPen(expectedPen);
    p.drawLine(plot.left(), yOf(expected), plot.right(), yOf(expected));

    // Axes and labels: the numbers below (as many as fit), the counts of the band and the expectation left.
    p.setPen(palette().text().color());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("00")) + 6;
    const std::size_t every = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(labelWidth / std::max(step, 1.0))));
    for (std::size_t i = 0; i < rows.size(); i += every) {
        const int x = plot.left() + static_cast<int>(step * (static_cast<double>(i) + 0.5));
        const QString label = QString::number(rows[i].number);
        p.drawText(x - metrics.horizontalAdvance(label) / 2, plot.bottom() + metrics.ascent() + 3, label);
    }
    for (const std::uint32_t value : {m_set.bandLow, m_set.bandHigh}) {
        const QString label = QString::number(value);
        p.drawText(plot.left() - metrics.horizontalAdvance(label) - 4, yOf(value) + metrics.ascent() / 2, label);
    }
    const QString legend = QStringLiteral("Shaded: a fair draw's count for 95 % of numbers. Dashed: the expected %1. "
                                          "Orange: outside the band.")
                               .arg(expected, 0, 'f', 1);
    p.drawText(QRect(plot.left(), 0, plot.width(), metrics.height() + 2), Qt::AlignLeft | Qt::AlignVCenter, legend);
}

} // namespace karvo::analysis::ui
