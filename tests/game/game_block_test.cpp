#include "game/game_block.h"

#include <gtest/gtest.h>

using namespace karvo::game;

TEST(GameBlock, HeaderFieldsSitAtTheirOffsetsLittleEndian)
{
    GameBlock block(kNewGameCapacity);
    GameHeader h = block.header();
    h.setCount = 2;
    h.drawDays = dayBit(3) | dayBit(6);
    h.drawCount = 0x1234;
    setFieldText(h.description, "sample");
    setFieldText(h.gameName, "LOTTO.KRV");
    h.sets[1] = SetRecord{2, 1, 1, 26, 1, 1};
    writeSignature(h);
    block.setHeader(h);

    const auto b = block.bytes();
    EXPECT_EQ(b[2], 2);
    EXPECT_EQ(b[4], 0x12); // Wednesday 0x10 | Saturday 0x02
    EXPECT_EQ(b[6], 0x34);
    EXPECT_EQ(b[7], 0x12);
    EXPECT_EQ(b[8], 's');
    EXPECT_EQ(b[72], 'L');
    EXPECT_EQ(b[111], 2);  // set 1's cage
    EXPECT_EQ(b[114], 26); // set 1's high number
    EXPECT_EQ(b[141], 'w');
    EXPECT_EQ(b[152], 0);
    EXPECT_EQ(block.header(), h);
}

TEST(GameBlock, DrawRecordsFollowTheHeader)
{
    GameBlock block(kNewGameCapacity);
    DrawRecord d{1995, 3, 7, {4, 11, 23, 35, 40, 12}};
    block.setDraw(1, d);
    const auto b = block.bytes();
    EXPECT_EQ(b[184], 0xCB); // 1995 = 0x07CB
    EXPECT_EQ(b[185], 0x07);
    EXPECT_EQ(b[186], 3);
    EXPECT_EQ(b[187], 7);
    EXPECT_EQ(b[188], 4);
    // A record is a draw once drawCount counts it.
    EXPECT_EQ(block.draw(1), DrawRecord{});
    block.setDrawCount(2);
    EXPECT_EQ(block.draw(1), d);
    EXPECT_EQ(block.numbers(1)[5], 12);
}

// A game without draws, in a block exactly as long as its file: no read of a draw leaves the block.
TEST(GameBlock, ReadsNoDrawTheGameDoesNotHold)
{
    GameBlock empty(kHeaderSize);
    ASSERT_EQ(empty.capacity(), kHeaderSize);
    EXPECT_EQ(empty.draw(0), DrawRecord{});
    for (std::uint8_t n : empty.numbers(0))
        EXPECT_EQ(n, 0);
    empty.setDraw(0, DrawRecord{2024, 1, 1, {9}}); // no room: nothing is written
    EXPECT_EQ(empty.capacity(), kHeaderSize);

    // A count that claims more draws than the bytes hold reads the missing ones as blank.
    GameBlock shortOne(imageSize(1));
    shortOne.setDraw(0, DrawRecord{2024, 1, 1, {9}});
    shortOne.setDrawCount(3);
    EXPECT_EQ(shortOne.heldDraws(), 1u);
    EXPECT_EQ(shortOne.draw(0).numbers[0], 9);
    EXPECT_EQ(shortOne.draw(2), DrawRecord{});
    EXPECT_EQ(shortOne.numbers(2)[0], 0);
}

TEST(GameBlock, GrowingKeepsTheImageAndZeroesTheRest)
{
    GameBlock block(kNewGameCapacity);
    block.setDrawCount(3);
    block.setDraw(2, DrawRecord{2024, 1, 1, {9}});
    ASSERT_TRUE(block.holds(5));
    ASSERT_FALSE(block.holds(6));
    ASSERT_TRUE(block.grow(grownCapacity(5), imageSize(3)).ok());
    EXPECT_EQ(block.capacity(), 520u);
    EXPECT_EQ(block.draw(2).numbers[0], 9);
    EXPECT_EQ(block.bytes()[0], 160);
}

TEST(GameHeader, DerivedValuesComeFromTheSetsInUse)
{
    GameHeader h;
    h.setCount = 2;
    h.sets[0] = SetRecord{1, 5, 1, 69, 5, 5};
    h.sets[1] = SetRecord{2, 1, 1, 26, 1, 1};
    h.sets[2] = SetRecord{6, 9, 0, 9, 1, 1}; // not in use
    EXPECT_EQ(cageCount(h), 2u);
    EXPECT_EQ(totalPicks(h), 6u);
    EXPECT_EQ(slotOffset(h, 1), 5u);
    EXPECT_EQ(setSlots(h, 1).begin, 5u);
    EXPECT_EQ(setSlots(h, 1).end, 6u);

    h.sets[0].picks = 19;
    h.sets[1].picks = 5; // damaged: 24 picks in all
    EXPECT_EQ(setSlots(h, 1).end, 20u);
    EXPECT_EQ(usedSlots(h), 20u);
}

TEST(GameBlock, AnEmptyBlockReadsAsNoGameAndGainsAHeaderWhenWritten)
{
    GameBlock none;
    EXPECT_EQ(none.header(), GameHeader{});
    EXPECT_EQ(none.drawCount(), 0);
    EXPECT_EQ(none.setCount(), 0);
    EXPECT_EQ(none.heldDraws(), 0u);
    none.setDrawCount(2);
    EXPECT_EQ(none.capacity(), kHeaderSize);
    EXPECT_EQ(none.heldDraws(), 0u);
}
