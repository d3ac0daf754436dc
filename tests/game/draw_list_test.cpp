#include "game/command_line.h"
#include "game/draw_list.h"
#include "testing/game_builder.h"

#include <gtest/gtest.h>

using namespace karvo::game;

namespace {

GameBlock fivePlusOne(std::size_t draws)
{
    return karvo::test::GameBuilder()
        .sets({SetRecord{1, 5, 1, 49, 5, 5}, SetRecord{2, 1, 1, 20, 1, 1}})
        .draws(draws, [](std::size_t) { return DrawRecord{}; })
        .build();
}

std::string lineText(const GameBlock& game, std::size_t index)
{
    const auto line = drawListLine(game, index);
    return std::string(line.data(), line.size());
}

} // namespace

TEST(DrawList, LineOfDrawTwelve)
{
    GameBlock game = fivePlusOne(12);
    game.setDraw(11, DrawRecord{1995, 3, 7, {4, 11, 23, 35, 40, 12}});
    const std::string expected = "  12)Mar. 7,1995*  4 11 23 35 40, 12 *";
    EXPECT_EQ(lineText(game, 11), expected + std::string(kListLineWidth - expected.size(), ' '));
    EXPECT_EQ(trimmedDrawListLine(game, 11), expected);
    // The list scrolls over three columns a number and the 22 before them: the whole line is in reach.
    EXPECT_EQ(listColumnCount(game.header()), 40);
    EXPECT_LE(expected.size(), static_cast<std::size_t>(listColumnCount(game.header())));
}

TEST(DrawList, FromTenThousandDrawsEveryLineHasAFiveDigitNumber)
{
    const struct
    {
        std::size_t draws;
        std::string first;
        std::size_t digits;
        int wideColumn;
        int columns;
    } cases[] = {
        {9999, "   1)Mar. 7,1995*  4 11 23 35 40, 12 *", 4, 15, 40},
        {10000, "    1)Mar. 7,1995*  4 11 23 35 40, 12 *", 5, 16, 41},
        {65535, "    1)Mar. 7,1995*  4 11 23 35 40, 12 *", 5, 16, 41},
    };
    for (const auto& c : cases) {
        GameBlock game = fivePlusOne(c.draws);
        game.setDraw(0, DrawRecord{1995, 3, 7, {4, 11, 23, 35, 40, 12}});
        game.setDraw(c.draws - 1, DrawRecord{1995, 3, 7, {4, 11, 23, 35, 40, 12}});
        EXPECT_EQ(trimmedDrawListLine(game, 0), c.first) << c.draws;
        // The last line is as long as the first: the columns line up.
        EXPECT_EQ(trimmedDrawListLine(game, c.draws - 1).size(), c.first.size()) << c.draws;
        EXPECT_EQ(drawNumberDigits(c.draws), c.digits);
        EXPECT_EQ(listWideColumn(c.draws), c.wideColumn);
        // The wide column holds the year's last digit on every line.
        EXPECT_EQ(c.first[static_cast<std::size_t>(c.wideColumn)], '5') << c.draws;
        EXPECT_EQ(listColumnCount(game.header()), c.columns) << c.draws;
    }
}

TEST(DrawList, WideValuesNeverLeaveTheLine)
{
    GameBlock game = fivePlusOne(65535);
    DrawRecord draw{65535, 12, 255, {}};
    draw.numbers.fill(255);
    game.setDraw(65534, draw);
    // A five-digit draw number or year moves the rest of the line on.
    EXPECT_EQ(trimmedDrawListLine(game, 65534), "65535)Dec.255,65535*255255255255255,255 *");

    draw.month = 13; // no such month: no abbreviation
    game.setDraw(0, draw);
    EXPECT_EQ(trimmedDrawListLine(game, 0), "    1)255,65535*255255255255255,255 *");

    GameHeader h = game.header();
    h.setCount = 6;
    for (auto& set : h.sets)
        set.picks = 7; // more slots than a record has: only the 20 that exist are listed
    game.setHeader(h);
    const std::string widest = trimmedDrawListLine(game, 65534);
    EXPECT_EQ(widest.size(), 19 + 1 + 20 * 3 + 3 + 2);
    EXPECT_TRUE(widest.ends_with("255, *")) << widest;
    EXPECT_EQ(lineText(fivePlusOne(2), 5), std::string(kListLineWidth, ' ')); // no such draw
}

TEST(CommandLine, ChoosesTheGameFile)
{
    using Args = std::vector<std::string>;
    struct Case
    {
        Args arguments;
        std::optional<std::string> commandSwitch, gameFile;
    };
    for (const Case& c : {
             Case{{}, {}, {}}, Case{{"LOTTO.KRV"}, {}, "LOTTO.KRV"},
             Case{{"-x", "LOTTO.KRV"}, "-x", "LOTTO.KRV"},
             Case{{"FIRST.KRV", "SECOND.KRV"}, {}, "SECOND.KRV"},
             Case{{"-x", "FIRST.KRV", "SECOND.KRV", "THIRD.KRV"}, "-x", "SECOND.KRV"}, Case{{"-x"}, "-x", {}},
             Case{{"A.KRV", "-x"}, {}, "-x"}, // only the first argument can be the switch
         }) {
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.commandSwitch, c.commandSwitch);
        EXPECT_EQ(line.gameFile, c.gameFile);
    }
}
