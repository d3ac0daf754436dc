#pragma once

#include "analysis/cycle_bars.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace karvo::analysis::ui {

// What one drawing of the cycle graph shows.
struct CyclePicture
{
    CycleBars bars;
    QColor colour;      // the grid, the bar outlines and the labels
    int modeBitmap = 0; // marks the first bar's bottom cell when the value is in the first row
};

// The client of the Number Cycle window: the bar graph on black, under the row of buttons along its top.
// The picture is asked for at every drawing, so that the bars always follow the statistics.
class CycleGraphView : public QWidget
{
    Q_OBJECT

  public:
    static constexpr int kBarFilling = 466;

    explicit CycleGraphView(std::function<CyclePicture()> picture, QWidget* parent = nullptr);

    // The picture of the last drawing.
    const CyclePicture& lastPicture() const { return m_last; }
    int paintCount() const { return m_paints; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const QPixmap& scaled(int id, QSize size);

    std::function<CyclePicture()> m_picture;
    CyclePicture m_last;
    int m_paints = 0;
    // The bitmaps drawn at the sizes the last drawing asked for.
    struct Cached
    {
        int id = 0;
        QSize size;
        qreal ratio = 0;
        QPixmap pixmap;
    };
    std::array<Cached, 2> m_cache;
};

} // namespace karvo::analysis::ui
