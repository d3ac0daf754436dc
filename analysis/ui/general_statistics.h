#pragma once

#include <QObject>
#include <QPointer>

namespace karvo::analysis::ui {

struct AnalysisServices;
class GeneralStatisticsDialog;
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

  private:
    AnalysisServices& m_services;
    RangeSelector& m_rangeSelector;
    QPointer<GeneralStatisticsDialog> m_dialog;
};

} // namespace karvo::analysis::ui
