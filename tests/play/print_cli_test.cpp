// karvo's "--pdf FILE": the ticket list, the statistics list and the winners as PDFs, read back with
// pdftotext. Each PDF holds the lines that the command prints as text, in order.

#include "cli/pdf_text.h"
#include "play_cli_files.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace karvo;
using namespace karvo::test;

namespace {

// Prints the ticket list, the statistics and the winners both as text and as PDF, and expects the
// same lines in the same order from both. The fixture extends the shared play files with an
// imported ticket file and a PDF path. The text is reduced to non-empty lines, the PDF loses its
// page heads and feet, and the two lists are then compared.
class PrintCommands : public PlayCommandFiles
{
  protected:
    void SetUp() override
    {
        PlayCommandFiles::SetUp();
        // The base set-up must run first, as it writes the text and the game read here. A failed
        // assertion in SetUp keeps the test body from running.
        ASSERT_EQ(runKarvo({"tickets", "import", m_textPath, m_gamePath, m_ticketPath}).exitCode, 0);
    }

    // The PDF's text without the page heads and feet.
    std::vector<std::string> pdfBody(const std::string& title) const
    {
        std::vector<std::string> body;
        // rfind from position 0 is a prefix test. A list line that itself began with the title or
        // with "Page " would be dropped too.
        for (const std::string& line : readPdfText(m_pdfPath).lines)
            if (line.rfind(title, 0) != 0 && line.rfind("Page ", 0) != 0)
                body.push_back(line);
        return body;
    }

    const std::string m_pdfPath = m_folder.file("out.pdf");
};

std::vector<std::string> collapsedLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // Without a CR, find returns npos and substr keeps the whole line. Blank lines are left out,
    // so vertical gaps do not count.
    for (std::string line; std::getline(in, line);)
        if (std::string collapsed = collapsedBlanks(line.substr(0, line.find('\r'))); !collapsed.empty())
            lines.push_back(std::move(collapsed));
    return lines;
}

} // namespace

TEST_F(PrintCommands, EachPdfHoldsTheLinesOfItsText)
{
    struct Case
    {
        std::vector<std::string> text; // the command that prints the list as text
        std::string title;             // the title its PDF pages carry
        // Lines expected in the PDF ahead of the text's own lines, because the text command does
        // not print them.
        std::vector<std::string> heading;
    };
    const std::vector<Case> cases{
        {{"tickets", "list", m_ticketPath, m_gamePath}, "Tickets: MINE.PLA", {"Game File: GAME.KRV"}},
        {{"stats", m_gamePath}, "General Statistics List", {}},
        {{"check", m_ticketPath, m_gamePath, "--min", "3"}, "Winners: MINE.PLA", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const KarvoRun text = runKarvo(c.text);
        ASSERT_EQ(text.exitCode, 0) << text.err;
        std::vector<std::string> pdf = c.text;
        // Tickets have a separate print command for the PDF; the other two keep their command and
        // just gain the option.
        if (pdf[0] == "tickets")
            pdf[1] = "print";
        pdf.insert(pdf.end(), {"--pdf", m_pdfPath});
        const KarvoRun printed = runKarvo(pdf);
        ASSERT_EQ(printed.exitCode, 0) << printed.err;
        EXPECT_EQ(printed.out, "1 page written to " + m_pdfPath + "\n");
        EXPECT_EQ(printed.err, "");
        std::vector<std::string> expected = c.heading;
        for (std::string& line : collapsedLines(text.out))
            expected.push_back(std::move(line));
        EXPECT_EQ(pdfBody(c.title), expected);
    }
}

TEST_F(PrintCommands, UsageAndFailures)
{
    EXPECT_EQ(runKarvo({"tickets", "print", m_ticketPath, m_gamePath}).exitCode, 2); // --pdf is required
    // The folder "none" does not exist, so the PDF cannot be created.
    const KarvoRun unwritable =
        runKarvo({"tickets", "print", m_ticketPath, m_gamePath, "--pdf", m_folder.file("none/out.pdf")});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err, "");
    const KarvoRun noTickets =
        runKarvo({"tickets", "print", m_folder.file("NONE.PLA"), m_gamePath, "--pdf", m_pdfPath});
    EXPECT_EQ(noTickets.exitCode, 1);
    // Neither run above wrote to this path, so its absence shows that the failed command left no
    // file.
    EXPECT_FALSE(std::filesystem::exists(m_pdfPath));
}
