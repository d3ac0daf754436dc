#include "play/ticket_block.h"
#include "play/ticket_list.h"
#include "play/ticket_set.h"
#include "play_games.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::play;
using namespace karvo::test;

namespace {

std::vector<std::uint8_t> imageOf(const TicketBlock& block)
{
    return {block.image().begin(), block.image().end()};
}

const Failure kInvalid{"Incorrect Play File!", "Play file is invalid or is for another game."};

} // namespace

TEST(TicketBlock, EmptySetIsHeaderAndTrailer)
{
    const GameBlock game = lotto();
    const TicketBlock block = TicketBlock::forGame(game.header(), "/home/me/games/LOTTO.KRV");
    EXPECT_EQ(block.capacity(), 576u + 1800u);
    const auto image = imageOf(block);
    ASSERT_EQ(image.size(), 592u);
    EXPECT_EQ(image[0] | image[1] << 8, 576);
    EXPECT_EQ(image[2] | image[3] << 8, 0);
    EXPECT_EQ(block.comment(), "Game File: LOTTO.KRV\n");
    EXPECT_EQ(block.gameName(), "LOTTO.KRV");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image[549]), 12), std::string("wlpztrenSQB\0", 12));
    EXPECT_TRUE(std::all_of(image.begin() + 561, image.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(TicketBlock, CommentFillsAll512BytesAndNoMore)
{
    const GameBlock game = lotto();
    TicketBlock block = TicketBlock::forGame(game.header(), "LOTTO.KRV");
    block.setComment(std::string(600, 'c'));
    EXPECT_EQ(block.comment(), std::string(512, 'c'));
    EXPECT_EQ(block.gameName(), "LOTTO.KRV"); // the field after the comment is untouched
    block.setComment("short");
    EXPECT_EQ(block.comment(), "short");
    EXPECT_EQ(block.bytes()[4 + 511], 0); // the rest of the old text is zeroed
}

TEST(TicketBlock, RecordsAreByteExact)
{
    const GameBlock game = fivePlusOne();
    TicketBlock block = ticketsFor(game);
    block.append(ticketOf({{3, 12, 25, 33, 41}, {7}}));
    const auto image = imageOf(block);
    ASSERT_EQ(image.size(), 576u + 18u + 16u);
    const std::vector<std::uint8_t> record(image.begin() + 576, image.begin() + 594);
    EXPECT_EQ(record,
              (std::vector<std::uint8_t>{6, 3, 12, 25, 33, 41, 0xFF, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(OpenTickets, AcceptsOnlyTheGamesOwnFiles)
{
    const GameBlock game = lotto();
    TicketBlock saved = ticketsFor(game);
    saved.append(ticketOf({{1, 2, 3, 4, 5, 6}}));
    const auto image = imageOf(saved);

    auto opened = openTicketBytes(image, game.header());
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(imageOf(opened.value()), image);

    EXPECT_EQ(openTicketBytes(image, pickThree().header()).failure(), kInvalid); // another game's name
    for (std::size_t length : {0u, 100u, 560u}) {                                // ends before offset 561
        const std::vector<std::uint8_t> cut(image.begin(),
                                            image.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(openTicketBytes(cut, game.header()).failure(), kInvalid) << length;
    }
    auto badSignature = image;
    badSignature[560] = 'X';
    EXPECT_EQ(openTicketBytes(badSignature, game.header()).failure(), kInvalid);
    auto overlapping = image;
    overlapping[0] = 100; // records inside the header
    overlapping[1] = 0;
    EXPECT_EQ(openTicketBytes(overlapping, game.header()).failure(), kInvalid);
}

TEST(OpenTickets, NeverReadsPastTheFile)
{
    const GameBlock game = lotto();
    TicketBlock saved = ticketsFor(game);
    for (int i = 0; i < 3; ++i)
        saved.append(ticketOf({{1, 2, 3, 4, 5, 6 + i}}));
    auto image = imageOf(saved);
    image[2] = 200; // claims 200 tickets
    image.resize(576 + 18 * 2 + 5);
    auto opened = openTicketBytes(image, game.header());
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.value().ticketCount(), 2u); // the whole records the file holds
    EXPECT_EQ(opened.value().ticket(1), ticketOf({{1, 2, 3, 4, 5, 7}}));
    EXPECT_EQ(opened.value().imageLength(), 576u + 36u + 16u);
    EXPECT_GE(opened.value().capacity(), opened.value().imageLength());

    // A file that ends inside the header after the signature is a set without tickets.
    image.resize(570);
    opened = openTicketBytes(image, game.header());
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.value().ticketCount(), 0u);
    EXPECT_EQ(opened.value().image().size(), 592u);
}

TEST(OpenTickets, FileErrors)
{
    EXPECT_EQ(loadTicketFile("/nonexistent/x.PLA", lotto().header()).failure(),
              (Failure{"Play Open", "Cannot open play file."}));
    const std::string path = ::testing::TempDir() + "/tickets.PLA";
    const GameBlock game = lotto();
    const TicketBlock saved = ticketsFor(game);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(saved.image().data()), 592);
    const auto loaded = loadTicketFile(path, game.header());
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.value().capacity(), 592u); // exactly the file's size
    std::remove(path.c_str());
}

TEST(TicketBlock, RemoveReplaceAndClear)
{
    const GameBlock game = lotto();
    TicketBlock block = ticketsFor(game);
    block.append(ticketOf({{1, 2, 3, 4, 5, 6}}));
    EXPECT_EQ(block.removeTicket(1), 0u);
    EXPECT_EQ(block.ticket(0), Ticket{});
    EXPECT_EQ(block.removeTicket(1), 0u); // nothing left to remove

    for (int i = 1; i <= 4; ++i)
        block.append(ticketOf({{i, 10, 11, 12, 13, 14}}));
    EXPECT_EQ(block.removeTicket(2), 3u);
    EXPECT_EQ(block.ticket(0).entries[0], 1);
    EXPECT_EQ(block.ticket(1).entries[0], 3);
    EXPECT_EQ(block.ticket(2).entries[0], 4);
    EXPECT_EQ(block.ticket(3), Ticket{});
    EXPECT_EQ(block.removeTicket(9), 3u);

    block.append(ticketOf({{7, 10, 11, 12, 13, 14}})); // the altered version of ticket 2
    EXPECT_EQ(block.replaceTicket(2), 3u);
    EXPECT_EQ(block.ticket(1).entries[0], 7);
    EXPECT_EQ(block.ticket(3), Ticket{});

    block.clearTickets();
    EXPECT_EQ(block.ticketCount(), 0u);
    EXPECT_EQ(block.ticket(0), Ticket{});
}

TEST(TicketBlock, GrowKeepsTheImage)
{
    const GameBlock game = lotto();
    TicketBlock block = ticketsFor(game, 1);
    block.append(ticketOf({{1, 2, 3, 4, 5, 6}}));
    const auto before = imageOf(block);
    ASSERT_TRUE(block.grow(roomFor(576, 1, 50)).ok());
    EXPECT_EQ(block.capacity(), 576u + 18u * 56u);
    EXPECT_EQ(imageOf(block), before);
}

TEST(ListText, FormatsTicketsWithMinimumWidths)
{
    const GameBlock game = fivePlusOne();
    TicketBlock block = ticketsFor(game, 1005);
    block.append(ticketOf({{3, 12, 25, 33, 41}, {7}}));
    EXPECT_EQ(buildListText(block, 2), "  1)  3 12 25 33 41,   7\n");

    const GameBlock oneCage = lotto();
    TicketBlock many = ticketsFor(oneCage, 1005);
    for (int i = 0; i < 1000; ++i)
        many.append(ticketOf({{3, 12, 25}}));
    many.append(Ticket{}); // a ticket without numbers
    const std::string text = buildListText(many, 1);
    EXPECT_EQ(text.substr(0, 14), "  1)  3 12 25\n");
    const std::size_t line1000 = text.find("\n1000)");
    ASSERT_NE(line1000, std::string::npos);
    EXPECT_EQ(text.substr(line1000 + 1, 15), "1000)  3 12 25\n");
    EXPECT_EQ(text.substr(text.size() - 6), "1001)\n");

    // The size estimate is only a hint: tickets without numbers need more than it.
    TicketBlock empty = ticketsFor(oneCage, 50);
    for (int i = 0; i < 50; ++i)
        empty.append(Ticket{});
    const std::string emptyLines = buildListText(empty, 1);
    EXPECT_EQ(emptyLines.size(), 9u * 5u + 41u * 5u);
    EXPECT_GT(emptyLines.size(),
              listSizeEstimate(empty.numberTotal(), empty.ticketCount(), oneCage.header()));
}

TEST(TicketSet, FlagsFollowTheFileOperations)
{
    const GameBlock game = lotto();
    TicketSet set;
    set.startNew(game.header(), "/games/LOTTO.KRV");
    EXPECT_TRUE(set.isUntitled());
    EXPECT_TRUE(set.isNewFile());
    EXPECT_FALSE(set.needsSavePrompt(false)); // a new set alone never asks
    EXPECT_TRUE(set.needsSave(false));
    EXPECT_TRUE(set.needsSavePrompt(true)); // the comment was edited

    set.block().append(ticketOf({{1, 2, 3, 4, 5, 6}}));
    set.block().append(ticketOf({{1, 2, 3, 4, 5, 7}}));
    set.rebuildListText();
    EXPECT_FALSE(set.ticketsChanged());
    set.clearTickets();
    EXPECT_TRUE(set.ticketsChanged()); // closing asks before the tickets are written away or lost
    EXPECT_EQ(set.listText(), "");

    set.block().append(ticketOf({{1, 2, 3, 4, 5, 6}}));
    EXPECT_EQ(set.removeTicket(1), 0u);
    EXPECT_TRUE(set.ticketsChanged());
    EXPECT_EQ(set.imageToSave("notes\n").size(), 592u);
    EXPECT_EQ(set.block().comment(), "notes\n");
    set.savedAs("/tickets/MINE.PLA");
    EXPECT_FALSE(set.isUntitled() || set.isNewFile() || set.ticketsChanged());
    EXPECT_EQ(set.path(), "/tickets/MINE.PLA");

    EXPECT_FALSE(set.open("/nonexistent.PLA", game.header()).ok());
    EXPECT_FALSE(set.exists()); // a failed open leaves no set
}

TEST(TicketSet, ACutShortFileOpensDamagedUntilSavedAs)
{
    const GameBlock game = lotto();
    TicketBlock block = ticketsFor(game);
    for (std::uint8_t n = 1; n <= 5; ++n)
        block.append(ticketOf({{n, 10, 20, 30, 40, 49}}));
    const std::string path = ::testing::TempDir() + "/cut.PLA";
    // The header claims five tickets; the file ends after the second.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(block.image().data()), 576 + 2 * 18);
    TicketSet set;
    RecordShortfall shortfall;
    ASSERT_TRUE(set.open(path, game.header(), &shortfall).ok());
    EXPECT_EQ(shortfall.claimed, 5u);
    EXPECT_EQ(shortfall.held, 2u);
    EXPECT_EQ(set.block().ticketCount(), 2u);
    EXPECT_TRUE(set.isDamaged());
    set.savedAs(path);
    EXPECT_FALSE(set.isDamaged());

    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(block.image().data()),
                                                static_cast<std::streamsize>(block.image().size()));
    ASSERT_TRUE(set.open(path, game.header(), &shortfall).ok());
    EXPECT_FALSE(shortfall.isShort());
    EXPECT_FALSE(set.isDamaged());
    std::remove(path.c_str());
}
