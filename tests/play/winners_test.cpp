#include "play/winners.h"
#include "play_games.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::play;
using namespace karvo::test;

namespace {

std::vector<WinnerRecord> wins(std::size_t n)
{
    std::vector<WinnerRecord> records;
    for (std::uint32_t i = 1; i <= n; ++i)
        records.push_back({i, 100 + i, 3});
    return records;
}

const WinnersReport kReport{"LOTTO.KRV", "/home/me/play.v2/MINE.PLA", 90, 120, 7, 3, SortOrder::byTicket};
const std::string kHeading = "  Game File Name: LOTTO.KRV     Ticket File Name: MINE.PLA\n\n"
                             "  Start Draw = 90, End Draw = 120, Total Tickets = 7\n\n";

} // namespace

TEST(WinnersText, TwoColumnsAndTheOddLastLine)
{
    EXPECT_EQ(winnersText(kReport, wins(5)),
              kHeading + "  Minimum Hits = 3, Total Wins = 5,  Sorted by TICKET Number\n\n"
                         "  Ticket#  Draw#  Hits     Ticket#  Draw#  Hits\n"
                         "      1     101     3          4     104     3\n"
                         "      2     102     3          5     105     3\n"
                         "      3     103     3");
    WinnersReport byDraw = kReport;
    byDraw.sortBy = SortOrder::byDraw;
    EXPECT_EQ(winnersText(byDraw, wins(1)),
              kHeading + "  Minimum Hits = 3, Total Wins = 1,  Sorted by DRAW Number\n\n"
                         "  Ticket#  Draw#  Hits\n"
                         "      1     101     3");
    EXPECT_EQ(winnersText(kReport, wins(2)).substr(kHeading.size()),
              "  Minimum Hits = 3, Total Wins = 2,  Sorted by TICKET Number\n\n"
              "  Ticket#  Draw#  Hits     Ticket#  Draw#  Hits\n"
              "      1     101     3          2     102     3\n");
}

TEST(WinnersText, SaveNameTakesTheFilesExtension)
{
    EXPECT_EQ(proposedWinnersName("", "/home/me/play.v2/MINE.PLA"), "/home/me/play.v2/MINE.WIN");
    EXPECT_EQ(proposedWinnersName("", "/home/me/play.v2/MINE"), "/home/me/play.v2/MINE.WIN");
    EXPECT_EQ(proposedWinnersName("/tmp/first.WIN", "/home/me/MINE.PLA"), "/tmp/first.WIN");
}

TEST(Winners, DrawOrderExchangeSort)
{
    std::vector<WinnerRecord> records{{1, 12, 3}, {2, 3, 4}, {3, 7, 3}};
    sortByDraw(records);
    EXPECT_EQ(records, (std::vector<WinnerRecord>{{2, 3, 4}, {3, 7, 3}, {1, 12, 3}}));
    // Equal draws end up in the order the exchange sort leaves them.
    std::vector<WinnerRecord> ties{{1, 5, 3}, {1, 9, 3}, {2, 5, 3}, {2, 2, 3}, {3, 5, 3}};
    sortByDraw(ties);
    EXPECT_EQ(ties, (std::vector<WinnerRecord>{{2, 2, 3}, {2, 5, 3}, {1, 5, 3}, {3, 5, 3}, {1, 9, 3}}));
    // Very many wins: sorted by draw, ticket order kept among equal draws.
    std::vector<WinnerRecord> many;
    for (std::uint32_t t = 1; t <= 300; ++t)
        for (std::uint32_t d = 1; d <= 100; ++d)
            many.push_back({t, d, 3});
    sortByDraw(many);
    EXPECT_TRUE(std::is_sorted(many.begin(), many.end(), [](auto& a, auto& b) {
        return a.draw < b.draw || (a.draw == b.draw && a.ticket < b.ticket);
    }));
}

TEST(Winners, DefaultsFollowTheGame)
{
    struct Case
    {
        const char* shape;
        GameHeader game;
        unsigned low, high, minHits, mode;
        std::vector<unsigned> modes;
    };
    const Case cases[] = {
        {"6 of 49", lotto(8).header(), 2, 10, 3, kMainNumbers, {kMainNumbers}},
        {"bonus set", lottoWithBonus().header(), 2, 6, 3, kMainNumbers, {kMainNumbers, kWithAlternate}},
        {"pick-3",
         pickThree().header(),
         3,
         3,
         3,
         kExactOrder,
         {kExactOrder, kAnyOrder, kFrontPairExact, kBackPairExact}},
        {"pick-4",
         pickFour().header(),
         4,
         4,
         4,
         kExactOrder,
         {kExactOrder, kAnyOrder, kFrontPairExact, kBackPairExact}},
        {"5+1", fivePlusOne().header(), 2, 6, 3, kExactOrder, {kExactOrder}},
    };
    for (const Case& c : cases) {
        const WinnersSettings s = winnersDefaults(c.game);
        EXPECT_EQ(s.minHitsLow, c.low) << c.shape;
        EXPECT_EQ(s.minHitsHigh, c.high) << c.shape;
        EXPECT_EQ(s.minHits, c.minHits) << c.shape;
        EXPECT_EQ(s.compareMode, c.mode) << c.shape;
        EXPECT_EQ(offeredModes(s), c.modes) << c.shape;
        EXPECT_EQ(s.startDraw, c.game.drawCount);
        EXPECT_EQ(s.endDraw, c.game.drawCount);
        EXPECT_EQ(s.sortBy, SortOrder::byTicket);
    }
    const WinnersSettings pick = winnersDefaults(pickThree().header());
    EXPECT_EQ(minHitLimits(pick, kFrontPairExact).high, 2u);
    EXPECT_EQ(minHitLimits(pick, kAnyOrder).low, 3u);

    unsigned start = 0, end = 500;
    correctDrawSpan(start, end, 120);
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 120u);
    start = 130;
    correctDrawSpan(start, end, 120);
    EXPECT_EQ(start, 120u);
}

// The request the Winners Circle's values make: the mode as chosen, the span corrected, the minimum hits
// within the mode's limits.
TEST(Winners, CheckRequestFromTheCirclesValues)
{
    WinnersSettings values = winnersDefaults(pickThree().header());
    values.compareMode = kFrontPairExact;
    values.startDraw = 0;
    values.endDraw = 500;
    values.minHits = 3;
    const CheckRequest pair = checkRequestFor(values, 120);
    EXPECT_EQ(pair.compareMode, kFrontPairExact);
    EXPECT_EQ(pair.startDraw, 1u);
    EXPECT_EQ(pair.endDraw, 120u);
    EXPECT_EQ(pair.minHits, 2u); // the pair modes fix it at 2

    values.compareMode = kAnyOrder;
    values.startDraw = 130;
    values.minHits = 0;
    const CheckRequest any = checkRequestFor(values, 120);
    EXPECT_EQ(any.startDraw, 120u);
    EXPECT_EQ(any.minHits, minHitLimits(values, kAnyOrder).low);
}

TEST(Winners, CheckResultsMessages)
{
    GameBlock game = lotto(2);
    setDraw(game, 0, {1, 2, 3, 4, 5, 6});
    setDraw(game, 1, {7, 8, 9, 10, 11, 12});
    TicketBlock block = ticketsFor(game);
    const CheckRequest request{3, 1, 2, kMainNumbers};
    EXPECT_EQ(checkResults(TicketsView::of(block), GameView::of(game), request).failure(),
              (Failure{"No Tickets to Check", "The ticket file is empty."}));
    block.append(ticketOf({{20, 21, 22, 23, 24, 25}}));
    EXPECT_EQ(checkResults(TicketsView::of(block), GameView::of(game), request).failure(),
              (Failure{"Ticket Compare", "There are no winning numbers with these tickets."}));
    block.append(ticketOf({{1, 2, 3, 10, 11, 12}}));
    const auto found = checkResults(TicketsView::of(block), GameView::of(game), request);
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found.value(), (std::vector<WinnerRecord>{{2, 1, 3}, {2, 2, 3}}));
    EXPECT_EQ(resultCapacity(65535, 65535), 4294836225u); // no 32-bit overflow in the buffer size
    EXPECT_EQ(resultCapacity(65535, 65535) * sizeof(WinnerRecord), 51538034700u);
}

TEST(Winners, AGameThatDrawsNoNumbersIsRefusedBeforeTheCheck)
{
    // Damaged rules: no set at all, or sets of no picks. A ticket file of the game still opens.
    for (const bool noSet : {true, false}) {
        GameBlock game = noSet ? makeGame("LOTTO.KRV", {}, 3) : makeGame("LOTTO.KRV", {SetRecord{1, 0, 1, 49, 6, 10}}, 3);
        TicketBlock block = ticketsFor(game);
        block.append(ticketOf({{1, 2, 3, 4, 5, 6}}));
        for (const unsigned mode : {kMainNumbers, kWithAlternate, kAnyOrder}) {
            const CheckRequest request{1, 1, 3, mode};
            const auto refused = checkResults(TicketsView::of(block), GameView::of(game), request);
            ASSERT_FALSE(refused.ok()) << noSet << ' ' << mode;
            EXPECT_EQ(refused.failure().title, "Check Tickets");
            EXPECT_NE(refused.failure().text.find("the game file is damaged"), std::string::npos);
        }
    }
}

TEST(Winners, ManyWinsSortByDrawAsAStableSortWould)
{
    // Draw numbers both near the list's size (counted into place) and far past it (compared).
    std::mt19937 random(7);
    for (const std::uint32_t drawRange : {50u, 4000000000u}) {
        std::vector<WinnerRecord> many;
        for (std::uint32_t t = 1; t <= 30000; ++t)
            many.push_back({t, std::uniform_int_distribution<std::uint32_t>(0, drawRange)(random), t % 7});
        std::vector<WinnerRecord> expected = many;
        std::stable_sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.draw < b.draw; });
        sortByDraw(many);
        EXPECT_EQ(many, expected) << drawRange;
    }
}
