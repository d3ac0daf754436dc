#include "general_statistics.h"

#include "analysis/analysis_state.h"
#include "analysis_services.h"
#include "game/ui/file_context.h"
#include "general_statistics_dialog.h"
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
    delete m_dialog.data();
}

GeneralStatisticsDialog* GeneralStatisticsWindow::dialog() const
{
    return m_dialog;
}

void GeneralStatisticsWindow::open()
{
    if (m_dialog != nullptr) {
        if (m_dialog->isMinimized())
            m_dialog->showNormal();
        m_dialog->show();
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    if (!m_services.files.game)
        return;
    // The lock comes first: nothing may change the game while the statistics are computed.
    if (m_services.setBusy)
        m_services.setBusy(false);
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
    m_rangeSelector.stopListening(RangeSelector::RangeListener::generalStatistics);
    if (m_services.setBusy)
        m_services.setBusy(true);
    m_services.state.statistics.history().release();
    platform::savePlacement(*dialog, m_services.profile, platform::setting::kGeneralStatisticsPlacement,
                            m_services.screenHeight);
    m_dialog = nullptr;
    dialog->deleteLater();
    dialog->hide();
    if (m_services.mainWindow != nullptr)
        m_services.mainWindow->activateWindow();
}

} // namespace karvo::analysis::ui
