// install: copies the game program, its companion files and the sample games from the folder it runs from
// into a folder the user chooses, and puts a link to that folder on the desktop.

#include "install/install_paths.h"
#include "install/ui/custom_icon.h"
#include "install/ui/install_frame.h"
#include "install/ui/installer.h"
#include "install/ui/message_boxes.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <cstdio>

namespace {

// The user's desktop folder: XDG_DESKTOP_DIR when the session sets it, else what the user-dirs file says.
QString desktopFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("XDG_DESKTOP_DIR");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(fromEnvironment);
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/install/install.svg")));

    using namespace karvo::install;
    InstallFrame frame;
    QtMessageBoxes boxes;
    InstallerSetup setup;
    setup.sourceFolder = sourceFolderOf(QCoreApplication::applicationFilePath().toStdString());
    setup.homeFolder = QDir::homePath().toStdString();
    setup.desktopFolder = desktopFolder().toStdString();
    setup.boxes = &boxes;
    setup.frame = &frame;
    setup.setCustomIcon = setGioCustomIcon;
    setup.dialogActions = {frame.closeAction()}; // F3 closes the installer from either dialog

    Installer installer(setup);
    QObject::connect(&installer, &Installer::ended, &app, &QApplication::quit, Qt::QueuedConnection);
    QObject::connect(&frame, &InstallFrame::pathChosen, &installer, &Installer::showSetup);
    QObject::connect(&frame, &InstallFrame::closeChosen, &app, &QApplication::quit);
    installer.showSetup();
    return app.exec();
}
