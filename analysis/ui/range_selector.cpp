#include "range_selector.h"

#include "analysis_services.h"
#include "game/ui/file_context.h"
#include "platform/placement.h"
#include "platform/profile_settings.h"
#include "range_selector_dialog.h"

namespace karvo::analysis::ui {

namespace {
constexpr int kDefaultCorner = 8; // the gap between the first place and the screen's corner
}

RangeSelector::RangeSelector(AnalysisServices& services, QObject* parent)
    : QObject(parent), m_services(services)
{}

RangeSelector::~RangeSelector()
{
    delete m_dialog.data();
}

RangeSelectorDialog* RangeSelector::dialog() const
{
    return m_dialog;
}

void RangeSelector::open()
{
    if (m_dialog != nullptr) {
        platform::bringForward(*m_dialog);
        return;
    }
    if (!m_services.files.game)
        return;
    // A window of its own on the desktop, owned by no other window.
    auto* dialog = new RangeSelectorDialog(m_services);
    if (!dialog->loaded()) {
        delete dialog;
        return;
    }
    m_dialog = dialog;
    connect(dialog, &RangeSelectorDialog::rangeChanged, this, &RangeSelector::tellListeners);
    connect(dialog, &RangeSelectorDialog::hideRequested, this, &RangeSelector::hide);
    connect(dialog, &RangeSelectorDialog::closeRequested, this, &RangeSelector::closeRequested);
    const bool placed = platform::restorePlacement(
        *dialog, m_services.profile, platform::setting::kRangeSelectorPlacement, m_services.screenHeight);
    if (!placed) {
        // First time: the screen's top-left corner, clear of the GameBox below and the Information Block at
        // the top right (a window manager would centre it, under the block).
        dialog->adjustSize();
        platform::applyPlacement(*dialog,
                                 platform::topLeftPlacement(kDefaultCorner, kDefaultCorner, dialog->size(),
                                                            m_services.screenHeight),
                                 m_services.screenHeight);
    }
    dialog->show();
    if (placed) {
        dialog->raise();
        dialog->activateWindow();
    }
    dialog->clearMoved();
}

void RangeSelector::hide()
{
    if (m_dialog == nullptr)
        return;
    m_dialog->hide();
    QWidget* next = m_listeners[static_cast<std::size_t>(RangeListener::generalStatistics)].window;
    if (next == nullptr)
        next = m_services.mainWindow;
    if (next != nullptr) {
        next->activateWindow();
        next->setFocus(Qt::OtherFocusReason);
    }
}

void RangeSelector::closeRequested()
{
    savePlacementIfMoved();
    if (m_dialog != nullptr)
        m_dialog->hide();
}

void RangeSelector::savePlacementIfMoved()
{
    if (m_dialog == nullptr || !m_dialog->moved())
        return;
    platform::savePlacement(*m_dialog, m_services.profile, platform::setting::kRangeSelectorPlacement,
                            m_services.screenHeight);
    m_dialog->clearMoved();
}

void RangeSelector::destroy()
{
    if (m_dialog == nullptr)
        return;
    savePlacementIfMoved();
    delete m_dialog.data();
}

void RangeSelector::rangeReset()
{
    if (m_dialog != nullptr)
        m_dialog->fill();
}

void RangeSelector::listen(RangeListener who, QWidget* window, Notice notice)
{
    m_listeners[static_cast<std::size_t>(who)] = Listener{window, std::move(notice)};
}

void RangeSelector::stopListening(RangeListener who)
{
    m_listeners[static_cast<std::size_t>(who)] = Listener{};
}

void RangeSelector::tellListeners(int controlId)
{
    // A window told may stop listening meanwhile: each is taken as it stands when its turn comes.
    for (std::size_t i = 0; i < m_listeners.size(); ++i) {
        const Listener listener = m_listeners[i];
        if (listener.window != nullptr && listener.notice)
            listener.notice(controlId);
    }
}

} // namespace karvo::analysis::ui
