#pragma once

// The command line's downloads: a results file read from an http or https address into memory, with the
// limits of the windows' Update from the Web (64 MiB, 30 seconds of silence, five redirects). A build without
// the windows has no Qt to download with and says so.

#include "base/failure.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace karvo::cli {

// True for an address the commands download rather than open as a file.
bool isWebAddress(std::string_view source);

Result<std::vector<std::uint8_t>> downloadForCommand(const std::string& address);

} // namespace karvo::cli
