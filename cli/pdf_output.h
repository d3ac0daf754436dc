#pragma once

// "--pdf FILE": a command's list written as a PDF instead of printed as text. The PDF is made without a
// display (Qt's offscreen platform), on the locale's paper (A4, or Letter where the locale measures in
// inches); a build without the windows cannot make one and says so.

#include "base/printed_list.h"
#include "cli_support.h"

#include <string>

namespace karvo::cli {

inline constexpr OptionSpec kPdfOption{"pdf", true};

// Writes the list to path, its subtitle followed by today's date; prints "<N> pages written to <path>"
// on console.out. kExitSuccess, or kExitFailure after reporting why.
int writePdfOutput(Console& console, const std::string& path, PrintedList list);

} // namespace karvo::cli
