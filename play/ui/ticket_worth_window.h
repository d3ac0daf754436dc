#pragma once

#include "play/prize_payer.h"
#include "play/ticket_worth.h"

#include <QDialog>
#include <QWidget>
#include <memory>

class QPlainTextEdit;
class QPushButton;

namespace karvo::play::ui {

struct PlayServices;

// The small chart of the Ticket Set Worth window: one bar per tier, its length the chance that the set wins
// the tier in a draw on a scale of powers of ten.
class TierChanceChart : public QWidget
{
  public:
    explicit TierChanceChart(QWidget* parent);
    void setTiers(std::vector<std::pair<QString, double>> tiers);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<std::pair<QString, double>> m_tiers;
};

// What the open ticket set is worth in one draw: the figures of `karvo worth` (the chance of any prize and
// of each tier, the best match, the cost and the expected return, the wheel's guarantee), the chart of
// the tiers' chances, and the figures exported as text.
class TicketWorthWindow : public QDialog
{
    Q_OBJECT

  public:
    static constexpr int kHelpPanel = 3284;

    TicketWorthWindow(PlayServices& app, QWidget* parent);

    // Counts the set's worth again (exact or sampled, under the wait pointer); false after saying why.
    bool refresh();
    bool exportText();

    QPlainTextEdit* figures() const { return m_text; }
    TierChanceChart* chart() const { return m_chart; }
    QPushButton* exportButton() const { return m_export; }
    const std::string& text() const { return m_report; }

  private:
    PlayServices& m_app;
    QPlainTextEdit* m_text = nullptr;
    TierChanceChart* m_chart = nullptr;
    QPushButton* m_export = nullptr;
    std::string m_report;
};

} // namespace karvo::play::ui
