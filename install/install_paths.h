#pragma once

#include <string>
#include <string_view>

namespace karvo::install {

// The destination as the installer works with it. Paths keep the spelling the user typed: file names are
// case-sensitive here, so nothing is upper-cased.
struct Destination
{
    std::string path;   // absolute, ending in "/"
    std::string folder; // `path` without its final "/"
    std::string name;   // the part of `folder` after its last "/"
};

// The folder of the program at `programPath`, up to and including its last "/"; "./" when it has none.
std::string sourceFolderOf(std::string_view programPath);

// The destination for the text of the entry field: a leading "~" stands for `home`, a relative path is
// taken from `currentFolder`, "." and ".." parts and repeated "/" are folded. Empty when the text is blank
// or names the root folder, which cannot be an install folder.
Destination destinationFrom(std::string_view typed, std::string_view home, std::string_view currentFolder);

// Whether the two folders are the same directory: compared by their canonical paths, so that another
// spelling (a symbolic link, "..") of the source folder is caught too.
bool sameFolder(const std::string& a, const std::string& b);

} // namespace karvo::install
