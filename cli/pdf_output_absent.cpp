#include "pdf_output.h"

namespace karvo::cli {

// This build has no Qt: there is nothing to draw a PDF with.
int writePdfOutput(Console& console, const std::string&, PrintedList)
{
    return reportFailure(console, {"Print", "This karvo was built without printing: it cannot write a PDF."});
}

} // namespace karvo::cli
