// The prize table file beside a game, and karvo prizes, run as a program.

#include "cli/karvo_runner.h"
#include "play/prize_table.h"
#include "prize_games.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::play;
using namespace karvo::test;

namespace {

// Checks how a prize table is found beside its game and loaded, then how the prizes, worth and
// check commands use it. The table's path is never given on a command line: it is the game's path
// with the ending PRZ. The loader is called directly in the first test; the others run the program
// on a game with the single draw 1 2 3 4 5 6 and write their own table first. Expected amounts
// follow from counting the 13,983,816 possible draws.
TEST(PrizeTable, TheFileBesideTheGameIsOptionalAndRefusedWhenDamaged)
{
    TempFolder folder;
    const std::string game = folder.file("LOTTO.KRV");
    EXPECT_EQ(prizeTablePath(game), folder.file("LOTTO.PRZ"));
    const auto none = loadPrizeTable(game, sixOf49());
    ASSERT_TRUE(none);
    EXPECT_FALSE(none.value().has_value());

    writeFile(folder.file("LOTTO.PRZ"), "price = 1\n3 = 5\n");
    const auto good = loadPrizeTable(game, sixOf49());
    ASSERT_TRUE(good);
    ASSERT_TRUE(good.value().has_value());
    EXPECT_EQ(good.value()->tiers.size(), 1u);

    writeFile(folder.file("LOTTO.PRZ"), "price = 1\n3 = 5\n9 = 1\n");
    const auto bad = loadPrizeTable(game, sixOf49());
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.failure().text, "The prize table LOTTO.PRZ cannot be used; the game is used without it.\n"
                                  "Line 3: The tier \"9\" cannot occur: at most 6 main numbers can match.");

    writeFile(folder.file("LOTTO.PRZ"), std::string(kPrizeTableSizeLimit + 1, '#'));
    EXPECT_FALSE(loadPrizeTable(game, sixOf49()));
}

} // namespace

namespace {

// Writes the game but no prize table, so a test has to write m_prizePath before it runs a command
// that should find prizes.
class PrizeCommands : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        GameBlock game = makeGame("LOTTO.KRV", {SetRecord{1, 6, 1, 49, 6, 6}}, 1);
        setDraw(game, 0, {1, 2, 3, 4, 5, 6});
        writeFile(m_gamePath, std::string(game.image().begin(), game.image().end()));
    }

    TempFolder m_folder;
    const std::string m_gamePath = m_folder.file("LOTTO.KRV");
    const std::string m_prizePath = m_folder.file("LOTTO.PRZ");
};

TEST_F(PrizeCommands, PrintTheTiersTheirOddsAndTheExpectedReturn)
{
    // The jackpot adds 432,332.36 / 13,983,816 = 0.031 to the return and the tier of 3 adds 10 *
    // 0.0176504 = 0.177. Together that is 0.207, printed as 0.21: 10.4 % of the price of 2, or a
    // loss of 1.79.
    writeFile(m_prizePath, "price = 2\nsold = 27967632\n6 = pool 1000000 jackpot\n3 = 10\n");
    const KarvoRun run = runKarvo({"prizes", m_gamePath});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The jackpot's expected winners: 27,967,632 / 13,983,816 = 2, one winner's share 1,000,000 (1 - e^-2) / 2.
    EXPECT_EQ(run.out, "Prize tiers of LOTTO.KRV\n"
                       "Tier          Odds                Probability       Prize\n"
                       "6             1 in 13,983,816     0.0000000715112   432,332.36 (pool share of 1,000,000.00)"
                       "  jackpot\n"
                       "3             1 in 57             0.0176504         10.00\n"
                       "Ticket price: 2.00\n"
                       "Expected return of one ticket per draw: 0.21 (10.4 % of the price: on average a ticket "
                       "loses 1.79 a draw)\n");
    const KarvoRun json = runKarvo({"prizes", m_gamePath, "--json"});
    ASSERT_EQ(json.exitCode, 0);
    // Only the beginning is compared: the amount stops after four decimals, so its remaining
    // digits are left open.
    EXPECT_EQ(json.out.rfind("{\"tiers\": [{\"name\": \"6\", \"main\": 6, \"extra\": 0, \"probability\": "
                             "7.151123842018516e-08, \"one_in\": 13983816, \"prize\": 432332.3583",
                             0),
              0u)
        << json.out;
}

TEST_F(PrizeCommands, ADamagedTableIsNamedWithItsLineAndTheMatchCountsShown)
{
    // The amount is a word and not a number. The command still exits with 0: the fault is a
    // warning, and the table is dropped as a whole, including its valid price line.
    writeFile(m_prizePath, "price = 2\n3 = ten\n");
    const KarvoRun run = runKarvo({"prizes", m_gamePath});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("warning: The prize table LOTTO.PRZ cannot be used; the game is used without it.\n"
                           "Line 2: the amount of the tier \"3\" is not a plain number"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("(no prize table: the match counts)"), std::string::npos);
    // 13,983,816 / 13,545 draws with four matches = 1,032.4. The tier 4 is not in the table, so
    // this row shows that the plain match counts are listed.
    EXPECT_NE(run.out.find("\n4             1 in 1,032"), std::string::npos) << run.out;
    // Reading a damaged table must leave the user's file as it was.
    EXPECT_EQ(readFile(m_prizePath), "price = 2\n3 = ten\n");
}

} // namespace

namespace {

TEST_F(PrizeCommands, WorthOfATicketSetInTextAndJson)
{
    // Five and six matches have no tier here, so they add nothing to the return although the
    // tickets can reach them.
    writeFile(m_prizePath, "price = 2\n3 = 10\n4 = 100\n");
    writeFile(m_folder.file("MINE.PAS"), "1 2 3 4 5 6\n1 2 3 4 5 7\n");
    ASSERT_EQ(runKarvo({"tickets", "import", m_folder.file("MINE.PAS"), m_gamePath, m_folder.file("MINE.PLA")}).exitCode,
              0);
    const KarvoRun run = runKarvo({"worth", m_folder.file("MINE.PLA"), m_gamePath});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Exact: the set checked against every one of the 13,983,816 possible draws."),
              std::string::npos)
        << run.out;
    // Each ticket alone: (10 * 246,820 + 100 * 13,545) / 13,983,816 = 0.2734...; two tickets 0.55; cost 4.
    EXPECT_NE(run.out.find("Cost per draw: 4.00 (2 tickets at 2.00)"), std::string::npos) << run.out;
    // The tickets share five numbers, but expected values add up regardless of overlap: 2 *
    // 0.27337 = 0.5467, and 0.5467 / 4 = 13.7 %.
    EXPECT_NE(run.out.find("Expected return per draw: 0.55 (0.27 a ticket; 13.7 % of the cost)"),
              std::string::npos)
        << run.out;
    const KarvoRun json = runKarvo({"worth", m_folder.file("MINE.PLA"), m_gamePath, "--json"});
    ASSERT_EQ(json.exitCode, 0);
    // The match counts start at 0 main numbers, so draws in which no ticket matches are listed
    // too.
    EXPECT_EQ(json.out.rfind("{\"tickets\": 2, \"exact\": true, \"draws\": 13983816, \"best_match\": [{\"main\": 0, "
                             "\"extra\": 0, \"probability\": ",
                             0),
              0u)
        << json.out;
    EXPECT_NE(json.out.find("\"cost\": 4"), std::string::npos);
    // Without the game file the command line is incomplete, hence exit code 2.
    EXPECT_EQ(runKarvo({"worth", m_folder.file("MINE.PLA")}).exitCode, 2);
}

} // namespace

namespace {

TEST_F(PrizeCommands, CheckWithPrizesListsThePaidWinsAndTheTotals)
{
    // This pool tier has no "sold" line beside it, so the full 2,000,000 is expected as the share,
    // unlike the divided jackpot of the prizes test.
    writeFile(m_prizePath, "price = 1.50\n6 = pool 2000000\n3 = 5\n");
    writeFile(m_folder.file("MINE.PAS"), "1 2 3 4 5 6\n1 2 3 7 8 9\n10 11 12 13 14 15\n");
    ASSERT_EQ(runKarvo({"tickets", "import", m_folder.file("MINE.PAS"), m_gamePath, m_folder.file("MINE.PLA")}).exitCode,
              0);
    const KarvoRun run = runKarvo({"check", m_folder.file("MINE.PLA"), m_gamePath, "--prizes"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Ticket 3 matches nothing and gets no row, but its price counts: 3 * 1.50 = 4.50, and
    // 2,000,005.00 - 4.50 = 2,000,000.50.
    EXPECT_EQ(run.out, "  Game File Name: LOTTO.KRV     Ticket File Name: MINE.PLA\n\n"
                       "  Ticket#  Draw#  Tier        Prize\n"
                       "        1      1  6           2,000,000.00 (pool share)\n"
                       "        2      1  3           5.00\n\n"
                       "  3 tickets over draw 1: cost 4.50, won 2,000,005.00, net 2,000,000.50\n"
                       "A pool tier's prize is the table's estimate of one winner's share, not a sum paid.\n");
    // The same command succeeded above; adding --pdf to --prizes makes it a usage error.
    EXPECT_EQ(runKarvo({"check", m_folder.file("MINE.PLA"), m_gamePath, "--prizes", "--pdf", "x.pdf"}).exitCode, 2);
}

} // namespace
