/*
 * Compares exported game text byte for byte, runs an import and export round trip, and checks the
 * file names proposed for a path. The games are built with blank draws that setDraw then
 * overwrites, and the whole text is compared in one piece, so one missing blank fails a test. The
 * round trip writes its import text and its expected export side by side from the same random
 * numbers.
 */
#include "game/game_text.h"
#include "testing/game_builder.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <random>

using namespace karvo;
using namespace karvo::game;

namespace {

// Each entry of picks becomes one set of 1-49 in cage 1, and a 0 makes a set without slots.
GameBlock makeGame(std::initializer_list<std::uint8_t> picks, std::size_t draws,
                   const std::string& description)
{
    test::GameBuilder game;
    for (std::uint8_t p : picks)
        game.set(SetRecord{1, p, 1, 49, p, p});
    return game.described(description).draws(draws, [](std::size_t) { return DrawRecord{}; }).build();
}

} // namespace

TEST(ExportGame, FiveAndOneWritesTheCommaAfterTheFirstSetAndEndsWithCtrlZ)
{
    GameBlock five = makeGame({5, 1}, 2, "Lotto 5+1");
    five.setDraw(0, DrawRecord{1995, 3, 7, {4, 11, 23, 35, 40, 12}});
    five.setDraw(1, DrawRecord{1995, 3, 10, {1, 2, 3, 4, 5, 6}});
    // A number takes three columns, so the comma follows directly on the 40 and the 12 behind it
    // brings its own blank.
    EXPECT_EQ(exportGameText(five), "Lotto 5+1                       \r\n"
                                    "    1) 03/07/1995  4 11 23 35 40, 12 \r\n"
                                    "    2) 03/10/1995  1  2  3  4  5,  6 \r\n"
                                    "\x1A");
}

TEST(ExportGame, LongDescriptionEmptySetsAndLastSetWithoutComma)
{
    GameBlock odd = makeGame({2, 0, 1, 0}, 1, std::string(40, 'd'));
    // Set 1 takes the first two slots and set 3 the next. 100 fills its three columns, so no blank
    // parts it from the comma before it.
    odd.setDraw(0, DrawRecord{2024, 12, 31, {7, 99, 100}});
    // The empty set has no last slot; the third set still ends before another set.
    EXPECT_EQ(exportGameText(odd), std::string(40, 'd') + "\r\n    1) 12/31/2024  7 99,100, \r\n\x1A");
    EXPECT_EQ(exportGameText(makeGame({6}, 0, "")), std::string(32, ' ') + "\r\n\x1A");
}

TEST(ExportGame, ImportThenExportReproducesTheDraws)
{
    std::mt19937 random(7);
    std::string text;
    std::string expected = "your game description           \r\n";
    for (int d = 1; d <= 300; ++d) {
        // Days stop at 28 to suit every month, and d / 20 lets the years rise from 1990 to 2005,
        // because the import refuses a year below the one before.
        const unsigned month = 1 + random() % 12, day = 1 + random() % 28, year = 1990 + d / 20;
        char line[64];
        std::snprintf(line, sizeof line, "%u/%u/%02u", month, day, year % 100);
        text += line;
        std::snprintf(line, sizeof line, "%5d) %02u/%02u/%u", d, month, day, year);
        expected += line;
        // Ascending numbers so that the import's sort keeps them in place: five of 1 ... 50, then one.
        unsigned n = 0;
        for (int i = 0; i < 5; ++i) {
            n += 1 + random() % 9;
            text += ' ';
            text += std::to_string(n);
            std::snprintf(line, sizeof line, "%3u", n);
            expected += line;
        }
        const unsigned bonus = random() % 10;
        text += ", " + std::to_string(bonus) + "\r\n";
        std::snprintf(line, sizeof line, ",%3u \r\n", bonus);
        expected += line;
    }
    auto imported =
        importGameText(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    ASSERT_TRUE(imported.ok()) << imported.failure().text;
    EXPECT_EQ(exportGameText(imported.value()), expected + "\x1A");
}

TEST(ProposedNames, ReplaceOrAppendTheExtension)
{
    struct Case
    {
        const char* path;
        const char* game;
        const char* exported;
    };
    for (const Case& c : {
             // The extension starts at the last dot behind the last slash: the dot in /a.b/ stays,
             // and pick.3.asc loses just .asc.
             Case{"LOTTO.KRV", "LOTTO.KRV", "LOTTO.EXP"},
             Case{"/home/p/draws/LOTTO.ASC", "/home/p/draws/LOTTO.KRV", "/home/p/draws/LOTTO.EXP"},
             Case{"/a.b/GAME", "/a.b/GAME.KRV", "/a.b/GAME.EXP"},
             Case{"GAME", "GAME.KRV", "GAME.EXP"},
             Case{"GAME.", "GAME.KRV", "GAME.EXP"},
             Case{"pick.3.asc", "pick.3.KRV", "pick.3.EXP"},
             Case{"a:b", "a:b.KRV", "a:b.EXP"}, // ":" and "\" are file name characters here
             Case{"x.y\\z", "x.KRV", "x.EXP"},
             Case{"", ".KRV", ".EXP"},
         }) {
        EXPECT_EQ(proposedGameName(c.path), c.game) << c.path;
        EXPECT_EQ(proposedExportName(c.path), c.exported) << c.path;
    }
}
