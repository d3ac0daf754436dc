/*
 * Sends a list and its chart to paper or to an on-screen preview through Qt's dialogs. Both ways
 * set up a high-resolution printer named after the list's title and have paintList draw on it,
 * directly after the printer dialog is accepted, or on request from the preview. The preview also
 * takes its page count and orientation from the profile and writes both back once it closes.
 */
#include "print_service.h"

#include "profile_settings.h"
#include "profile_store.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace karvo::platform {
namespace {

constexpr std::uint32_t kAllPages = 0;

QPrintPreviewWidget::ViewMode viewModeFor(std::uint32_t pagesShown)
{
    // Any other stored number, say 7, falls to the single page, so an odd profile value still
    // gives a valid view.
    switch (pagesShown) {
    case 2:
        return QPrintPreviewWidget::FacingPagesView;
    case kAllPages:
        return QPrintPreviewWidget::AllPagesView;
    default:
        return QPrintPreviewWidget::SinglePageView;
    }
}

std::uint32_t pagesShownBy(QPrintPreviewWidget::ViewMode mode)
{
    switch (mode) {
    case QPrintPreviewWidget::FacingPagesView:
        return 2;
    case QPrintPreviewWidget::AllPagesView:
        return kAllPages;
    default:
        return 1;
    }
}

} // namespace

bool QtPrintService::print(QWidget* owner, const PrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(job.list.title));
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("Print %1").arg(QString::fromStdString(job.list.title)));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    paintList(printer, job.list, job.chart);
    return true;
}

void QtPrintService::preview(QWidget* owner, const PrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(job.list.title));
    const auto across = m_profile.read(setting::kPreviewOrientation);
    printer.setPageOrientation(across.value_or(0) == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("Print Preview: %1").arg(QString::fromStdString(job.list.title)));
    // The dialog may ask for the pages more than once, so painting is a callback. Holding job by
    // reference works because exec() returns before job goes away.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&job](QPrinter* device) { paintList(*device, job.list, job.chart); });
    auto* view = dialog.findChild<QPrintPreviewWidget*>();
    if (view != nullptr)
        view->setViewMode(viewModeFor(m_profile.read(setting::kPreviewPages).value_or(1)));
    dialog.exec();
    // The dialog still exists here, so its view can tell the final state.
    if (view != nullptr) {
        m_profile.write(setting::kPreviewPages, pagesShownBy(view->viewMode()));
        m_profile.write(setting::kPreviewOrientation,
                        std::uint32_t{view->orientation() == QPageLayout::Landscape ? 1u : 0u});
    }
}

} // namespace karvo::platform
