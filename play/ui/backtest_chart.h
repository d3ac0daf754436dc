#pragma once

#include "play/backtest_walk.h"

#include <QWidget>
#include <optional>

namespace karvo::play::ui {

// The strategy's cumulative hits over the draws against the random portfolios' 95 % band, drawn as hits
// above the random portfolios' mean so that the difference shows; a line marks where the held-out draws
// begin.
class BacktestChart : public QWidget
{
    Q_OBJECT

  public:
    explicit BacktestChart(QWidget* parent = nullptr);

    void show(const StrategyRun& run);
    void clear();
    const std::optional<StrategyRun>& run() const { return m_run; }

    QSize sizeHint() const override { return {560, 220}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<StrategyRun> m_run;
};

} // namespace karvo::play::ui
