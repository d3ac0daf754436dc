#pragma once

#include <optional>
#include <string>
#include <vector>

namespace karvo::install {

// File steps of the install. Each returns 0 or the system's error number (errno).

// Copies `source` to `target` so that the target appears whole or not at all: the bytes go to a temporary
// file beside the target, which is flushed to disk and then renamed over it. The copy keeps the source's
// permission bits (the programs stay executable). An existing target is replaced.
int copyWhole(const std::string& source, const std::string& target);

// Writes `bytes` to `target` the same way.
int writeWhole(const std::string& target, const std::vector<char>& bytes);

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::vector<char>> readWholeFile(const std::string& path);

// Deletes `folder` with everything in it. A symbolic link is removed as a link and never followed, so
// nothing outside the folder is touched.
int removeTree(const std::string& folder);

bool isFolder(const std::string& path);    // a directory, or a link to one
bool isPlainFile(const std::string& path); // a regular file, or a link to one

} // namespace karvo::install
