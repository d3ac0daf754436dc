/*
 * Runs the life of the General Statistics dialog and of the cycle graph window beside it. open()
 * takes the editing lock, builds the dialog and ties it to the Range Selector. openCycles() adds
 * the graph window and connects the two, so that a changed spin redraws the graph and the dialog
 * knows which graph is shown. closeAll() takes everything down, the graph before the dialog whose
 * spins it reads.
 */
#include "general_statistics.h"

#include "analysis/analysis_state.h"
#include "analysis_services.h"
#include "game/ui/file_context.h"
#include "general_statistics_dialog.h"
#include "number_cycle_window.h"
#include "platform/placement.h"
#include "platform/profile_settings.h"
#include "range_selector.h"

namespace karvo::analysis::ui {

GeneralStatisticsWindow::GeneralStatisticsWindow(AnalysisServices& services, RangeSelector& rangeSelector,
                                                 QObject* parent)
    : QObject(parent), m_services(services), m_rangeSelector(rangeSelector)
{}

GeneralStatisticsWindow::~GeneralStatisticsWindow()
{
    // Neither window has a parent, so both are deleted here, the graph first because it reads the
    // dialog. Deleting through a null QPointer does nothing.
    delete m_cycle.data();
    delete m_dialog.data();
}

GeneralStatisticsDialog* GeneralStatisticsWindow::dialog() const
{
    return m_dialog;
}

NumberCycleWindow* GeneralStatisticsWindow::cycleWindow() const
{
    return m_cycle;
}

void GeneralStatisticsWindow::openCycles()
{
    if (m_dialog == nullptr)
        return;
    if (m_cycle != nullptr) {
        m_cycle->focusLastButton();
        return;
    }
    auto* cycle = new NumberCycleWindow(m_services, *m_dialog, m_cycleFocus);
    cycle->setAttribute(Qt::WA_DeleteOnClose);
    m_cycle = cycle;
    GeneralStatisticsDialog* dialog = m_dialog;
    connect(dialog, &GeneralStatisticsDialog::statisticsChanged, cycle, &NumberCycleWindow::controlNotice);
    connect(cycle, &NumberCycleWindow::graphChanged, dialog, &GeneralStatisticsDialog::setGraphShown);
    connect(cycle, &NumberCycleWindow::rangeSelectorRequested, &m_rangeSelector, &RangeSelector::open);
    // WA_DeleteOnClose destroys the window only later, from the event loop. Clearing the pointer
    // at once lets a quick second openCycles() build a new window.
    connect(cycle, &NumberCycleWindow::closed, this, [this] { m_cycle = nullptr; });
    dialog->setGraphShown(cycle->graph());
    cycle->show();
    cycle->raise();
    cycle->focusLastButton();
}

void GeneralStatisticsWindow::open()
{
    if (m_dialog != nullptr) {
        platform::bringForward(*m_dialog);
        return;
    }
    if (!m_services.files.game)
        return;
    // The lock comes first: nothing may change the game while the statistics are computed.
    if (m_services.setBusy)
        m_services.setBusy(false);
    // setBusy(false) takes the lock and setBusy(true) gives it back, so a dialog that fails to
    // load must return it before leaving.
    auto* dialog = new GeneralStatisticsDialog(m_services);
    if (!dialog->loaded()) {
        delete dialog;
        if (m_services.setBusy)
            m_services.setBusy(true);
        return;
    }
    m_dialog = dialog;
    m_rangeSelector.listen(RangeSelector::RangeListener::generalStatistics, dialog,
                           [dialog](int controlId) { dialog->rangeChanged(controlId); });
    connect(dialog, &GeneralStatisticsDialog::closeAllRequested, this, &GeneralStatisticsWindow::closeAll);
    connect(dialog, &GeneralStatisticsDialog::rangeSelectorRequested, &m_rangeSelector, &RangeSelector::open);
    connect(dialog, &GeneralStatisticsDialog::cycleRequested, this, &GeneralStatisticsWindow::openCycles);
    const bool placed = platform::restorePlacement(
        *dialog, m_services.profile, platform::setting::kGeneralStatisticsPlacement, m_services.screenHeight);
    dialog->show();
    if (placed) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void GeneralStatisticsWindow::closeAll()
{
    GeneralStatisticsDialog* dialog = m_dialog;
    if (dialog == nullptr)
        return;
    dialog->closeList();
    // Closing makes the graph window signal the dialog and activate it, so the dialog must still
    // exist here.
    if (m_cycle != nullptr)
        m_cycle->close();
    m_cycle = nullptr;

    m_rangeSelector.stopListening(RangeSelector::RangeListener::generalStatistics);
    if (m_services.setBusy)
        m_services.setBusy(true);
    m_services.state.statistics.history().release();
    platform::savePlacement(*dialog, m_services.profile, platform::setting::kGeneralStatisticsPlacement,
                            m_services.screenHeight);
    // The request can come from a signal of this very dialog, so its deletion waits for the event
    // loop. With m_dialog cleared first, open() can build a new one meanwhile.
    m_dialog = nullptr;
    dialog->deleteLater();
    dialog->hide();
    if (m_services.mainWindow != nullptr)
        m_services.mainWindow->activateWindow();
}

} // namespace karvo::analysis::ui
