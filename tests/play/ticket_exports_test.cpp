// The companion library's ticket functions, called through libkarvo.so over raw blocks.

#include "karvo/ticket_exports.h"
#include "play/bucket.h"
#include "play/check_request.h"
#include "play/ticket_make.h"
#include "play_games.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::play;
using namespace karvo::test;

namespace {

struct Reports
{
    std::vector<Failure> boxes;
    KarvoOwner owner{this, [](void* self, const char* title, const char* text) {
                         static_cast<Reports*>(self)->boxes.push_back({title, text});
                     }};
};

} // namespace

TEST(CompanionLibrary, TheThreeTicketFunctions)
{
    GameBlock game = lotto(3);
    setDraw(game, 0, {1, 2, 3, 4, 5, 6});
    setDraw(game, 1, {1, 2, 3, 10, 11, 12});
    setDraw(game, 2, {7, 8, 9, 10, 11, 12});
    TicketBlock block = ticketsFor(game, 30);
    Reports reports;

    BucketPools pools{};
    for (std::uint8_t n = 1; n <= 12; ++n)
        pools[0].numbers[pools[0].count++] = n;
    const auto poolBytes = encodePools(pools);
    EXPECT_EQ(karvoRandomTickets(&reports.owner, block.bytes().data(), game.bytes().data(), poolBytes.data(),
                                 20, 6, 1, 6),
              20u);
    EXPECT_EQ(block.ticketCount(), 20u);
    for (std::size_t i = 0; i < 20; ++i)
        for (std::uint8_t n : ticketNumbers(block.ticket(i), 1))
            EXPECT_TRUE(n >= 1 && n <= 12);

    block.clearTickets();
    const std::uint8_t first[13] = {6, 6, 5, 4, 3, 2, 1};
    const std::uint8_t* conflict = reinterpret_cast<const std::uint8_t*>(1);
    EXPECT_EQ(
        karvoAddTicket(&reports.owner, block.bytes().data(), game.bytes().data(), first, 1, 6, 1, &conflict),
        1u);
    EXPECT_EQ(conflict, nullptr);
    EXPECT_EQ(block.ticket(0), ticketOf({{1, 2, 3, 4, 5, 6}}));
    EXPECT_EQ(
        karvoAddTicket(&reports.owner, block.bytes().data(), game.bytes().data(), first, 1, 6, 1, &conflict),
        0u);
    EXPECT_EQ(conflict, block.bytes().data() + 576); // the first record
    const std::uint8_t bad[13] = {6, 1, 2, 3, 4, 5, 50};
    EXPECT_EQ(
        karvoAddTicket(&reports.owner, block.bytes().data(), game.bytes().data(), bad, 1, 6, 1, &conflict),
        0u);
    EXPECT_EQ(conflict, nullptr);
    ASSERT_EQ(reports.boxes.size(), 1u);
    EXPECT_EQ(reports.boxes[0].text, "Number 50 is outside the range 1 to 49 of cage 1.");
    const std::uint8_t second[13] = {6, 1, 2, 3, 10, 11, 40};
    EXPECT_EQ(karvoAddTicket(nullptr, block.bytes().data(), game.bytes().data(), second, 1, 6, 1, nullptr),
              1u);

    std::vector<std::uint32_t> results(3 * 3 * 2, 0xEEEEEEEE);
    EXPECT_EQ(karvoCheckTickets(&reports.owner, block.bytes().data(), game.bytes().data(), results.data(), 3,
                                3, 1, kMainNumbers),
              4u);
    EXPECT_EQ(std::vector<std::uint32_t>(results.begin(), results.begin() + 12),
              (std::vector<std::uint32_t>{1, 1, 6, 1, 2, 3, 2, 1, 3, 2, 2, 5}));
    EXPECT_EQ(results[12], 0xEEEEEEEE);
}
