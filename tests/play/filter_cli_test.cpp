// karvo filter, run as a program on temporary files.

#include "cli/karvo_runner.h"
#include "play_games.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

// Runs the filter and wheel commands of karvo as a program and checks exit codes, output text and
// files left behind. Before each test the fixture writes a game of two draws and a block of three
// tickets into a temporary folder, and the tests pass those paths on the command line. The three
// tickets are chosen so that different filters turn away different ones. Success exits with 0, a
// failure while working with 1 and a wrong command line with 2.
class FilterCommand : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        GameBlock game = lotto(2);
        setDraw(game, 0, {1, 2, 3, 4, 5, 6});
        // Three odd numbers (7, 21, 35) and no two neighbours, so this draw passes a run limit of
        // 1 while 1 2 3 4 5 6 does not.
        setDraw(game, 1, {7, 14, 21, 28, 35, 42});
        writeFile(m_gamePath, std::string(game.image().begin(), game.image().end()));
        // The block is made with the game path /games/LOTTO.KRV although the game lies in the
        // temporary folder; the tests expect the two files to be accepted together.
        play::TicketBlock tickets = ticketsFor(game);
        tickets.append(ticketOf({{2, 9, 16, 23, 30, 37}})); // odd 3: passes
        tickets.append(ticketOf({{1, 3, 5, 7, 9, 11}}));    // odd 6
        tickets.append(ticketOf({{7, 14, 21, 28, 35, 42}})); // odd 3, the last draw
        writeFile(m_ticketPath, std::string(tickets.image().begin(), tickets.image().end()));
    }

    // Must stay above the two paths: members are initialised in declaration order and both paths
    // are built from it.
    TempFolder m_folder;
    const std::string m_gamePath = m_folder.file("LOTTO.KRV");
    const std::string m_ticketPath = m_folder.file("LOTTO.PLA");
};

} // namespace

TEST_F(FilterCommand, SharesAloneAsJson)
{
    // No ticket file is named, which is why the ticket counts are expected as null and not as 0.
    const KarvoRun run = runKarvo({"filter", m_gamePath, "--odd", "3-3", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // C(25, 3) * C(24, 3) / C(49, 6); the first draw has 3 odd numbers, the second too.
    for (const char* field : {"\"kept_share\": 0.3328991171,", "\"exact\": true,", "\"possible_tickets\": 13983816,",
                              "\"tickets_passing_filters\": 4655200,", "\"past_draws\": 2,",
                              "\"past_draws_passed\": 2,", "\"past_draws_passing\": 1,", "\"tickets_kept\": null,",
                              "\"tickets_failing\": null,", "\"filters\": \"odd=3\","})
        EXPECT_NE(run.out.find(field), std::string::npos) << field << "\n" << run.out;
}

TEST_F(FilterCommand, TicketsThatFailAreListedWithTheirFilters)
{
    // Ticket 2 has six odd numbers, outside 2-4, and ticket 3 repeats the second draw, so each
    // fails exactly one filter. Tickets are counted from 1.
    const KarvoRun json = runKarvo({"filter", m_ticketPath, m_gamePath, "--odd", "2-4", "--not-drawn", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    for (const char* field :
         {"\"tickets\": 3,", "\"tickets_kept\": 1,", "\"tickets_failing\": 2,",
          "{\"ticket\": 2, \"numbers\": [1, 3, 5, 7, 9, 11], \"fails\": [\"odd\"]}",
          "{\"ticket\": 3, \"numbers\": [7, 14, 21, 28, 35, 42], \"fails\": [\"not-drawn\"]}"})
        EXPECT_NE(json.out.find(field), std::string::npos) << field << "\n" << json.out;

    // Without --not-drawn ticket 3 passes again, so two tickets are kept. The range is joined with
    // = here, so both ways of writing an option are covered.
    const KarvoRun text = runKarvo({"filter", m_ticketPath, m_gamePath, "--odd=2-4", "--run", "1"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("Filters: odd=2-4 run=1\nThese filters keep "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Of the 2 recorded draws, 1 would have passed (50.00 %): these filters would have "
                            "thrown away 50.00 % of the draws that actually came.\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("Tickets: 2 of 3 pass, 1 fail:\n  2)  1  3  5  7  9 11   (odd)\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("every ticket has the same odds"), std::string::npos);
}

TEST_F(FilterCommand, WrongOptionsAreUsageErrors)
{
    // In order: a reversed range, a word for a number, a value on a plain switch, an unknown
    // option, a zero count and no file at all.
    for (const std::vector<std::string>& words :
         std::vector<std::vector<std::string>>{{"filter", m_gamePath, "--odd", "4-2"},
                                               {"filter", m_gamePath, "--run", "x"},
                                               {"filter", m_gamePath, "--not-drawn=1"},
                                               {"filter", m_gamePath, "--colour", "3"},
                                               {"filter", m_gamePath, "--k", "0"},
                                               {"filter"}}) {
        const KarvoRun run = runKarvo(words);
        EXPECT_EQ(run.exitCode, 2) << words.back();
        EXPECT_NE(run.err.find("usage: karvo filter"), std::string::npos) << run.err;
    }
    // The command line is well formed here and only the ticket file is absent, so the exit code is
    // 1 and not 2.
    const KarvoRun missing = runKarvo({"filter", m_folder.file("NONE.PLA"), m_gamePath, "--odd", "3"});
    EXPECT_EQ(missing.exitCode, 1);
}

TEST_F(FilterCommand, AWheelTakesTheFiltersAndIsWrittenOnlyWithAGuaranteeThatHolds)
{
    // Six numbers from 1 to 10 add up to between 21 and 45, so --total 1-300 turns nothing away.
    const std::string wheelPath = m_folder.file("WHEEL.PLA");
    // Every ticket passes: the wheel and its plain guarantee are as without filters.
    const KarvoRun whole = runKarvo({"wheel", m_gamePath, "--numbers", "1-10", "--k", "6", "--t", "3", "--seconds",
                                     "0", "--total", "1-300", "-o", wheelPath});
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    EXPECT_NE(whole.out.find("3 if 3: guarantee verified\n"), std::string::npos) << whole.out;

    // The greedy wheel of 1 ... 10 starts with 1 2 3 4 5 6: a run of six turned away leaves holes, and draws
    // that pass fall into them. Nothing is written and the reason is said.
    const std::string holedPath = m_folder.file("HOLED.PLA");
    const KarvoRun holed = runKarvo({"wheel", m_gamePath, "--numbers", "1-10", "--k", "6", "--t", "3", "--seconds",
                                     "0", "--run", "5", "-o", holedPath});
    EXPECT_EQ(holed.exitCode, 1);
    EXPECT_NE(holed.err.find("Wheel: The filters turn away 1 of the wheel's tickets. The plain guarantee 3 if 3 no "
                             "longer holds: "),
              std::string::npos)
        << holed.err;
    EXPECT_NE(holed.err.find("3 if 3 over the draws that pass fails too: "), std::string::npos) << holed.err;
    EXPECT_NE(holed.err.find("Nothing was written.\n"), std::string::npos);
    // The folder is fresh and this path is used by the one run above, so a file here could only
    // come from the refused wheel.
    EXPECT_FALSE(std::filesystem::exists(holedPath));
}
