#pragma once

#include "game/file_names.h"

#include <string>
#include <string_view>

namespace karvo::analysis {

// Appends printf-style formatted text (the list formats are printf patterns, kept as they are).
void appendFormat(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The name proposed for an exported list (the game file's path with its extension replaced) and the file
// name without its directory.
using game::baseName;
using game::withExtension;

} // namespace karvo::analysis
