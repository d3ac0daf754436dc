// The exact odds of prize tiers: the published figures of the common shapes, exhaustive counts on small
// games, and SciPy's hypergeometric distribution for keno.

#include "play/prize_odds.h"
#include "play/prize_report.h"
#include "play/prize_table.h"
#include "prize_games.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <sstream>

using namespace karvo;
using namespace karvo::play;
using namespace karvo::test;

namespace {

TierMatch matchOf(const std::string& name)
{
    const auto table = readPrizeTableText(name + " = 1\n");
    if (!table || table.value().tiers.size() != 1)
        throw std::runtime_error("not a tier: " + name);
    return table.value().tiers.front().match;
}

struct Published
{
    const char* game;
    PrizeShape shape;
    const char* tier;
    const char* odds;
};

TEST(PrizeOdds, TiersAgreeWithThePublishedOddsOfTheCommonShapes)
{
    const std::vector<Published> cases{
        {"6 of 49", sixOf49(), "6", "1 in 13,983,816"},
        {"6 of 49", sixOf49(), "5", "1 in 54,201"},
        {"6 of 49", sixOf49(), "4", "1 in 1,032"},
        {"6 of 49", sixOf49(), "3", "1 in 57"},
        {"6 of 49 + bonus", sixOf49WithBonus(), "5+1", "1 in 2,330,636"},
        {"6 of 49 + bonus", sixOf49WithBonus(), "5+0", "1 in 55,491"},
        {"6 of 49 + bonus", sixOf49WithBonus(), "6", "1 in 13,983,816"},
        {"5 of 69 + 1 of 26", fiveOf69AndOneOf26(), "5+1", "1 in 292,201,338"},
        {"5 of 69 + 1 of 26", fiveOf69AndOneOf26(), "5+0", "1 in 11,688,054"},
        {"5 of 69 + 1 of 26", fiveOf69AndOneOf26(), "0+1", "1 in 38"},
        {"pick-3", digits(3), "straight", "1 in 1,000"},
        {"pick-3", digits(3), "box 6-way", "1 in 167"},
        {"pick-3", digits(3), "box 3-way", "1 in 333"},
        {"pick-4", digits(4), "box 24-way", "1 in 417"},
        {"pick-4", digits(4), "box 4-way", "1 in 2,500"},
        {"keno", keno(), "10 of 10", "1 in 8,911,711"},
        {"keno", keno(), "0 of 10", "1 in 22"},
        {"keno", keno(), "1 of 1", "1 in 4.00"},
    };
    for (const Published& c : cases)
        EXPECT_EQ(oneInText(tierChance(matchOf(c.tier), c.shape)), c.odds) << c.game << ", tier " << c.tier;
}

// Every draw of a small game, counted: one drum (a bonus drawn after the main numbers from the same drum)
// and optionally a second drum for the extra number.
struct SmallGame
{
    const char* name;
    std::vector<SetRecord> sets;
    std::vector<std::vector<int>> ticket; // numbers by cage
};

MatchChances countEveryDraw(const PrizeShape& shape, const std::vector<std::vector<int>>& ticket)
{
    const PrizeDrum& first = shape.drums.front();
    const unsigned n = first.size();
    std::uint32_t mine = 0;
    for (int number : ticket[0])
        mine |= 1u << (number - first.low);
    std::uint32_t mineLater = 0;
    unsigned laterSize = 1, laterPicks = 0;
    if (shape.drums.size() > 1) {
        laterSize = shape.drums[1].size();
        laterPicks = shape.drums[1].extraPicks;
        for (int number : ticket[1])
            mineLater |= 1u << (number - shape.drums[1].low);
    }
    MatchChances counts(first.mainPicks + 1, std::vector<double>(first.extraPicks + laterPicks + 1, 0.0));
    double total = 0;
    for (std::uint32_t main = 0; main < (1u << n); ++main) {
        if (std::popcount(main) != static_cast<int>(first.mainPicks))
            continue;
        for (std::uint32_t bonus = 0; bonus < (1u << n); ++bonus) {
            if ((bonus & main) != 0 || std::popcount(bonus) != static_cast<int>(first.extraPicks))
                continue;
            for (std::uint32_t later = 0; later < (1u << laterSize); ++later) {
                if (std::popcount(later) != static_cast<int>(laterPicks))
                    continue;
                const int m = std::popcount(main & mine);
                const int e = std::popcount(bonus & mine) + std::popcount(later & mineLater);
                counts[m][e] += 1;
                total += 1;
            }
        }
    }
    for (auto& row : counts)
        for (double& count : row)
            count /= total;
    return counts;
}

TEST(PrizeOdds, ChancesAgreeWithACountOfEveryDrawOfSmallGames)
{
    const std::vector<SmallGame> games{
        {"3 of 10", {SetRecord{1, 3, 1, 10, 3, 3}}, {{2, 5, 9}}},
        {"3 of 10, a ticket of 5", {SetRecord{1, 3, 1, 10, 3, 5}}, {{1, 2, 3, 4, 5}}},
        {"4 of 12, a ticket of 2", {SetRecord{1, 4, 1, 12, 2, 6}}, {{7, 12}}},
        {"3 of 9 and a bonus", {SetRecord{1, 3, 1, 9, 3, 3}, SetRecord{1, 1, 1, 9, 3, 3}}, {{1, 4, 8}}},
        {"3 of 9 and two bonus", {SetRecord{1, 3, 1, 9, 4, 4}, SetRecord{1, 2, 1, 9, 4, 4}}, {{1, 4, 8, 9}}},
        {"2 of 7 and 1 of 4", {SetRecord{1, 2, 1, 7, 2, 2}, SetRecord{2, 1, 1, 4, 1, 1}}, {{3, 6}, {2}}},
        {"2 of 7 and 2 of 5", {SetRecord{1, 2, 1, 7, 3, 3}, SetRecord{2, 2, 1, 5, 1, 2}}, {{1, 3, 6}, {2}}},
    };
    for (const SmallGame& g : games) {
        GameBuilder builder;
        builder.named("SMALL.KRV");
        for (const SetRecord& set : g.sets)
            builder.set(set);
        const PrizeShape shape = prizeShapeOf(builder.build().header()).value();
        std::vector<unsigned> played;
        for (const auto& cage : g.ticket)
            played.push_back(static_cast<unsigned>(cage.size()));
        const MatchChances exact = matchChances(shape, played);
        const MatchChances counted = countEveryDraw(shape, g.ticket);
        ASSERT_EQ(exact.size(), counted.size()) << g.name;
        double sum = 0;
        for (std::size_t m = 0; m < exact.size(); ++m) {
            ASSERT_EQ(exact[m].size(), counted[m].size()) << g.name;
            for (std::size_t e = 0; e < exact[m].size(); ++e) {
                EXPECT_NEAR(exact[m][e], counted[m][e], 1e-12) << g.name << ": " << m << "+" << e;
                sum += exact[m][e];
            }
        }
        EXPECT_NEAR(sum, 1.0, 1e-12) << g.name;
    }
}

TEST(PrizeOdds, BoxWaysCountTheOrdersOfRepeatedDigits)
{
    const std::vector<std::pair<std::vector<unsigned>, unsigned>> cases{
        {{1, 2, 3}, 6}, {{1, 1, 3}, 3}, {{7, 7, 7}, 1}, {{1, 2, 3, 4}, 24}, {{1, 1, 2, 3}, 12},
        {{1, 1, 2, 2}, 6}, {{1, 1, 1, 2}, 4}, {{5, 5, 5, 5}, 1}};
    for (const auto& [ticket, ways] : cases)
        EXPECT_EQ(boxWays(ticket), ways);
    EXPECT_EQ(possibleBoxWays(3), (std::vector<unsigned>{6, 3, 1}));
    EXPECT_EQ(possibleBoxWays(4), (std::vector<unsigned>{24, 12, 6, 4, 1}));
}

// SciPy's hypergeometric distribution, an independent computation of the keno tiers: one line of chances
// per spot count, matched 0 ... spots. Nothing when this machine's interpreter has no SciPy.
std::optional<std::vector<std::vector<double>>> scipyKenoChances()
{
    const char* script = "/usr/bin/python3 -c \"from scipy.stats import hypergeom\n"
                         "for s in range(1, 11):\n"
                         "    print(' '.join(repr(float(hypergeom.pmf(k, 80, 20, s))) for k in range(s + 1)))\" "
                         "2>/dev/null";
    FILE* pipe = ::popen(script, "r");
    if (pipe == nullptr)
        return std::nullopt;
    std::string output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    if (::pclose(pipe) != 0 || output.empty())
        return std::nullopt;
    std::vector<std::vector<double>> rows;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream values(line);
        rows.emplace_back();
        for (double value; values >> value;)
            rows.back().push_back(value);
    }
    return rows;
}

TEST(PrizeOdds, KenoSpotsAgreeWithSciPy)
{
    const auto reference = scipyKenoChances();
    if (!reference)
        GTEST_SKIP() << "/usr/bin/python3 with SciPy is not installed here";
    ASSERT_EQ(reference->size(), 10u);
    const PrizeShape shape = keno();
    for (unsigned spots = 1; spots <= 10; ++spots) {
        const MatchChances chances = matchChances(shape, {spots});
        for (unsigned k = 0; k <= spots; ++k) {
            const double expected = (*reference)[spots - 1].at(k);
            EXPECT_NEAR(chances[k][0], expected, 1e-12 * std::max(1.0, expected)) << k << " of " << spots;
            EXPECT_NEAR(tierChance(matchOf(std::to_string(k) + " of " + std::to_string(spots)), shape), expected,
                        expected * 1e-9);
        }
    }
}

TEST(PrizeOdds, TextsOfOddsAndMoney)
{
    EXPECT_EQ(oneInText(0.0), "never");
    EXPECT_EQ(oneInText(1.0), "1 in 1.00");
    EXPECT_EQ(oneInText(1.0 / 9.999), "1 in 10");
    EXPECT_EQ(groupedWhole(0), "0");
    EXPECT_EQ(groupedWhole(999), "999");
    EXPECT_EQ(groupedWhole(1000), "1,000");
    EXPECT_EQ(groupedWhole(292201338), "292,201,338");
    EXPECT_EQ(moneyText(140000), "140,000.00");
    EXPECT_EQ(moneyText(-128750), "\u2212" "128,750.00");
    EXPECT_EQ(moneyText(-0.001), "0.00");
    EXPECT_EQ(moneyText(0.125), "0.13");
    EXPECT_EQ(probabilityText(1.0 / 13983816), "0.0000000715112");
    EXPECT_EQ(probabilityText(0.5), "0.500000");
    EXPECT_EQ(probabilityText(1e-9), "1.00000e-09");
}

TEST(PrizeOdds, CombinationCountsSaturate)
{
    EXPECT_EQ(combinations(49, 6), 13983816u);
    EXPECT_EQ(combinations(80, 20), 3535316142212174320u);
    EXPECT_EQ(combinations(99, 49), UINT64_MAX);
    EXPECT_EQ(combinations(5, 7), 0u);
    EXPECT_EQ(sixOf49WithBonus().drawCount(), 13983816u * 43);
    EXPECT_EQ(fiveOf69AndOneOf26().drawCount(), 292201338u);
    EXPECT_EQ(digits(4).drawCount(), 10000u);
}

} // namespace
