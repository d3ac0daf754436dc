#pragma once

// A PDF read back as a reader sees it, with poppler's pdftotext and pdfinfo.

#include <string>
#include <vector>

namespace karvo::test {

struct PdfText
{
    std::vector<std::string> lines; // the page text, blanks collapsed and trimmed, empty lines left out
    int pages = 0;                  // as pdfinfo counts them
    std::string pageSize;           // pdfinfo's "Page size" words, e.g. "595.276 x 841.89 pts (A4)"
};

PdfText readPdfText(const std::string& pdfPath);

// A line as pdftotext gives it back: runs of blanks made one, none at either end.
std::string collapsedBlanks(const std::string& line);

} // namespace karvo::test
