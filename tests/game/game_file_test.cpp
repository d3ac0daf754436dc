/*
 * Checks how a game's bytes are loaded and how its draws are validated. Most load tests turn a
 * small valid game into bytes, damage or shorten them and load the result, so the damage alone
 * decides the outcome. The validation tests spoil single draws with setDraw and look at the
 * status, at the question asked about a number out of range, and at whether a yes is handed back
 * in ignoreRangeErrors.
 */
#include "game/game_file.h"
#include "testing/game_builder.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace karvo;
using namespace karvo::game;

namespace {

GameBlock sixOfFortyNine(std::size_t draws)
{
    return test::GameBuilder()
        .set(SetRecord{1, 6, 1, 49, 6, 6})
        .draws(draws,
               [](std::size_t i) {
                   // The dates cycle through January 1 to 28, so they stay valid for any count:
                   // index 69 falls on January 14.
                   return DrawRecord{2024, 1, static_cast<std::uint8_t>(1 + i % 28), {1, 2, 3, 4, 5, 6}};
               })
        .build();
}

std::vector<std::uint8_t> bytesOf(const GameBlock& block)
{
    return {block.image().begin(), block.image().end()};
}

} // namespace

TEST(LoadGame, RefusesEmptyShortAndForeignFiles)
{
    EXPECT_EQ(loadGameBytes({}, 0).failure(), (Failure{"File Open", "Invalid Game File."}));
    // Ten bytes end long before the signature, which starts at byte 141, so the refusal is the one
    // for a foreign file and not the one for an empty file.
    const std::vector<std::uint8_t> tenBytes(10, 'x');
    EXPECT_EQ(loadGameBytes(tenBytes, 10).failure(),
              (Failure{"Invalid KARVO File!", "Select Open to load another file."}));
    auto bytes = bytesOf(sixOfFortyNine(2));
    bytes[152] = 'X'; // a longer signature text is a mismatch
    EXPECT_FALSE(loadGameBytes(bytes, bytes.size()).ok());
    EXPECT_EQ(loadGameFile("/nonexistent/LOTTO.KRV").failure(),
              (Failure{"File Open", "Cannot open input file."}));
}

TEST(LoadGame, IgnoresTheStoredHeaderSizeAndKeepsOnlyWholeRecords)
{
    auto bytes = bytesOf(sixOfFortyNine(4));
    // A wrong size byte must not move the draws: loading puts 160 back.
    bytes[0] = 7;
    // Four draws make 160 + 4 * 24 = 256 bytes. Cut to 226, 66 remain behind the header: two whole
    // records of 24 and 18 bytes over.
    bytes.resize(bytes.size() - 30); // the last record is gone and the one before is cut
    auto loaded = loadGameBytes(bytes, bytes.size());
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.value().bytes()[0], 160);
    EXPECT_EQ(loaded.value().drawCount(), 2);
}

TEST(LoadGame, AFileEndingInsideTheHeaderHoldsNoDraws)
{
    // The signature ends at byte 153: a file cut after it still passes the signature test, but the draw
    // count it claims must not survive, or readers of the block would go past its bytes.
    auto bytes = bytesOf(sixOfFortyNine(3));
    // 153 is the shortest length with a whole signature, and 159 is one byte short of the header.
    // The image still comes out at 160 bytes, so header reads stay inside the block.
    for (const std::size_t length : {std::size_t{153}, std::size_t{159}}) {
        bytes.resize(length);
        // The size passed in claims 4096 bytes, but the draw count has to follow the bytes really
        // there.
        auto loaded = loadGameBytes(bytes, 4096);
        ASSERT_TRUE(loaded.ok()) << length;
        EXPECT_EQ(loaded.value().drawCount(), 0) << length;
        EXPECT_EQ(loaded.value().image().size(), kHeaderSize) << length;
    }
}

TEST(ValidateDraws, NamesTheFirstInvalidDraw)
{
    GameBlock game = sixOfFortyNine(6);
    DrawRecord bad = game.draw(4);
    bad.month = 13;
    game.setDraw(4, bad);
    // Index 4 is draw 5 in the message. The numbers are in range, so no question comes up and
    // nullptr will do.
    const Validation v = validateDraws(game, false, nullptr);
    ASSERT_FALSE(v.status.ok());
    EXPECT_EQ(v.status.failure(),
              (Failure{"Invalid Game File", "Draw 5 contains an invalid character.\n   Open Terminated."}));
}

TEST(ValidateDraws, AsksTheRangeQuestionOnceAndStillChecksDates)
{
    GameBlock game = sixOfFortyNine(6);
    DrawRecord d = game.draw(1);
    d.numbers[0] = 0;
    game.setDraw(1, d);
    // d still has its 0, so draw 4 holds both 0 and 55. After the yes about draw 2 neither leads
    // to a second question.
    d.numbers[1] = 55;
    game.setDraw(3, d);

    int asked = 0;
    Question seen;
    const Validation yes = validateDraws(game, false, [&](const Question& q) {
        ++asked;
        seen = q;
        return true;
    });
    EXPECT_TRUE(yes.status.ok());
    EXPECT_TRUE(yes.ignoreRangeErrors);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(seen.title, "Number Out of Range");
    EXPECT_EQ(seen.text,
              "Draw = 2, Number = 0\n\nSome operations will allow up to number 99 to be selected and "
              "displayed.\n\nIgnore error and continue?\n\n");

    const Validation no = validateDraws(game, false, [](const Question&) { return false; });
    EXPECT_TRUE(no.status.declined());
    EXPECT_FALSE(no.status.ok());

    DrawRecord dayZero = game.draw(5);
    dayZero.day = 0;
    game.setDraw(5, dayZero);
    // Passing true skips the question for the numbers still out of range in draws 2 and 4, but day
    // 0 in draw 6 is refused all the same.
    const Validation later = validateDraws(game, true, nullptr);
    EXPECT_EQ(later.status.failure().title, "Invalid Game File");
}

// One spoiled draw among many (the 6 of 1-49 slots and an unused slot 7), and what validation makes of it.
TEST(ValidateDraws, EdgesOfTheNumbersAndDates)
{
    struct Case
    {
        const char* what;
        std::function<void(DrawRecord&)> spoil;
        int questionDraw; // 0: no question asked
        int invalidDraw;  // 0: the game passes
    };
    // With the range 1-49, a yes can accept 0, 50 or 99, while 100 is refused without a question.
    // In the case with 60 and 200 the 60 is asked about, the yes is taken, and the 200 still ends
    // it.
    const std::vector<Case> cases{
        {"lowest and highest numbers, day 31, month 12",
         [](DrawRecord& d) { d.numbers[0] = 1, d.numbers[5] = 49, d.day = 31, d.month = 12; }, 0, 0},
        {"anything in an unused slot", [](DrawRecord& d) { d.numbers[6] = 250; }, 0, 0},
        {"one above the range", [](DrawRecord& d) { d.numbers[5] = 50; }, 70, 0},
        {"one below the range", [](DrawRecord& d) { d.numbers[0] = 0; }, 70, 0},
        {"the highest valid number", [](DrawRecord& d) { d.numbers[2] = 99; }, 70, 0},
        {"beyond the valid numbers", [](DrawRecord& d) { d.numbers[2] = 100; }, 0, 70},
        {"out of range, then beyond", [](DrawRecord& d) { d.numbers[1] = 60, d.numbers[4] = 200; }, 70, 70},
        {"year 0", [](DrawRecord& d) { d.year = 0; }, 0, 70},
        {"day 0", [](DrawRecord& d) { d.day = 0; }, 0, 70},
        {"day 32", [](DrawRecord& d) { d.day = 32; }, 0, 70},
        {"month 0", [](DrawRecord& d) { d.month = 0; }, 0, 70},
        {"month 13", [](DrawRecord& d) { d.month = 13; }, 0, 70},
    };
    for (const Case& c : cases) {
        GameBlock game = sixOfFortyNine(100);
        DrawRecord draw = game.draw(69);
        c.spoil(draw);
        game.setDraw(69, draw);
        std::vector<std::string> asked;
        const Validation v = validateDraws(game, false, [&](const Question& q) {
            // Keeps the text up to the first comma, here "Draw = 70", because the number behind it
            // differs from case to case.
            asked.push_back(q.text.substr(0, q.text.find(',')));
            return true;
        });
        EXPECT_EQ(asked, c.questionDraw ? std::vector<std::string>{"Draw = " + std::to_string(c.questionDraw)}
                                        : std::vector<std::string>{})
            << c.what;
        if (c.invalidDraw == 0)
            EXPECT_TRUE(v.status.ok()) << c.what;
        else
            EXPECT_EQ(v.status.failure(), invalidDrawFailure(static_cast<unsigned>(c.invalidDraw))) << c.what;
    }
}
