#pragma once

#include "analysis/combinations.h"
#include "analysis_dialog.h"

#include <array>

class QLabel;
class QRadioButton;

namespace karvo::platform {
class SpinButton;
}

namespace karvo::analysis::ui {

// Select Combinations: in how many draws of the range the two or three numbers the user picks were drawn
// together, and how many draws ago that last happened. It counts again on every change of a number, of the
// pair / triple choice and of the range. The numbers are the program's (AnalysisState::selection); the
// window always opens comparing pairs.
class SelectCombinationsDialog : public AnalysisDialog
{
    Q_OBJECT

  public:
    static constexpr int kTemplateId = 320;
    static constexpr int kHelpPanel = 2432;
    enum : int
    {
        FirstSpin = 174,
        SecondSpin = 132,
        ThirdSpin = 133,
        PairRadio = 137,
        TripleRadio = 138,
        TotalText = 195,
        LastText = 217,
        CagesText = 331,
        CloseButton = 135,
        HelpButton = 136,
    };
    static constexpr int kNumberSpinIds[3] = {FirstSpin, SecondSpin, ThirdSpin};

    // The game is the one in services.files; it must exist.
    explicit SelectCombinationsDialog(AnalysisServices& services, QWidget* owner = nullptr);

    platform::SpinButton* numberSpin(unsigned index) const { return m_spins[index]; }
    QRadioButton* pairRadio() const { return m_pair; }
    QRadioButton* tripleRadio() const { return m_triple; }
    QLabel* totalText() const { return m_total; }
    QLabel* lastText() const { return m_last; }
    // The count shown now.
    const CombinationRecord& query() const { return m_query; }

    // Counts the chosen numbers over the range and shows the figures. `notifier` is the control that
    // notified (a spin keeps what the user typed unless it had to be corrected; the Range Selector passes
    // the id of its own spin).
    void recount(int notifier);

    QString hintFor(int controlId) const override;

  private:
    void chooseGroupSize(unsigned groupSize);

    std::array<platform::SpinButton*, 3> m_spins{};
    QRadioButton* m_pair = nullptr;
    QRadioButton* m_triple = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_last = nullptr;
    CombinationRecord m_query;
    bool m_filling = false;
};

} // namespace karvo::analysis::ui
