#include "game/game_file.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::game;

namespace {

GameBlock sixOfFortyNine(std::size_t draws)
{
    GameBlock block(imageSize(draws));
    GameHeader h = block.header();
    h.setCount = 1;
    h.drawCount = static_cast<std::uint16_t>(draws);
    h.sets[0] = SetRecord{1, 6, 1, 49, 6, 6};
    writeSignature(h);
    block.setHeader(h);
    for (std::size_t i = 0; i < draws; ++i)
        block.setDraw(i, DrawRecord{2024, 1, static_cast<std::uint8_t>(1 + i % 28), {1, 2, 3, 4, 5, 6}});
    return block;
}

std::vector<std::uint8_t> bytesOf(const GameBlock& block)
{
    return {block.image().begin(), block.image().end()};
}

} // namespace

TEST(LoadGame, RefusesEmptyShortAndForeignFiles)
{
    EXPECT_EQ(loadGameBytes({}, 0).failure(), (Failure{"File Open", "Invalid Game File."}));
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
    bytes[0] = 7;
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
    for (const std::size_t length : {std::size_t{153}, std::size_t{159}}) {
        bytes.resize(length);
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
    const Validation later = validateDraws(game, true, nullptr);
    EXPECT_EQ(later.status.failure().title, "Invalid Game File");
}
