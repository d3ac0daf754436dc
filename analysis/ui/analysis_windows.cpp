#include "analysis_windows.h"

#include "analysis_services.h"
#include "calculate_combinations_dialog.h"
#include "evidence_dialog.h"
#include "game/ui/file_context.h"
#include "range_selector.h"
#include "select_combinations_dialog.h"
#include "total_odd_even_dialog.h"

namespace karvo::analysis::ui {

AnalysisWindows::AnalysisWindows(AnalysisServices& services, RangeSelector& rangeSelector, Slots windowSlots,
                                 QObject* parent)
    : QObject(parent), m_services(services), m_rangeSelector(rangeSelector), m_slots(std::move(windowSlots))
{}

AnalysisWindows::~AnalysisWindows()
{
    delete m_totalOddEven.data();
    delete m_select.data();
    delete m_calculate.data();
    delete m_evidence.data();
}

TotalOddEvenDialog* AnalysisWindows::totalOddEven() const
{
    return static_cast<TotalOddEvenDialog*>(m_totalOddEven.data());
}

SelectCombinationsDialog* AnalysisWindows::selectCombinations() const
{
    return static_cast<SelectCombinationsDialog*>(m_select.data());
}

CalculateCombinationsDialog* AnalysisWindows::calculateCombinations() const
{
    return static_cast<CalculateCombinationsDialog*>(m_calculate.data());
}

EvidenceDialog* AnalysisWindows::evidence() const
{
    return static_cast<EvidenceDialog*>(m_evidence.data());
}

bool AnalysisWindows::bringForward(AnalysisDialog* window) const
{
    if (window == nullptr)
        return false;
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

void AnalysisWindows::opened(AnalysisDialog* window, QPointer<AnalysisDialog>& kept)
{
    kept = window;
    connect(window, &AnalysisDialog::rangeSelectorRequested, &m_rangeSelector, &RangeSelector::open);
    if (m_services.setBusy)
        m_services.setBusy(false);
    // A closing window is gone for the program at once, before it is destroyed: asking again makes a new one.
    connect(window, &AnalysisDialog::closing, this, [this, &kept] {
        kept = nullptr;
        if (m_services.setBusy)
            m_services.setBusy(true);
    });
    window->showPlaced();
}

void AnalysisWindows::openTotalOddEven()
{
    if (bringForward(m_totalOddEven) || !m_services.files.game)
        return;
    // A window of its own on the desktop, owned by no other window.
    auto* window = new TotalOddEvenDialog(m_services, nullptr);
    if (!window->loaded()) {
        delete window;
        return;
    }
    m_rangeSelector.listen(RangeSelector::RangeListener::totalOddEven, window,
                           [window](int) { window->showRangeFigures(); });
    opened(window, m_totalOddEven);
}

void AnalysisWindows::openSelectCombinations()
{
    if (bringForward(m_select) || !m_services.files.game)
        return;
    auto* window = new SelectCombinationsDialog(m_services, nullptr);
    if (!window->loaded()) {
        delete window;
        return;
    }
    m_rangeSelector.listen(RangeSelector::RangeListener::selectCombinations, window,
                           [window](int controlId) { window->recount(controlId); });
    if (m_slots.enter)
        m_slots.enter(kSelectCombinationsTag, window);
    // The window leaves its slot before it gives the lock back, so that its command is enabled again.
    connect(window, &AnalysisDialog::closing, this, [this, window] {
        if (m_slots.leave)
            m_slots.leave(window);
    });
    opened(window, m_select);
}

void AnalysisWindows::openCalculateCombinations()
{
    if (bringForward(m_calculate) || !m_services.files.game)
        return;
    auto* window = new CalculateCombinationsDialog(m_services, nullptr);
    if (!window->loaded()) {
        delete window;
        return;
    }
    m_rangeSelector.listen(RangeSelector::RangeListener::calculateCombinations, window,
                           [window](int) { window->invalidate(); });
    opened(window, m_calculate);
}

void AnalysisWindows::openEvidence()
{
    if (bringForward(m_evidence) || !m_services.files.game)
        return;
    auto* window = new EvidenceDialog(m_services, nullptr);
    if (!window->loaded()) {
        delete window;
        return;
    }
    m_rangeSelector.listen(RangeSelector::RangeListener::evidence, window, [window](int) { window->recompute(); });
    opened(window, m_evidence);
}

void AnalysisWindows::closeAll()
{
    if (auto* window = calculateCombinations())
        window->waitForSearch();
    for (AnalysisDialog* window : {m_totalOddEven.data(), m_calculate.data(), m_select.data(), m_evidence.data()}) {
        if (window != nullptr) {
            window->close();
            delete window; // closed at once, before the game goes
        }
    }
}

} // namespace karvo::analysis::ui
