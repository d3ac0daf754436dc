#pragma once

#include "analysis/evidence.h"

#include <QWidget>

namespace karvo::analysis::ui {

// Each number's count in the range as a bar, with the count a fair draw expects drawn across and the band
// that holds a fair draw's count for 95 % of numbers shaded: a bar inside the band is what chance gives.
class EvidenceChart : public QWidget
{
    Q_OBJECT

  public:
    explicit EvidenceChart(QWidget* parent = nullptr);

    // The set to draw (copied); an untested set draws an empty chart with a word why.
    void show(const SetEvidence& set);
    const SetEvidence& shown() const { return m_set; }
    // How many bars stand outside the band (above it, below it).
    int barsAbove() const;
    int barsBelow() const;

    QSize sizeHint() const override { return {860, 220}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    SetEvidence m_set;
};

} // namespace karvo::analysis::ui
