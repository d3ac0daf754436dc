// The install itself: the folder step, the folder's icons, the profile, the files and their objects, and
// the desktop link, in that order.

#include "install/desktop_objects.h"
#include "install/install_files.h"
#include "install/ui/installer.h"
#include "install/ui/installer_texts.h"
#include "install/ui/message_boxes.h"
#include "install/ui/template_dialog.h"

#include <QApplication>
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
    if (!prepareFolder())
        return false;
    setFolderIcons();
    if (!m_folderCreated) {
        // A folder that was there before may hold the game program's profile from an earlier install.
        ::unlink((m_destination.path + std::string(kProfileFile)).c_str());
    }
    for (const InstallEntry& entry : installTable()) {
        setStatus(qs(entry.fileName));
        if (entry.kind != ObjectKind::Folder) {
            const std::string name(entry.fileName);
            if (!copyInstallFile(m_setup.sourceFolder + name, m_destination.path + name))
                return false;
        }
        if (!makeEntryObject(entry))
            return false;
    }
    createDesktopShadow();
    return true;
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
