#pragma once

#include <string>
#include <vector>

namespace karvo::install {

// How the installer's folder object, its icons and its desktop shadow stand on a freedesktop system:
// the folder object is the destination directory; its icons are kept in hidden files inside it and named
// by a ".directory" file; the shadow is a symbolic link to the folder in the desktop folder.
// Each operation returns 0 or the system's error number.

enum class FolderIcon
{
    Closed, // the folder's own icon
    Open,   // the icon of the open folder, for file managers that show one
};

// Makes the folder, and the folders above it that do not exist yet; EEXIST when it exists already.
int createFolder(const std::string& folder);

// Keeps `iconBytes` in the folder as its closed or open icon; the closed one is also named in the folder's
// ".directory" file.
int setFolderIcon(const std::string& folder, FolderIcon which, const std::vector<char>& iconBytes);

// Where setFolderIcon keeps the folder's closed icon.
std::string folderIconPath(const std::string& folder);

// Names `iconPath` as the folder's icon in its ".directory" file.
int setDirectoryIcon(const std::string& folder, const std::string& iconPath);

// The link in `desktopFolder` that points at `folder`, or empty when there is none.
std::string findShadow(const std::string& desktopFolder, const std::string& folder);

// Puts a link named `name` to `folder` into `desktopFolder` (made when missing). A link of that name that
// already points at the folder is kept; anything else of that name is left alone and EEXIST returned.
int createShadow(const std::string& desktopFolder, const std::string& name, const std::string& folder);

// Deletes the folder with everything in it, and the links in `desktopFolder` that point at it.
int destroyFolder(const std::string& folder, const std::string& desktopFolder);

} // namespace karvo::install
