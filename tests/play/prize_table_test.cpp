// Prize tables: the text read strictly, tiers that cannot occur refused by name, pool shares, which tier
// pays, templates and the file beside the game.

#include "play/prize_odds.h"
#include "play/prize_payer.h"
#include "play/prize_report.h"
#include "play/prize_table.h"
#include "play/prize_templates.h"
#include "prize_games.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace karvo;
using namespace karvo::play;
using namespace karvo::test;

namespace {

TEST(PrizeTable, ReadsSettingsTiersNotesAndComments)
{
    const auto table = parsePrizeTable("# my lottery\r\n"
                                       "price = 2.50\n"
                                       "\n"
                                       "sold = 1000000\n"
                                       "  6 = pool 8000000.5 the jackpot, shared  \n"
                                       "5+1=50000\n"
                                       "5+0 = 1500\n"
                                       "3 = 5",
                                       sixOf49WithBonus());
    ASSERT_TRUE(table) << table.failure().text;
    const PrizeTable& t = table.value();
    EXPECT_TRUE(t.priced);
    EXPECT_DOUBLE_EQ(t.ticketPrice, 2.5);
    EXPECT_DOUBLE_EQ(t.ticketsSold, 1e6);
    ASSERT_EQ(t.tiers.size(), 4u);
    EXPECT_TRUE(t.tiers[0].pool);
    EXPECT_DOUBLE_EQ(t.tiers[0].amount, 8000000.5);
    EXPECT_EQ(t.tiers[0].note, "the jackpot, shared");
    EXPECT_EQ(tierName(t.tiers[1].match), "5+1");
    EXPECT_FALSE(t.tiers[3].match.extra.has_value());
    // The text written reads back as the same table.
    const auto again = parsePrizeTable(prizeTableText(t), sixOf49WithBonus());
    ASSERT_TRUE(again);
    EXPECT_EQ(again.value(), t);
}

TEST(PrizeTable, DamagedLinesAreRefusedNamingTheirLine)
{
    using namespace std::string_literals;
    const std::vector<std::pair<std::string, std::string>> cases{
        {"price = 2\nsix = 10\n", "Line 2: \"six\" is not a tier"},
        {"price 2\n", "Line 1: expected a setting or a tier and \"=\""},
        {"price = 2,00\n", "Line 1: \"price\" needs a plain number"},
        {"price = 2\nprice = 3\n", "Line 2: \"price\" is given twice."},
        {"# x\n\n3 = 1.234\n", "Line 3: the amount of the tier \"3\" is not a plain number"},
        {"3 = -5\n", "Line 1: the amount of the tier \"3\" is not a plain number"},
        {"3 = pool\n", "Line 1: the amount of the tier \"3\""},
        {"3 = 5\n3 = 6\n", "Line 2: The tier \"3\" appears twice."},
        {"7 = 5\n", "Line 1: The tier \"7\" cannot occur: at most 6 main numbers can match."},
        {"5+1 = 5\n", "Line 1: The tier \"5+1\" cannot occur: the game has no extra numbers."},
        {"straight = 5\n", "Line 1: The tier \"straight\" cannot occur: only pick-N games"},
        {"3 of 7 = 5\n", "Line 1: The tier \"3 of 7\" cannot occur: a ticket of this game plays 6 numbers."},
        {"3 = 5\n4 = 1\0\n"s, "Line 2: the line holds a NUL byte."},
        {"4 = 99999999999999\n", "Line 1: the amount of the tier \"4\""},
        {"5 of = 1\n", "Line 1: \"5 of\" is not a tier"},
        {"box 0-way = 1\n", "Line 1: \"box 0-way\" is not a tier"},
    };
    for (const auto& [text, failure] : cases) {
        const auto table = parsePrizeTable(text, sixOf49());
        ASSERT_FALSE(table) << text;
        EXPECT_EQ(table.failure().title, "Prize Table");
        EXPECT_EQ(table.failure().text.rfind(failure, 0), 0u) << table.failure().text;
    }
}

TEST(PrizeTable, TiersThatCannotOccurAreNamed)
{
    struct Case
    {
        PrizeShape shape;
        const char* tier;
        const char* why; // empty: the tier can occur
    };
    const std::vector<Case> cases{
        {sixOf49WithBonus(), "6+1", "The tier \"6+1\" cannot occur for a ticket of 6 numbers."},
        {sixOf49WithBonus(), "5+1", ""},
        {sixOf49WithBonus(), "0+0", ""},
        {sixOf49WithBonus(), "3+2", "The tier \"3+2\" cannot occur for a ticket of 6 numbers."},
        {fiveOf69AndOneOf26(), "5+1", ""},
        {fiveOf69AndOneOf26(), "6", "The tier \"6\" cannot occur: at most 5 main numbers can match."},
        {fiveOf69AndOneOf26(), "box", "The tier \"box\" cannot occur: only pick-N games"},
        {digits(3), "box 4-way", "The tier \"box 4-way\" cannot occur: a box of 3 digits has 6, 3 or 1 orders."},
        {digits(3), "3", "The tier \"3\" cannot occur: this pick-3 game pays \"straight\" and \"box\"."},
        {digits(4), "box 12-way", ""},
        {keno(), "10 of 10", ""},
        {keno(), "3 of 11", "The tier \"3 of 11\" cannot occur: a ticket of this game plays 1 to 10 numbers."},
        {keno(), "4 of 3", "The tier \"4 of 3\" cannot occur: at most 3 main numbers can match."},
    };
    for (const Case& c : cases) {
        const auto table = readPrizeTableText(std::string(c.tier) + " = 1\n");
        ASSERT_TRUE(table) << c.tier;
        const auto why = impossibleTier(table.value().tiers.front().match, c.shape);
        if (*c.why == '\0')
            EXPECT_FALSE(why.has_value()) << c.tier << ": " << why.value_or("");
        else
            EXPECT_EQ(why.value_or("").rfind(c.why, 0), 0u) << c.tier << ": " << why.value_or("(none)");
    }
}

TEST(PrizeTable, PoolShareIsTheExpectedShareOfOneWinner)
{
    // Worked: 1,000,000 * (1 - e^-2) / 2 = 432,332.358...
    EXPECT_NEAR(poolShare(1e6, 2.0), 432332.358, 0.001);
    EXPECT_DOUBLE_EQ(poolShare(1e6, 0.0), 1e6);
    EXPECT_NEAR(poolShare(1e6, 1e-9), 1e6, 0.001);
    // The same as the expectation of pool / (1 + K) with K Poisson of mean L, summed term by term.
    for (double lambda : {0.05, 0.7, 3.0, 12.0}) {
        double sum = 0, term = std::exp(-lambda);
        for (int k = 0; k < 200; ++k) {
            sum += term / (k + 1);
            term *= lambda / (k + 1);
        }
        EXPECT_NEAR(poolShare(1.0, lambda), sum, 1e-12) << lambda;
    }
    PrizeTier tier;
    tier.pool = true;
    tier.amount = 8e6;
    EXPECT_NEAR(tierValue(tier, 1.0 / 13983816, 13983816.0 * 2), 8e6 * (1 - std::exp(-2.0)) / 2, 1e-6);
    tier.pool = false;
    EXPECT_DOUBLE_EQ(tierValue(tier, 0.5, 1e9), 8e6);
}

TEST(PrizeTable, APayerPaysTheBestTierAnOutcomeReaches)
{
    const auto table = parsePrizeTable("price = 1\n4 = 50\n4+1 = 400\n5 = 1000\n5+0 = 2000\n", sixOf49WithBonus());
    ASSERT_TRUE(table);
    const PrizePayer payer(table.value(), sixOf49WithBonus());
    EXPECT_EQ(payer.tierFor(6, 4, 0), 0);
    EXPECT_EQ(payer.tierFor(6, 4, 1), 1);
    EXPECT_EQ(payer.tierFor(6, 5, 0), 3);
    EXPECT_EQ(payer.tierFor(6, 5, 1), 2);
    EXPECT_EQ(payer.tierFor(6, 3, 1), PrizePayer::kNone);
    EXPECT_EQ(payer.tierFor(21, 3, 1), PrizePayer::kNone);

    const auto pick = parsePrizeTable("straight = 500\nbox = 40\nbox 3-way = 160\n", digits(3));
    ASSERT_TRUE(pick);
    const PrizePayer picker(pick.value(), digits(3));
    EXPECT_EQ(picker.tierForDigits(true, true, 6), 0);
    EXPECT_EQ(picker.tierForDigits(false, true, 6), 1);
    EXPECT_EQ(picker.tierForDigits(false, true, 3), 2);
    EXPECT_EQ(picker.tierForDigits(false, false, 3), PrizePayer::kNone);
    // In order pays the straight 500; the other five orders the box 40: (500 + 5 * 40) / 1000.
    EXPECT_NEAR(picker.expectedValueOfDigits(6), 0.7, 1e-12);
    // Three orders, the straight the best of them: (500 + 2 * 160) / 1000.
    EXPECT_NEAR(picker.expectedValueOfDigits(3), 0.82, 1e-12);
}

TEST(PrizeTable, ExpectedValueOfOneTicketWorkedByHand)
{
    // 6 of 49: 3 pays 10, 4 pays 100: (10 * 246,820 + 100 * 13,545) / 13,983,816.
    const auto table = parsePrizeTable("price = 2\n3 = 10\n4 = 100\n", sixOf49());
    ASSERT_TRUE(table);
    const PrizeOdds odds = prizeOdds(PrizePayer(table.value(), sixOf49()));
    EXPECT_NEAR(odds.expectedValue, (10.0 * 246820 + 100.0 * 13545) / 13983816, 1e-12);
    const std::string text = prizeOddsText(odds, "LOTTO.KRV");
    EXPECT_NE(text.find("3             1 in 57             0.0176504         10.00"), std::string::npos) << text;
    EXPECT_NE(text.find("Ticket price: 2.00"), std::string::npos);
    EXPECT_NE(text.find("0.27 (13.7 % of the price: on average a ticket loses 1.73 a draw)"), std::string::npos)
        << text;
    const std::string json = prizeOddsJson(odds);
    EXPECT_NE(json.find("{\"name\": \"3\", \"main\": 3, \"extra\": 0, \"probability\": 0.01765"), std::string::npos)
        << json;
    EXPECT_NE(json.find("\"ticket_price\": 2, \"expected_value\": 0.27"), std::string::npos) << json;
}

TEST(PrizeTable, WithoutATableTheTiersAreTheGamesMatchCounts)
{
    auto names = [](const PrizeTable& table) {
        std::vector<std::string> out;
        for (const PrizeTier& tier : table.tiers)
            out.push_back(tierName(tier.match));
        return out;
    };
    EXPECT_EQ(names(shapeTiers(sixOf49())), (std::vector<std::string>{"6", "5", "4", "3"}));
    EXPECT_EQ(names(shapeTiers(sixOf49WithBonus())),
              (std::vector<std::string>{"6+0", "5+1", "5+0", "4+1", "4+0", "3+1", "3+0"}));
    EXPECT_EQ(names(shapeTiers(fiveOf69AndOneOf26())),
              (std::vector<std::string>{"5+1", "5+0", "4+1", "4+0", "3+1", "3+0"}));
    EXPECT_EQ(names(shapeTiers(digits(3))), (std::vector<std::string>{"straight", "box 6-way", "box 3-way"}));
    EXPECT_EQ(names(shapeTiers(keno())).front(), "10 of 10");
    EXPECT_FALSE(shapeTiers(sixOf49()).priced);
    const std::string json = prizeOddsJson(prizeOdds(PrizePayer(shapeTiers(digits(3)), digits(3))));
    EXPECT_NE(json.find("{\"name\": \"straight\", \"main\": 0, \"extra\": 0, \"probability\": 0.001, \"one_in\": 1000, "
                        "\"prize\": null}"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"ticket_price\": null, \"expected_value\": null"), std::string::npos);
}

TEST(PrizeTable, TemplatesReadAndFitTheirShapes)
{
    for (const PrizeTemplate& t : prizeTemplates())
        EXPECT_TRUE(readPrizeTableText(t.text)) << t.name;
    const std::vector<std::pair<PrizeShape, std::size_t>> fits{
        {sixOf49WithBonus(), 5}, {fiveOf69AndOneOf26(), 9}, {digits(3), 3}, {digits(4), 5}, {keno(), 37}};
    for (const auto& [shape, tiers] : fits) {
        const PrizeTable table = templateFor(shape);
        EXPECT_EQ(table.tiers.size(), tiers);
        EXPECT_TRUE(checkPrizeTable(table, shape)) << prizeTableText(table);
    }
    // A keno game of 3 to 10 spots keeps the template's tiers of 3 spots and more.
    const PrizeShape fewer = shapeOf({SetRecord{1, 20, 1, 80, 3, 10}});
    EXPECT_EQ(templateFor(fewer).tiers.size(), 35u);
    // Any other shape: its match counts, the top a pool, amounts rounded to two digits.
    const PrizeTable own = templateFor(sixOf49());
    ASSERT_TRUE(checkPrizeTable(own, sixOf49()));
    EXPECT_TRUE(own.tiers.front().pool);
    EXPECT_DOUBLE_EQ(own.tiers[3].amount, 4.7); // 1/12 of the price over the chance of 3, 1 in 56.66
    EXPECT_DOUBLE_EQ(own.ticketsSold, 13983816);
}

} // namespace
