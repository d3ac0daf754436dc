#pragma once

#include <string>
#include <string_view>

namespace karvo::analysis {

// Appends printf-style formatted text (the list formats are printf patterns, kept as they are).
void appendFormat(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The name proposed for an exported list: the game file's path with its extension replaced by `extension`,
// or with "." and the extension appended when the file name has none (just "." and the extension for an
// untitled game).
std::string withExtension(std::string_view path, std::string_view extension);

// The file name without its directory: what follows the last "/".
std::string_view baseName(std::string_view path);

} // namespace karvo::analysis
