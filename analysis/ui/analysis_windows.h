#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace karvo::analysis::ui {

struct AnalysisServices;
class AnalysisDialog;
class CalculateCombinationsDialog;
class EvidenceDialog;
class RangeSelector;
class SelectCombinationsDialog;
class TotalOddEvenDialog;

// The Total/Odd/Even, combination and Evidence windows of the program: each exists at most once (asking for it again
// brings it forward), holds the GameBox editing lock while it is open, follows the range as the Range
// Selector tells it, and opens the selector from its button.
class AnalysisWindows : public QObject
{
    Q_OBJECT

  public:
    // The GameBox's window slots, where Select Combinations is kept while it is open (its command is then
    // disabled in the GameBox).
    struct Slots
    {
        std::function<void(int tag, QWidget* window)> enter;
        std::function<void(QWidget* window)> leave;
    };
    static constexpr int kSelectCombinationsTag = 3432;

    AnalysisWindows(AnalysisServices& services, RangeSelector& rangeSelector, Slots windowSlots,
                    QObject* parent = nullptr);
    ~AnalysisWindows() override;

    void openTotalOddEven();
    void openSelectCombinations();
    void openCalculateCombinations();
    void openEvidence();

    // The open windows, or null.
    TotalOddEvenDialog* totalOddEven() const;
    SelectCombinationsDialog* selectCombinations() const;
    CalculateCombinationsDialog* calculateCombinations() const;
    EvidenceDialog* evidence() const;

    // The program ends: every open window closes (a running search is let finish first).
    void closeAll();

  private:
    // Shows a made window, or brings the open one forward; false when there is none to show.
    bool bringForward(AnalysisDialog* window) const;
    // A made window is kept in `kept` until it closes, takes the lock and is shown.
    void opened(AnalysisDialog* window, QPointer<AnalysisDialog>& kept);

    AnalysisServices& m_services;
    RangeSelector& m_rangeSelector;
    Slots m_slots;
    QPointer<AnalysisDialog> m_totalOddEven;
    QPointer<AnalysisDialog> m_select;
    QPointer<AnalysisDialog> m_calculate;
    QPointer<AnalysisDialog> m_evidence;
};

} // namespace karvo::analysis::ui
