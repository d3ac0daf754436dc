#include "install/ui/custom_icon.h"

#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace karvo::install {

void setGioCustomIcon(const std::string& path, const std::string& iconPath)
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        return;
    QProcess process;
    process.start(gio, {QStringLiteral("set"), QString::fromStdString(path),
                        QStringLiteral("metadata::custom-icon"),
                        QUrl::fromLocalFile(QString::fromStdString(iconPath)).toString()});
    if (process.waitForStarted(2000))
        process.waitForFinished(2000);
}

} // namespace karvo::install
