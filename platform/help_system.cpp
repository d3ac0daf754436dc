#include "help_system.h"

#include "help_viewer.h"
#include "message_service.h"
#include "speaker.h"

#include <QApplication>
#include <QFileInfo>
#include <QResource>

namespace karvo::platform {
namespace {

const QString initTitle = QStringLiteral("Init Help");

} // namespace

HelpSystem::HelpSystem(MessageService& messages, Speaker& speaker) : m_messages(messages), m_speaker(speaker)
{}

HelpSystem::~HelpSystem()
{
    delete m_viewer.data();
    if (!m_registeredFile.isEmpty())
        QResource::unregisterResource(m_registeredFile);
}

void HelpSystem::alarm()
{
    m_speaker.beep(tone::kError);
}

bool HelpSystem::create(const QString& windowTitle, const QString& helpFile, QWidget* frame)
{
    m_enabled = false;
    if (windowTitle.isEmpty() || QFileInfo(helpFile).fileName().isEmpty()) {
        m_messages.error(frame, initTitle, QStringLiteral("Cannot load string."));
        alarm();
        return false;
    }
    // The bundle must be there, readable as a bundle, and hold its index.
    const QString file = QFileInfo(helpFile).absoluteFilePath();
    if (m_registeredFile != file) {
        if (!QFileInfo(file).isFile() || !QResource::registerResource(file)) {
            m_messages.error(frame, initTitle, QStringLiteral("Cannot create help instance."));
            return false;
        }
        if (!m_registeredFile.isEmpty())
            QResource::unregisterResource(m_registeredFile);
        m_registeredFile = file;
    }
    if (!QFileInfo::exists(QString::fromLatin1(kRoot) + QString::fromLatin1(HelpViewer::kIndexPage))) {
        QResource::unregisterResource(m_registeredFile);
        m_registeredFile.clear();
        m_messages.error(frame, initTitle, QStringLiteral("Cannot create help instance."));
        return false;
    }
    m_windowTitle = windowTitle;
    if (frame == nullptr) {
        m_messages.error(frame, initTitle, QStringLiteral("Cannot associate help instance."));
        alarm();
        return false;
    }
    m_frame = frame;
    m_enabled = true;
    return true;
}

namespace {

// Moves the viewer under another window, keeping its place and whether it shows.
void moveViewer(HelpViewer& viewer, QWidget* parent)
{
    if (viewer.parentWidget() == parent)
        return;
    const QRect place = viewer.geometry();
    const bool shown = viewer.isVisible();
    viewer.setParent(parent, Qt::Window);
    viewer.setGeometry(place);
    if (shown)
        viewer.show();
}

// Brings the viewer back under the main window when the modal dialog it was moved under goes away, so that
// the page stays on the screen.
class ViewerReturn final : public QObject
{
  public:
    ViewerReturn(QWidget& dialog, HelpViewer& viewer, QWidget* home)
        : QObject(&dialog), m_dialog(dialog), m_viewer(&viewer), m_home(home)
    {
        setObjectName(QStringLiteral("helpViewerReturn"));
        dialog.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_dialog && event->type() == QEvent::Hide && m_viewer != nullptr &&
            m_viewer->parentWidget() == &m_dialog)
            moveViewer(*m_viewer, m_home);
        return false;
    }

  private:
    QWidget& m_dialog;
    QPointer<HelpViewer> m_viewer;
    QPointer<QWidget> m_home;
};

} // namespace

// The viewer belongs to the main window, so it never keeps the program running on its own. While a modal
// dialog is up the viewer is moved under that dialog: a window outside it could not be used.
bool HelpSystem::present(const QString& page)
{
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* parent = modal != nullptr ? modal : m_frame.data();
    if (m_viewer == nullptr)
        m_viewer = new HelpViewer(m_windowTitle, QString::fromLatin1(kRoot), parent);
    else
        moveViewer(*m_viewer, parent);
    if (modal != nullptr &&
        modal->findChild<QObject*>(QStringLiteral("helpViewerReturn"), Qt::FindDirectChildrenOnly) == nullptr)
        new ViewerReturn(*modal, *m_viewer, m_frame);
    return m_viewer->showPage(page);
}

void HelpSystem::showPanel(int panelId, QWidget* owner)
{
    if (!m_enabled)
        return;
    if (!present(HelpViewer::panelPage(panelId)))
        m_messages.error(owner, QStringLiteral("DisplayHelpPanel"),
                         QStringLiteral("Cannot display help panel."));
}

void HelpSystem::showOrComplain(const QString& page, QWidget* owner, const char* title)
{
    if (!m_enabled)
        return;
    if (present(page))
        return;
    m_messages.error(owner, QString::fromLatin1(title), QStringLiteral("Cannot create help instance."));
    alarm();
}

void HelpSystem::showIndex(QWidget* owner)
{
    showOrComplain(QString::fromLatin1(HelpViewer::kIndexPage), owner, "HelpIndex");
}

void HelpSystem::showGeneralHelp(QWidget* owner, int extendedPanel)
{
    const QString page = extendedPanel != 0 ? HelpViewer::panelPage(extendedPanel)
                                            : QString::fromLatin1(HelpViewer::kGeneralPage);
    showOrComplain(page, owner, "HelpGeneral");
}

void HelpSystem::showKeysHelp(QWidget* owner)
{
    showOrComplain(QString::fromLatin1(HelpViewer::kKeysPage), owner, "HelpKeys");
}

void HelpSystem::showUsingHelp(QWidget* owner)
{
    showOrComplain(QString::fromLatin1(HelpViewer::kUsingHelpPage), owner, "HelpUsingHelp");
}

} // namespace karvo::platform
