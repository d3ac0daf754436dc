// karvo tickets and karvo check, run as a program on temporary files.

#include "play_cli_files.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

// Runs the ticket import, list, export and check commands, plus wheel verify on damaged files, and
// compares output, error text and file bytes. The shared fixture supplies a game of three draws
// and an import text of three tickets, but no ticket file. Tests therefore import first, or write
// a ticket block themselves, before a command reads it. Some then overwrite or cut those files on
// purpose, so the order of steps within a test matters.
class PlayCommands : public PlayCommandFiles
{
};

// The three imported tickets as the list command prints them. Numbers are right-aligned in three
// columns and lines end in a bare newline; the export repeats the same text below its heading.
const std::string kList = "  1)  1  2  3  4  5  6\n  2) 10 11 12 40 41 42\n  3)  1  2  3 10 11 12\n";

} // namespace

TEST_F(PlayCommands, FilesShorterThanTheirHeaderClaimLoadWithAWarning)
{
    ASSERT_EQ(runKarvo({"tickets", "import", m_textPath, m_gamePath, m_ticketPath}).exitCode, 0);
    const std::string tickets = readFile(m_ticketPath);
    // A 576-byte header and 18 bytes a ticket: the cut leaves 617 bytes, two whole tickets and 5
    // stray bytes.
    writeFile(m_ticketPath, tickets.substr(0, 576 + 2 * 18 + 5)); // the third record cut off
    const std::string game = readFile(m_gamePath);
    // The same for the game, with a 160-byte header and 24 bytes a draw: 215 bytes remain. The
    // headers are untouched and still claim three records.
    writeFile(m_gamePath, game.substr(0, 160 + 2 * 24 + 7)); // the third draw cut off

    const KarvoRun listed = runKarvo({"tickets", "list", m_ticketPath, m_gamePath});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.out, "  1)  1  2  3  4  5  6\n  2) 10 11 12 40 41 42\n");
    // The warnings go to the error stream, game first, so the list on the output stream stays
    // exact and the exit code stays 0.
    EXPECT_EQ(listed.err,
              "warning: The game file holds 2 draws, but its header claims 3. The file is damaged or "
              "was cut short; only the draws it holds are shown.\n"
              "warning: The ticket file holds 2 tickets, but its header claims 3. The file is "
              "damaged or was cut short; only the tickets it holds are shown.\n");
}

TEST_F(PlayCommands, ImportListAndExport)
{
    const KarvoRun imported = runKarvo({"tickets", "import", m_textPath, m_gamePath, m_ticketPath});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    const std::string bytes = readFile(m_ticketPath);
    // Header, three records and 16 closing bytes: 646 in total.
    ASSERT_EQ(bytes.size(), 576u + 3 * 18 + 16);
    // The text has 20 characters; the explicit length of 21 takes in the terminating NUL. Without
    // it the string would end before the NUL and the comparison would fail.
    EXPECT_EQ(bytes.substr(4, 21), std::string("Game File: GAME.KRV\n", 21)); // NUL-terminated

    const KarvoRun listed = runKarvo({"tickets", "list", m_ticketPath, m_gamePath});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out, kList);

    const std::string exportPath = m_folder.file("MINE.EXP");
    const KarvoRun exported = runKarvo({"tickets", "export", m_ticketPath, m_gamePath, exportPath});
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    // The heading lines end in CR LF, the ticket lines in LF alone, so the two parts must not be
    // normalised to one line ending.
    EXPECT_EQ(readFile(exportPath), "Game File: GAME.KRV\r\n\r\n\r\n" + kList);

    writeFile(m_textPath, "1 2 3\n4 5 x\n");
    const KarvoRun refused = runKarvo({"tickets", "import", m_textPath, m_gamePath, m_ticketPath});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "Invalid Character found in Import File:   Line = 2,  Character = 'x'\n");
    EXPECT_EQ(readFile(m_ticketPath), bytes); // the earlier file is untouched

    // The sets are the same as in GAME.KRV; only the name and the number of draws differ, so the
    // refusal cannot come from the number ranges.
    GameBlock other = makeGame("OTHER.KRV", {SetRecord{1, 6, 1, 49, 6, 6}}, 1);
    setDraw(other, 0, {1, 2, 3, 4, 5, 6});
    const std::string otherPath = m_folder.file("OTHER.KRV");
    writeFile(otherPath, std::string(other.image().begin(), other.image().end()));
    const KarvoRun foreign = runKarvo({"tickets", "list", m_ticketPath, otherPath});
    EXPECT_EQ(foreign.exitCode, 1);
    EXPECT_EQ(foreign.err, "Incorrect Play File!: Play file is invalid or is for another game.\n");
}

TEST_F(PlayCommands, CheckPrintsTheWinnersText)
{
    ASSERT_EQ(runKarvo({"tickets", "import", m_textPath, m_gamePath, m_ticketPath}).exitCode, 0);
    const std::string heading = "  Game File Name: GAME.KRV     Ticket File Name: MINE.PLA\n\n";

    // Opening values: the last draw only, at least 3 hits, ticket order.
    const KarvoRun last = runKarvo({"check", m_ticketPath, m_gamePath});
    EXPECT_EQ(last.exitCode, 0) << last.err;
    // Draw 3 is 7 to 12: tickets 2 and 3 each share 10 11 12 with it, and ticket 1 shares nothing.
    EXPECT_EQ(last.out, heading + "  Start Draw = 3, End Draw = 3, Total Tickets = 3\n\n"
                                  "  Minimum Hits = 3, Total Wins = 2,  Sorted by TICKET Number\n\n"
                                  "  Ticket#  Draw#  Hits     Ticket#  Draw#  Hits\n"
                                  "      2       3     3          3       3     3\n");

    // Start 0 and end 99 lie outside the three draws and are expected to be pulled in to 1 and 3.
    const KarvoRun all =
        runKarvo({"check", m_ticketPath, m_gamePath, "--start", "0", "--end", "99", "--sort", "draw"});
    EXPECT_EQ(all.exitCode, 0) << all.err;
    // Entries run down the left column and then down the right. Draw 1 gives two wins, draw 2
    // three and draw 3 two. The left column takes four of the seven, and its last entry, having no
    // partner, ends the output without a newline. Within draw 2 the order is ticket 2, 1, 3, so
    // sorting by draw does not imply ticket order inside a draw.
    EXPECT_EQ(all.out, heading + "  Start Draw = 1, End Draw = 3, Total Tickets = 3\n\n"
                                 "  Minimum Hits = 3, Total Wins = 7,  Sorted by DRAW Number\n\n"
                                 "  Ticket#  Draw#  Hits     Ticket#  Draw#  Hits\n"
                                 "      1       1     6          3       2     6\n"
                                 "      3       1     3          2       3     3\n"
                                 "      2       2     3          3       3     3\n"
                                 "      1       2     3");

    // With the last draw alone the best match is 3, so nothing reaches 6. The output stream stays
    // empty, without even the heading.
    const KarvoRun none = runKarvo({"check", m_ticketPath, m_gamePath, "--min", "6"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.err, "Ticket Compare: There are no winning numbers with these tickets.\n");
    EXPECT_EQ(none.out, "");

    writeFile(m_textPath, "");
    ASSERT_EQ(runKarvo({"tickets", "import", m_textPath, m_gamePath, m_ticketPath}).exitCode, 0);
    // 576 + 16 bytes: an import without tickets still succeeds and writes a file with no records.
    // The refusal comes later, from the check.
    EXPECT_EQ(readFile(m_ticketPath).size(), 592u);
    const KarvoRun empty = runKarvo({"check", m_ticketPath, m_gamePath});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.err, "No Tickets to Check: The ticket file is empty.\n");
}

TEST_F(PlayCommands, UsageErrors)
{
    // The files must exist and be valid, so that exit code 2 can only come from the words of the
    // command line.
    ASSERT_EQ(runKarvo({"tickets", "import", m_textPath, m_gamePath, m_ticketPath}).exitCode, 0);
    for (const std::vector<std::string>& words : {std::vector<std::string>{"tickets"},
                                                  {"tickets", "print", m_ticketPath, m_gamePath},
                                                  {"tickets", "list", m_ticketPath},
                                                  {"check", m_ticketPath, m_gamePath, "--mode", "4099"},
                                                  {"check", m_ticketPath, m_gamePath, "--sort", "hits"},
                                                  {"check", m_ticketPath, m_gamePath, "--min", "x"}}) {
        const KarvoRun run = runKarvo(words);
        EXPECT_EQ(run.exitCode, 2) << words.back();
        EXPECT_NE(run.err.find("usage: karvo"), std::string::npos) << words.back();
    }
}

TEST_F(PlayCommands, CheckWithTooManyWinsGivesTheirNumber)
{
    // Every pair wins: one more ticket than the listed wins leave room for.
    constexpr std::size_t kDraws = 65535;
    // 65,535 * 257 = 16,842,495 wins. Both factors are std::size_t, so the product in the expected
    // message is not computed in a narrower type.
    constexpr std::size_t kTickets = 257;
    GameBlock game = makeGame("GAME.KRV", {SetRecord{1, 6, 1, 49, 6, 6}}, kDraws);
    for (std::size_t d = 0; d < kDraws; ++d)
        setDraw(game, d, {1, 2, 3, 4, 5, 6});
    writeFile(m_gamePath, std::string(game.image().begin(), game.image().end()));
    // The capacity has to be passed, as the helper makes room for 100 tickets by default.
    karvo::play::TicketBlock tickets = ticketsFor(game, kTickets);
    for (std::size_t t = 0; t < kTickets; ++t)
        tickets.append(ticketOf({{1, 2, 3, 7, 8, 9}}));
    writeFile(m_ticketPath, std::string(tickets.image().begin(), tickets.image().end()));

    // The check opens on the last draw alone; --start 1 brings in the others. Each ticket has 3
    // hits in each draw, above the minimum of 2.
    const KarvoRun run = runKarvo({"check", m_ticketPath, m_gamePath, "--start", "1", "--min", "2"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Check Tickets: " + std::to_string(kDraws * kTickets) +
                           " wins: too many to list; raise the minimum hits or narrow the draws.\n");
    EXPECT_EQ(run.out, "");
}

TEST_F(PlayCommands, DamagedTicketFilesAreReportedByEveryCommandThatReadsThem)
{
    ASSERT_EQ(runKarvo({"tickets", "import", m_textPath, m_gamePath, m_ticketPath}).exitCode, 0);
    std::string bytes = readFile(m_ticketPath);
    // Ticket 1's second entry becomes 0 and ticket 3's last 100: numbers a 1 ... 49 game never draws.
    bytes[576 + 1 + 1] = 0;
    // One byte precedes the numbers in a record, so entry n of ticket t, both counted from 0, is
    // at 576 + 18 * t + 1 + n; this is byte 618.
    bytes[576 + 2 * 18 + 1 + 5] = 100;
    const std::string cut = m_folder.file("CUT.PLA");
    // Cut from the file on disk before the altered bytes replace it, so this copy is only short
    // and holds no number outside 1 to 49.
    writeFile(cut, readFile(m_ticketPath).substr(0, 576 + 2 * 18 + 5));
    writeFile(m_ticketPath, bytes);
    const std::string outside =
        "warning: The ticket file holds 2 numbers the game never draws (the file is damaged or made for "
        "other rules): ticket 1 holds 0 (cage 1 draws 1 to 49); ticket 3 holds 100 (cage 1 draws 1 to 49). "
        "Such numbers never win.\n";
    const std::string shortened = "warning: The ticket file holds 2 tickets, but its header claims 3.";
    const std::vector<std::string> verify = {"--numbers", "1-12", "--t", "2"};
    struct Case
    {
        std::vector<std::string> command; // the ticket file and the game follow the first words
        std::string warning;
    };
    // The word <cut> is a marker: the loop drops it from the command and uses the short file in
    // place of the altered one.
    const std::vector<Case> cases = {
        {{"tickets", "list"}, outside},
        {{"check"}, outside},
        {{"wheel", "verify"}, outside},
        {{"wheel", "verify", "<cut>"}, shortened},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments;
        bool cutFile = false;
        for (const std::string& word : c.command) {
            if (word == "<cut>")
                cutFile = true;
            else
                arguments.push_back(word);
        }
        arguments.insert(arguments.end(), {cutFile ? cut : m_ticketPath, m_gamePath});
        // Only the wheel commands get the extra options; they must follow the two file names.
        if (arguments.front() == "wheel")
            arguments.insert(arguments.end(), verify.begin(), verify.end());
        const KarvoRun run = runKarvo(arguments);
        // Position 0 means the warning opens the error stream. The exit code is not compared here.
        EXPECT_EQ(run.err.find(c.warning), 0u) << c.command.back() << ": " << run.err;
    }
}
