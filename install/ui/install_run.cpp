// The install itself: the folder step, the folder's icons, the player's own files, the files and their
// objects, the list of what was written, and the desktop link, in that order.

#include "install/desktop_objects.h"
#include "install/install_files.h"
#include "install/player_files.h"
#include "install/ui/installer.h"
#include "install/ui/installer_texts.h"
#include "install/ui/message_boxes.h"
#include "install/ui/template_dialog.h"

#include <QApplication>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace karvo::install {

namespace {

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

bool Installer::runInstall()
{
    m_keptFiles.clear();
    m_backups.clear();
    if (!prepareFolder())
        return false;
    setFolderIcons();
    // The player's own files in a folder that was there before: kept, or put aside when the user asked to
    // replace them. The profile is one of them: this install never wrote it.
    InstalledList installed = readInstalledList(m_destination.path);
    std::vector<std::string> playerFiles;
    if (!m_folderCreated)
        playerFiles = playerFilesAt(m_destination.path, m_setup.sourceFolder, installTable(), installed);
    const auto isPlayers = [&](std::string_view name) {
        return std::find(playerFiles.begin(), playerFiles.end(), name) != playerFiles.end();
    };
    for (const InstallEntry& entry : installTable()) {
        setStatus(qs(entry.fileName));
        if (entry.kind != ObjectKind::Folder) {
            const std::string name(entry.fileName);
            const bool players = isPlayers(name);
            if (players && !m_replacePlayerFiles) {
                m_keptFiles << qs(name);
            } else {
                if (players && !backUpPlayerFile(name))
                    return false;
                if (!copyInstallFile(m_setup.sourceFolder + name, m_destination.path + name))
                    return false;
                if (const auto bytes = readWholeFile(m_destination.path + name))
                    installed[name] = stampOf(*bytes);
            }
        }
        if (!makeEntryObject(entry))
            return false;
    }
    if (isPlayers(kProfileFile)) {
        if (!m_replacePlayerFiles)
            m_keptFiles << qs(kProfileFile);
        else if (!backUpPlayerFile(std::string(kProfileFile)))
            return false;
    }
    // Without the list a later install only takes more files for the player's: nothing to report.
    writeInstalledList(m_destination.path, installed);
    createDesktopShadow();
    return true;
}

bool Installer::backUpPlayerFile(const std::string& name)
{
    const std::string path = m_destination.path + name;
    const std::string backup = backupPathFor(path);
    // The profile goes as the install used to delete it; a game or ticket file stays in place until its
    // replacement is whole.
    const int error = name == kProfileFile ? (::rename(path.c_str(), backup.c_str()) == 0 ? 0 : errno)
                                           : copyWhole(path, backup);
    if (error != 0) {
        m_setup.boxes->show(m_progressDialog, {qs(path) + QString::fromLatin1(text::kCopyFailed).arg(error),
                                               text::kCopyFailedTitle, BoxIcon::Critical});
        return false;
    }
    m_backups << qs(backup.substr(m_destination.path.size()));
    return true;
}

QString Installer::completedText() const
{
    QString result = QString::fromLatin1(text::kDone);
    const auto addList = [&](const char* heading, const QStringList& names) {
        if (names.isEmpty())
            return;
        result += QString::fromLatin1(heading);
        for (const QString& name : names)
            result += QStringLiteral("    ") + name + QLatin1Char('\n');
    };
    addList(text::kKeptFiles, m_keptFiles);
    addList(text::kBackedUpFiles, m_backups);
    return result;
}

bool Installer::prepareFolder()
{
    m_folderCreated = false;
    if (m_uninstallChosen) {
        setStatus(text::kDeleting);
        destroyFolder(m_destination.folder, m_setup.desktopFolder);
        m_folderObject = false;
        m_programObject = false;
        m_desktopShadow.clear();
    }
    if (m_folderObject)
        return true;
    if (createFolder(m_destination.folder) != 0) {
        m_setup.boxes->show(m_progressDialog, {text::kPathError + qs(m_destination.name),
                                               text::kPathErrorTitle, BoxIcon::Critical});
        return false;
    }
    m_folderObject = true;
    m_folderCreated = true;
    m_createdFolder = m_destination.folder;
    return true;
}

void Installer::setFolderIcons()
{
    const std::pair<FolderIcon, std::string_view> icons[] = {{FolderIcon::Closed, kClosedFolderIcon},
                                                             {FolderIcon::Open, kOpenFolderIcon}};
    for (const auto& [which, fileName] : icons) {
        const std::string iconPath = m_setup.sourceFolder + std::string(fileName);
        const auto bytes = readWholeFile(iconPath);
        if (!bytes)
            continue; // an icon that cannot be read is left out without a word
        if (const int error = setFolderIcon(m_destination.folder, which, *bytes)) {
            const QString message = QString::fromLatin1(text::kPathInfo).arg(error) + qs(iconPath);
            m_setup.boxes->show(m_progressDialog, {message, text::kPathInfoTitle, BoxIcon::Information});
        } else if (which == FolderIcon::Closed && m_setup.setCustomIcon) {
            m_setup.setCustomIcon(m_destination.folder, folderIconPath(m_destination.folder));
        }
    }
}

bool Installer::copyInstallFile(const std::string& source, const std::string& target)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int error = copyWhole(source, target);
    QApplication::restoreOverrideCursor();
    if (error == 0)
        return true;
    m_setup.boxes->show(m_progressDialog, {qs(source) + QString::fromLatin1(text::kCopyFailed).arg(error),
                                           text::kCopyFailedTitle, BoxIcon::Critical});
    return false;
}

bool Installer::makeEntryObject(const InstallEntry& entry)
{
    const std::string path = m_destination.path + std::string(entry.fileName);
    // Icons are taken from the installed copies: the source medium may be gone when they are looked at.
    const std::string iconPath =
        entry.iconFile.empty() ? std::string() : m_destination.path + std::string(entry.iconFile);
    switch (entry.kind) {
    case ObjectKind::None:
    case ObjectKind::ProgramFile:
        return true;
    case ObjectKind::DataFile:
        if (m_setup.setCustomIcon)
            m_setup.setCustomIcon(path, iconPath);
        return true;
    case ObjectKind::Folder:
        if ((isFolder(path) || createFolder(path) == 0) && setDirectoryIcon(path, iconPath) == 0) {
            if (m_setup.setCustomIcon)
                m_setup.setCustomIcon(path, iconPath);
            return true;
        }
        m_setup.boxes->show(m_progressDialog,
                            {text::kObject + qs(entry.fileName), text::kObjectTitle, BoxIcon::Critical});
        return false;
    }
    return true;
}

void Installer::createDesktopShadow()
{
    if ((m_desktopShadow.empty() && m_folderCreated) || !m_programObject) {
        if (createShadow(m_setup.desktopFolder, m_destination.name, m_destination.folder) != 0) {
            m_setup.boxes->show(m_progressDialog,
                                {text::kShadowFailed, text::kShadowTitle, BoxIcon::Warning});
            return;
        }
        m_desktopShadow = findShadow(m_setup.desktopFolder, m_destination.folder);
    } else if (m_desktopShadow.empty()) {
        m_setup.boxes->show(m_progressDialog,
                            {text::kShadowMissing, text::kShadowTitle, BoxIcon::Information});
    }
}

} // namespace karvo::install
