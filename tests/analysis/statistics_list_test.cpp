/*
 * Checks the text of the statistics list and the naming of exported files. Small games from
 * makeGame go through statisticsList, whose Result has to be ok before its text is read. One test
 * compares the whole text, and the others search for the fragments that carry their point, so a
 * change of column widths or line ends breaks several tests at once.
 */
#include "analysis/statistics_list.h"
#include "analysis/text_format.h"
#include "test_games.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::analysis;
using karvo::test::makeGame;

TEST(StatisticsList, TheWholeListOfASmallSet)
{
    const auto game = makeGame({{1, 1, 1, 10}}, {{3}, {5}, {3}});
    const Result<std::string> list = statisticsList(game, "/home/user/games/TEST.KRV", 0, DrawRange{3, 3, 1});
    ASSERT_TRUE(list.ok());
    // A rank total counts how often the number drawn stood at that position just before its draw,
    // so three draws give two counts. Draw 2 finds 5 at hot position 5 and cold position 4; draw 3
    // finds 3 at hot position 2 and cold position 9. The h and c mark where the last draw's number
    // stood.
    EXPECT_EQ(list.value(), "  Game File Name: TEST.KRV\r\n"
                            "  A test game\r\n"
                            "  Set Number = 1, Cage Number = 1\r\n"
                            "  Start Draw = 1,   End Draw = 3,  Total Draws = 3\r\n\r\n"
                            "     Hot        Draw     |   Cold      Draw | Draw      Statistics\r\n"
                            "  Pos  Total  Num  Total | Pos  Total  Num  | Num   Total  Avg  Max  Last\r\n"
                            "    1     0     3 d   2  |   1     0     1  |   1      0    0     3    3\r\n"
                            "    2 h   1     5     1  |   2     0     2  |   2      0    0     3    3\r\n"
                            "    3     0     1     0  |   3     0     4  |   3 d    2    1     1    0\r\n"
                            "    4     0     2     0  |   4     1     6  |   4      0    0     3    3\r\n"
                            "    5     1     4     0  |   5     0     7  |   5      1    1     1    1\r\n"
                            "    6     0     6     0  |   6     0     8  |   6      0    0     3    3\r\n"
                            "    7     0     7     0  |   7     0     9  |   7      0    0     3    3\r\n"
                            "    8     0     8     0  |   8     0    10  |   8      0    0     3    3\r\n"
                            "    9     0     9     0  |   9 c   1     5  |   9      0    0     3    3\r\n"
                            "   10     0    10     0  |  10     0     3 d|  10      0    0     3    3\r\n");
}

TEST(StatisticsList, AnUntitledGameAndARangeOfOneDraw)
{
    const auto game = makeGame({{1, 1, 1, 10}, {2, 1, 0, 9}}, {{3, 0}, {5, 7}, {3, 7}});
    // The set index is 0-based, so 1 prints as Set Number 2. The range ends at draw 3 and spans
    // one draw.
    const Result<std::string> list = statisticsList(game, "", 1, DrawRange{3, 1, 1});
    ASSERT_TRUE(list.ok());
    const std::string& text = list.value();
    // The heading is 18 characters long and its line end 2, so 20 characters prove that nothing
    // follows the colon.
    EXPECT_EQ(text.substr(0, 20), "  Game File Name: \r\n");
    EXPECT_NE(text.find("  Set Number = 2, Cage Number = 2\r\n"), std::string::npos);
    EXPECT_NE(text.find("  Start Draw = 3,   End Draw = 3,  Total Draws = 1\r\n"), std::string::npos);
    // Ten rows for the digits 0 ... 9, no h or c without a history row; 7 is in the last draw.
    const std::size_t rows = text.find("Last\r\n") + 6;
    EXPECT_EQ(std::count(text.begin() + rows, text.end(), '\n'), 10);
    EXPECT_EQ(text.find(" h "), std::string::npos);
    EXPECT_EQ(text.find(" c "), std::string::npos);
    EXPECT_NE(text.find("|   7 d    1"), std::string::npos);
}

TEST(StatisticsList, TheHottestNumberDrawnLastIsMarkedEverywhere)
{
    // 2 leads after draw 2 and is drawn in draw 3: "h" in row 1 and "d" beside 2 in all three columns.
    const auto game = makeGame({{1, 1, 1, 4}}, {{2}, {2}, {2}});
    const Result<std::string> list = statisticsList(game, "G.KRV", 0, DrawRange{3, 3, 1});
    ASSERT_TRUE(list.ok());
    // Draws 2 and 3 both find 2 at hot position 1, which makes that rank total 2, while the number
    // itself was drawn 3 times.
    EXPECT_NE(list.value().find("    1 h   2     2 d   3  |"), std::string::npos);
    EXPECT_NE(list.value().find("     2 d|"), std::string::npos);
    EXPECT_NE(list.value().find("|   2 d    3"), std::string::npos);
}

TEST(StatisticsList, ExportNames)
{
    EXPECT_EQ(withExtension("/home/user/LOTTO.KRV", "LST"), "/home/user/LOTTO.LST");
    EXPECT_EQ(withExtension("/home/user/LOTTO", "EXP"), "/home/user/LOTTO.EXP");
    // A dot in a directory name does not count as the start of an extension.
    EXPECT_EQ(withExtension("/home/my.games/LOTTO", "LST"), "/home/my.games/LOTTO.LST");
    EXPECT_EQ(withExtension("", "LST"), ".LST");
}
