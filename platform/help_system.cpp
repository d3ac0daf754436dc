#include "help_system.h"

#include "help_viewer.h"
#include "message_service.h"
#include "speaker.h"

#include <QApplication>
#include <QFileInfo>
#include <QResource>

namespace karvo::platform {
namespace {

// The error alarm that goes with the faults of setting help up.
constexpr int kAlarmFrequency = 1000;
constexpr int kAlarmDuration = 200;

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
    m_speaker.beep(kAlarmFrequency, kAlarmDuration);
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

// The viewer belongs to the main window, so it never keeps the program running on its own. While a modal
// dialog is up the viewer is moved under that dialog: a window outside it could not be used.
bool HelpSystem::present(const QString& page)
{
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* parent = modal != nullptr ? modal : m_frame.data();
    if (m_viewer == nullptr) {
        m_viewer = new HelpViewer(m_windowTitle, QString::fromLatin1(kRoot), parent);
    } else if (m_viewer->parentWidget() != parent) {
        const QRect place = m_viewer->geometry();
        m_viewer->setParent(parent, Qt::Window);
        m_viewer->setGeometry(place);
    }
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
