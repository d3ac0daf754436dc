#include "pdf_text.h"

#include "karvo_runner.h"

#include <sstream>
#include <stdexcept>

namespace karvo::test {

std::string collapsedBlanks(const std::string& line)
{
    std::string collapsed;
    bool blank = false;
    for (const char c : line) {
        if (c == ' ' || c == '\t' || c == '\f') {
            blank = !collapsed.empty();
            continue;
        }
        if (blank)
            collapsed.push_back(' ');
        blank = false;
        collapsed.push_back(c);
    }
    return collapsed;
}

PdfText readPdfText(const std::string& pdfPath)
{
    const KarvoRun text = runProgram("pdftotext", {"-layout", pdfPath, "-"});
    if (text.exitCode != 0)
        throw std::runtime_error("pdftotext failed: " + text.err);
    PdfText read;
    std::istringstream lines(text.out);
    for (std::string line; std::getline(lines, line);)
        if (std::string collapsed = collapsedBlanks(line); !collapsed.empty())
            read.lines.push_back(std::move(collapsed));

    const KarvoRun info = runProgram("pdfinfo", {pdfPath});
    if (info.exitCode != 0)
        throw std::runtime_error("pdfinfo failed: " + info.err);
    std::istringstream fields(info.out);
    for (std::string field; std::getline(fields, field);) {
        const auto value = [&field] { return collapsedBlanks(field.substr(field.find(':') + 1)); };
        if (field.rfind("Pages:", 0) == 0)
            read.pages = std::stoi(value());
        else if (field.rfind("Page size:", 0) == 0)
            read.pageSize = value();
    }
    return read;
}

} // namespace karvo::test
