#include "install/desktop_objects.h"

#include "install/install_files.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace karvo::install {

namespace fs = std::filesystem;

namespace {

constexpr const char* kClosedIconFile = ".folder-icon.ico";
constexpr const char* kOpenIconFile = ".folder-icon-open.ico";

bool pointsAt(const fs::path& link, const std::string& folder)
{
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(link, error)))
        return false;
    fs::path target = fs::read_symlink(link, error);
    if (error)
        return false;
    if (target.is_relative())
        target = link.parent_path() / target;
    std::string text = target.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text == folder;
}

} // namespace

int createFolder(const std::string& folder)
{
    // The folders above it too: a destination typed into a folder that does not exist yet is made whole.
    std::error_code error;
    if (!fs::create_directories(folder, error) && !error)
        return EEXIST;
    return error.value();
}

int setDirectoryIcon(const std::string& folder, const std::string& iconPath)
{
    const std::string text = "[Desktop Entry]\nIcon=" + iconPath + "\n";
    return writeWhole(folder + "/.directory", std::vector<char>(text.begin(), text.end()));
}

std::string folderIconPath(const std::string& folder)
{
    return folder + "/" + kClosedIconFile;
}

int setFolderIcon(const std::string& folder, FolderIcon which, const std::vector<char>& iconBytes)
{
    const std::string iconPath =
        folder + "/" + (which == FolderIcon::Closed ? kClosedIconFile : kOpenIconFile);
    if (const int error = writeWhole(iconPath, iconBytes))
        return error;
    return which == FolderIcon::Closed ? setDirectoryIcon(folder, iconPath) : 0;
}

std::string findShadow(const std::string& desktopFolder, const std::string& folder)
{
    std::error_code error;
    for (fs::directory_iterator it(desktopFolder, error), end; !error && it != end; it.increment(error)) {
        if (pointsAt(it->path(), folder))
            return it->path().string();
    }
    return {};
}

int createShadow(const std::string& desktopFolder, const std::string& name, const std::string& folder)
{
    std::error_code error;
    fs::create_directories(desktopFolder, error);
    if (error)
        return error.value();
    const fs::path link = fs::path(desktopFolder) / name;
    if (pointsAt(link, folder))
        return 0;
    fs::create_directory_symlink(folder, link, error);
    return error.value();
}

int destroyFolder(const std::string& folder, const std::string& desktopFolder)
{
    for (std::string link = findShadow(desktopFolder, folder); !link.empty();
         link = findShadow(desktopFolder, folder)) {
        std::error_code error;
        if (!fs::remove(link, error))
            break;
    }
    return removeTree(folder);
}

} // namespace karvo::install
