#include "play/winners.h"
#include "play/winners_text.h"
#include "play_games.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace karvo;
using namespace karvo::play;
using namespace karvo::test;

namespace {

// The winners text as it was written line by line with printf formats: what the streamed text must equal.
std::string referenceText(const WinnersReport& report, const std::vector<WinnerRecord>& wins)
{
    const std::size_t n = wins.size();
    std::string text = "  Game File Name: " + report.gameName +
                       "     Ticket File Name: " + baseName(report.ticketFilePath) + "\n\n";
    char line[160];
    std::snprintf(line, sizeof line, "  Start Draw = %u, End Draw = %u, Total Tickets = %u\n\n", report.startDraw,
                  report.endDraw, report.ticketCount);
    text += line;
    std::snprintf(line, sizeof line, "  Minimum Hits = %u, Total Wins = %zu,  ", report.minHits, n);
    text += line;
    text += report.sortBy == SortOrder::byTicket ? "Sorted by TICKET Number\n\n" : "Sorted by DRAW Number\n\n";
    text += n > 1 ? "  Ticket#  Draw#  Hits     Ticket#  Draw#  Hits\n" : "  Ticket#  Draw#  Hits\n";
    const std::size_t half = (n + 1) / 2;
    for (std::size_t j = 0; j < half; ++j) {
        std::snprintf(line, sizeof line, "   %4u    %4u   %3u", wins[j].ticket, wins[j].draw, wins[j].hits);
        text += line;
        if (half + j < n) {
            std::snprintf(line, sizeof line, "       %4u    %4u   %3u\n", wins[half + j].ticket,
                          wins[half + j].draw, wins[half + j].hits);
            text += line;
        }
    }
    return text;
}

std::string streamed(const WinnersReport& report, const std::vector<WinnerRecord>& wins,
                     const WinnersTextOptions& options)
{
    std::string text;
    EXPECT_TRUE(streamWinnersText(report, wins, [&](std::string_view piece) {
        text += piece;
        return true;
    }, options));
    return text;
}

// Every way of cutting the text into chunks and threads gives the same bytes in the same order.
void expectEveryCutMatches(const WinnersReport& report, const std::vector<WinnerRecord>& wins,
                           const std::string& context)
{
    const std::string expected = referenceText(report, wins);
    EXPECT_EQ(winnersText(report, wins), expected) << context;
    for (const unsigned threads : {1u, 3u, 8u})
        for (const std::size_t perChunk : {std::size_t{3}, std::size_t{64}, std::size_t{16384}})
            EXPECT_EQ(streamed(report, wins, {threads, perChunk}), expected)
                << context << " threads " << threads << " lines per chunk " << perChunk;
}

Ticket randomTicket(const GameBlock& game, std::mt19937& random)
{
    const GameHeader h = game.header();
    if (game::cageCount(h) > 1) {
        CageNumbers digits;
        for (unsigned cage = 0; cage < game::cageCount(h); ++cage)
            digits.push_back({static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 9)(random))});
        return makeTicket(digits);
    }
    std::vector<std::uint8_t> numbers;
    while (numbers.size() < 6) {
        const auto n = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, 49)(random));
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
            numbers.push_back(n);
    }
    return makeTicket({numbers});
}

} // namespace

TEST(StreamedWinnersText, MatchesTheLineByLineTextInEveryModeAndOrder)
{
    std::mt19937 random(34);
    struct Shape
    {
        GameBlock game;
        unsigned minHits;
        int tickets;
    };
    std::vector<Shape> shapes;
    shapes.push_back({lottoWithBonus(200), 2, 100});
    shapes.push_back({pickThree(1000), 1, 30});
    shapes.push_back({pickFour(2000), 1, 40});
    for (Shape& shape : shapes) {
        randomDraws(shape.game, random);
        TicketBlock block = ticketsFor(shape.game, static_cast<std::size_t>(shape.tickets));
        for (int t = 0; t < shape.tickets; ++t)
            block.append(randomTicket(shape.game, random));
        WinnersSettings values = winnersDefaults(shape.game.header());
        for (const unsigned mode : offeredModes(values)) {
            values.compareMode = mode;
            values.startDraw = 1;
            values.endDraw = static_cast<unsigned>(shape.game.drawCount());
            values.minHits = shape.minHits;
            const CheckRequest request = checkRequestFor(values, values.endDraw);
            auto wins = checkResults(TicketsView::of(block), GameView::of(shape.game), request);
            ASSERT_TRUE(wins.ok()) << mode << ' ' << wins.failure().text;
            ASSERT_FALSE(wins.value().empty()) << mode;
            for (const SortOrder order : {SortOrder::byTicket, SortOrder::byDraw}) {
                if (order == SortOrder::byDraw)
                    sortByDraw(wins.value());
                const WinnersReport report{"GAME.KRV", "/tmp/MINE.PLA", request.startDraw, request.endDraw,
                                           static_cast<unsigned>(shape.tickets), request.minHits, order};
                expectEveryCutMatches(report, wins.value(),
                                      "mode " + std::to_string(mode) + (order == SortOrder::byDraw ? " by draw" : ""));
            }
        }
    }
}

TEST(StreamedWinnersText, FieldsWiderThanTheirColumnsAndSmallLists)
{
    // Numbers past the columns' widths push the line out rather than being cut; 0, 1 and 2 wins.
    const std::vector<WinnerRecord> wide{{0, 0, 0}, {9999, 9999, 999}, {10000, 65535, 1000},
                                         {4294967295u, 4294967295u, 4294967295u}, {7, 12345, 100}};
    const WinnersReport report{"KENO.KRV", "KENO.PLA", 1, 65535, 70000, 2, SortOrder::byTicket};
    expectEveryCutMatches(report, wide, "wide");
    for (std::size_t n = 0; n <= 4; ++n)
        expectEveryCutMatches(report, std::vector<WinnerRecord>(wide.begin(), wide.begin() + n),
                              std::to_string(n) + " wins");
}

TEST(StreamedWinnersText, ARefusedPieceStopsTheWriting)
{
    std::vector<WinnerRecord> wins;
    for (std::uint32_t i = 1; i <= 1000; ++i)
        wins.push_back({i, i, 3});
    const WinnersReport report{"LOTTO.KRV", "MINE.PLA", 1, 1000, 1000, 3, SortOrder::byTicket};
    for (const std::size_t refusedAt : {std::size_t{0}, std::size_t{3}}) {
        std::size_t pieces = 0;
        const bool written = streamWinnersText(report, wins, [&](std::string_view) { return pieces++ < refusedAt; },
                                               {4, 10});
        EXPECT_FALSE(written);
        EXPECT_EQ(pieces, refusedAt + 1) << "nothing is written after the refused piece";
    }
}
