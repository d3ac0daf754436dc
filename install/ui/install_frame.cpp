#include "install/ui/install_frame.h"

#include "install/ui/installer_texts.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>

namespace karvo::install {

InstallFrame::InstallFrame()
{
    setWindowTitle(text::kFrameTitle);
    QMenu* files = menuBar()->addMenu(QStringLiteral("&Files"));
    files->setProperty("controlId", 302);
    m_pathAction = files->addAction(QStringLiteral("&Path"));
    m_pathAction->setProperty("controlId", 304);
    m_closeAction = files->addAction(QStringLiteral("&Close"));
    m_closeAction->setProperty("controlId", 306);
    m_closeAction->setShortcut(Qt::Key_F3);
    connect(m_pathAction, &QAction::triggered, this, &InstallFrame::pathChosen);
    connect(m_closeAction, &QAction::triggered, this, &InstallFrame::closeChosen);
}

void InstallFrame::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closeChosen();
}

} // namespace karvo::install
