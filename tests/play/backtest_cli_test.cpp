// karvo backtest, run as a program on temporary files.

#include "cli/karvo_runner.h"
#include "play/ticket_block.h"
#include "testing/simulated_draws.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

// GoogleTest builds a new fixture for each test, so every test has its own folder and a prize
// table written by one is not found by another.
class BacktestCommand : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The biased history the model's tests find the bias in, and a ticket file for it.
        const game::GameBlock game = simulatedHistory(2000, 4, 6, 1, 49, 17, 1.5);
        writeFile(m_gamePath, std::string(game.image().begin(), game.image().end()));
        // The ticket block is made from the game's header and path, which ties it to the game file
        // written just before.
        play::TicketBlock tickets = play::TicketBlock::forGame(game.header(), m_gamePath);
        tickets.append(play::makeTicket({{1, 2, 3, 4, 5, 6}}));
        tickets.append(play::makeTicket({{17, 20, 30, 40, 41, 49}}));
        writeFile(m_ticketPath, std::string(tickets.image().begin(), tickets.image().end()));
    }

    // The value after "field": in the JSON text, from the position given on.
    static double numberAfter(const std::string& json, const std::string& field, std::size_t from = 0)
    {
        // Both quotes are part of the search, so "p" matches neither "confirmed_p" nor
        // "p_corrected". The number starts field.size() + 4 characters on: two quotes, the colon
        // and the space. A field holding null makes std::stod throw, which fails the test.
        const std::size_t at = json.find("\"" + field + "\": ", from);
        EXPECT_NE(at, std::string::npos) << field << " in " << json;
        return at == std::string::npos ? -1 : std::stod(json.substr(at + field.size() + 4));
    }

    // Must stay declared before the two paths, whose initializers call it.
    TempFolder m_folder;
    const std::string m_gamePath = m_folder.file("SIMULATED.KRV");
    const std::string m_ticketPath = m_folder.file("MINE.PLA");
};

} // namespace

TEST_F(BacktestCommand, SeveralStrategiesAreComparedWithTheCorrection)
{
    // Both spellings of an option are used here, the value as the next argument and the value
    // after an equals sign.
    const KarvoRun run = runKarvo({"backtest", m_gamePath, "--strategy", "hot:6:200", "--strategy", "due:6",
                                   "--strategy=file:" + m_ticketPath, "--random", "500", "--seed", "3",
                                   "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string& json = run.out;
    EXPECT_EQ(numberAfter(json, "draws"), 2000);
    for (const char* name : {"Hottest 6 of the last 200", "The 6 longest absent", "Tickets of MINE.PLA (2)"}) {
        // Fields are looked up from the strategy's name onwards, so this relies on the JSON
        // writing the name before that strategy's figures.
        const std::size_t at = json.find(std::string("\"name\": \"") + name + "\"");
        ASSERT_NE(at, std::string::npos) << name << " in " << json;
        const double p = numberAfter(json, "p", at);
        const double corrected = numberAfter(json, "p_corrected", at);
        EXPECT_GE(corrected, p) << name;
        // With three strategies Holm's correction multiplies a p-value by at most 3 and stops at
        // 1. The small allowance covers the rounding of the printed decimals.
        EXPECT_LE(corrected, std::min(1.0, 3 * p) + 1e-9) << name;
        EXPECT_GT(numberAfter(json, "confirmed_p", at), 0) << name;
        const double mean = numberAfter(json, "random_mean", at);
        EXPECT_NEAR(mean, 36.0 / 49, 0.01) << name; // hits per ticket of 6 per draw
        EXPECT_NE(json.find("\"random_band\": [", at), std::string::npos);
    }
    EXPECT_NE(json.find("\"tickets\": 2"), std::string::npos);
    EXPECT_NE(json.find("\"chosen\": \"Hottest 6 of the last 200\""), std::string::npos) << json;

    // The same as text, the same figures: the seed fixes them.
    const KarvoRun text = runKarvo({"backtest", m_gamePath, "--strategy", "hot:6:200", "--random", "500",
                                    "--seed", "3"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("Hottest 6 of the last 200: "), std::string::npos) << text.out;
    // By default the last fifth is held out: 400 of 2000 draws, so the held-out part starts at
    // 1601.
    EXPECT_NE(text.out.find("held out: draws 1601–2000"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Confirmed: Hottest 6 of the last 200 on the held-out draws 1601–2000"),
              std::string::npos)
        << text.out;
}

TEST_F(BacktestCommand, TicketsRangeAndHeldOutShapeTheWalk)
{
    // Both ends of the range count: 300 - 101 + 1 = 200 draws. With a held-out share of 0 there is
    // no draw to confirm on, so the JSON gives null for held_out_from and confirmed_p.
    const KarvoRun run = runKarvo({"backtest", m_gamePath, "--strategy", "bucket:6:1-20", "--tickets", "4",
                                   "--from", "101", "--to", "300", "--held-out", "0", "--random", "50", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"draws\": 200, \"first_draw\": 101, \"last_draw\": 300, \"held_out_from\": null"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"tickets\": 4"), std::string::npos);
    EXPECT_NE(run.out.find("\"confirmed_p\": null"), std::string::npos);
}

TEST_F(BacktestCommand, APrizeTableBesideTheGameAddsTheMoney)
{
    const KarvoRun plain = runKarvo({"backtest", m_gamePath, "--strategy", "hot:6:50", "--random", "50", "--json"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(plain.out.find("net_money_per_ticket"), std::string::npos);
    // The table is found by its name beside the game, with no option naming it, so the run without
    // money has to come before this line.
    writeFile(m_folder.file("SIMULATED.PRZ"), "price = 2\n3 = 10\n4 = 100\n5 = 5000\n6 = 1000000\n");
    const KarvoRun priced = runKarvo({"backtest", m_gamePath, "--strategy", "hot:6:50", "--random", "50", "--json"});
    ASSERT_EQ(priced.exitCode, 0) << priced.err;
    for (const char* field : {"net_money_per_ticket", "random_money_per_ticket", "random_money_band", "money_p",
                              "confirmed_money_p"})
        EXPECT_NE(priced.out.find(field), std::string::npos) << field;
    // Near the exact expected value of a ticket, -1.56: the random portfolios lose what the table keeps.
    EXPECT_NEAR(numberAfter(priced.out, "random_money_per_ticket"), -1.56, 0.5);
}

TEST_F(BacktestCommand, WrongArgumentsAndFiles)
{
    struct Case
    {
        std::vector<std::string> arguments;
        int exitCode;
        const char* says;
    };
    // Exit code 2 means the command line itself cannot be understood; 1 means it was understood
    // but cannot be carried out. So "hot:6", which lacks its window, gives 2, while "hot:50:50" is
    // well formed and gives 1.
    const std::vector<Case> cases = {
        {{"backtest", m_gamePath}, 2, "give at least one --strategy"},
        {{"backtest", m_gamePath, "--strategy", "hot:6"}, 2, "is not a strategy"},
        {{"backtest", m_gamePath, "--strategy"}, 2, "--strategy needs a value"},
        {{"backtest", m_gamePath, "--strategy", "hot:6:50", "--random", "0"}, 2, "random"},
        {{"backtest", m_gamePath, "--strategy", "hot:50:50"}, 1, "A ticket takes 1 to 20"},
        {{"backtest", m_gamePath, "--strategy", "hot:6:50", "--from", "500", "--to", "400"}, 1,
         "no draws to play"},
        {{"backtest", m_folder.file("NONE.KRV"), "--strategy", "hot:6:50"}, 1, ""},
        {{"backtest", m_gamePath, "--strategy", "file:" + m_folder.file("NONE.PLA")}, 1, ""},
    };
    for (const Case& c : cases) {
        const KarvoRun run = runKarvo(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.back() << ": " << run.err;
        // An empty text is found in any string, so the two cases for absent files check the exit
        // code and the empty output but not the wording.
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // Nothing may reach standard output on failure, so a program reading the JSON does not get
        // half a result.
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}
