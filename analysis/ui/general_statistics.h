#pragma once

#include <QObject>
#include <QPointer>

namespace karvo::analysis::ui {

struct AnalysisServices;
class GeneralStatisticsDialog;
class NumberCycleWindow;
class RangeSelector;

// The one General Statistics window of the program with its list: opened from the GameBox, it holds the
// GameBox editing lock while open, follows the Range Selector, and closes with everything it opened.
class GeneralStatisticsWindow : public QObject
{
    Q_OBJECT

  public:
    GeneralStatisticsWindow(AnalysisServices& services, RangeSelector& rangeSelector,
                            QObject* parent = nullptr);
    ~GeneralStatisticsWindow() override;

    // Shows the window, or brings it forward when it is open.
    void open();
    // Closes the list, the graphs and the window, and gives the editing lock back.
    void closeAll();

    GeneralStatisticsDialog* dialog() const;
    // The Number Cycle window opened from General Statistics, or null.
    NumberCycleWindow* cycleWindow() const;
    // Opens the Number Cycle window, or gives the focus to the open one.
    void openCycles();

  private:
    AnalysisServices& m_services;
    RangeSelector& m_rangeSelector;
    QPointer<GeneralStatisticsDialog> m_dialog;
    QPointer<NumberCycleWindow> m_cycle;
    int m_cycleFocus = 0; // the cycle button that had the focus last, kept while the program runs
};

} // namespace karvo::analysis::ui
