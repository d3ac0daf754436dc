/*
 * Checks the evidence figures from three sides: tails and small ranges against values worked out
 * by hand, simulated fair histories against the 5 % level, and planted biases against what the
 * verdict says. Most tests build a game, run the evidence over it with the range and options of
 * the two small helpers, and then read the sets, the pairs, the totals or the sentences of the
 * result. Random histories start from fixed seeds, so a failure can be repeated.
 */
#include "analysis/evidence.h"
#include "analysis/fair_draw_tails.h"
#include "analysis/pair_simulation.h"
#include "evidence_calibration.h"
#include "test_games.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace karvo::analysis {
namespace {

using test::makeGame;
using test::randomGame;
using test::Shape;

// The first field is the number of the last draw and the second the number of draws, so equal
// values cover draws 1 to the last.
DrawRange whole(std::uint32_t draws)
{
    return DrawRange{static_cast<std::int32_t>(draws), static_cast<std::int32_t>(draws), 10};
}

EvidenceOptions quick()
{
    EvidenceOptions options;
    options.pairRuns = 200;
    return options;
}

// 6 of 49 where `favoured` is drawn with the given weight, the others with weight 1 (without replacement).
game::GameBlock plantedLotto(unsigned draws, unsigned favoured, double weight, std::uint32_t seed)
{
    // Draws by weight: with weight 1.5 the favoured number has 1.5 / 49.5, about 3.0 %, on the
    // first pick instead of 1 / 49, about 2.0 %.
    std::mt19937_64 rng(seed);
    std::vector<std::vector<unsigned>> history;
    for (unsigned d = 0; d < draws; ++d) {
        std::vector<unsigned> pool(49);
        std::iota(pool.begin(), pool.end(), 1u);
        std::vector<unsigned> drawn;
        while (drawn.size() < 6) {
            double total = 0;
            // The total is summed anew for each pick, since the pool shrinks and the favoured
            // number may already be gone from it.
            for (unsigned n : pool)
                total += n == favoured ? weight : 1.0;
            double pick = std::uniform_real_distribution<double>(0, total)(rng);
            std::size_t at = 0;
            // Takes weights off the pick until it falls below 0; the number reached is the one
            // drawn. The loop ends at the last number even if rounding leaves the pick at 0 or
            // above, so the index stays inside the pool.
            for (; at + 1 < pool.size(); ++at) {
                pick -= pool[at] == favoured ? weight : 1.0;
                if (pick < 0)
                    break;
            }
            drawn.push_back(pool[at]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        }
        history.push_back(drawn);
    }
    return makeGame({{1, 6, 1, 49}}, history);
}

// Holm multiplies the smallest p by the number of tests, the next by one less and so on, and lets
// no result fall below the one before or rise above 1. In the first case 0.005 * 4 = 0.02, 0.01 *
// 3 = 0.03, 0.03 * 2 = 0.06, and 0.04 * 1 is raised to 0.06. The results stand in the places of
// their inputs, not in sorted order.
TEST(FairDrawTails, HolmCorrectsStepDownAndKeepsTheOrder)
{
    const struct
    {
        std::vector<double> p;
        std::vector<double> corrected;
    } cases[] = {
        {{0.01, 0.04, 0.03, 0.005}, {0.03, 0.06, 0.06, 0.02}},
        {{0.5, 0.6}, {1.0, 1.0}},
        {{0.02}, {0.02}},
        {{0.01, 0.01, 0.2}, {0.03, 0.03, 0.2}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const auto got = holmCorrected(c.p);
        ASSERT_EQ(got.size(), c.corrected.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.corrected[i], 1e-15) << i;
    }
}

TEST(FairDrawTails, EdgesOfTheTails)
{
    // At least 0 of 10 is certain and at least 11 of 10 impossible, so these values must be exact,
    // not merely near.
    EXPECT_EQ(binomialAtLeast(0, 10, 0.3), 1.0);
    EXPECT_EQ(binomialAtLeast(11, 10, 0.3), 0.0);
    EXPECT_EQ(binomialAtMost(10, 10, 0.3), 1.0);
    EXPECT_EQ(binomialTwoSided(3, 10, 0.3), 1.0); // the mean's own count is never unusual
    EXPECT_EQ(geometricAtLeast(0, 0.1), 1.0);
    // Two misses in a row at a chance of 0.1: 0.9 * 0.9 = 0.81.
    EXPECT_NEAR(geometricAtLeast(2, 0.1), 0.81, 1e-15);
    EXPECT_EQ(chiSquareAbove(0.0, 3), 1.0);
    // The quantile is the smallest count reaching the share.
    const std::uint32_t q = binomialQuantile(100, 0.25, 0.975);
    // One minus the chance of at least q + 1 is the chance of at most q, which must reach the
    // share; the next line is the chance of at most q - 1, which must not.
    EXPECT_GE(1.0 - binomialAtLeast(q + 1, 100, 0.25), 0.975);
    EXPECT_LT(1.0 - binomialAtLeast(q, 100, 0.25), 0.975);
    // A round trip: the success chance found for 30 of 100 must give back the tail of 0.8 it was
    // asked for.
    EXPECT_NEAR(binomialAtLeast(30, 100, binomialSuccessFor(30, 100, 0.8)), 0.8, 1e-12);
}

TEST(Evidence, AWorkedRangeGivesItsFiguresByHand)
{
    // 1 of 1 ... 4 over 10 draws: counts 4, 2, 2, 2 against 2.5 each.
    const auto game = makeGame({{1, 1, 1, 4}}, {{1}, {2}, {1}, {3}, {1}, {4}, {2}, {3}, {4}, {1}});
    const Evidence e = evidence(game, whole(10), quick());
    ASSERT_EQ(e.sets.size(), 1u);
    const SetEvidence& s = e.sets[0];
    EXPECT_TRUE(s.frequency.run);
    EXPECT_NEAR(s.frequency.statistic, 1.2, 1e-12); // (1.5^2 + 3 * 0.5^2) / 2.5, no correction for k = 1
    EXPECT_EQ(s.frequency.df, 3.0);
    ASSERT_EQ(s.perNumber.size(), 4u);
    // The set starts at 1, so index i is number i + 1. Number 1 came in draws 1, 3, 5 and 10, and
    // since 10 is the last draw its absence is 0.
    EXPECT_EQ(s.perNumber[0].count, 4u);
    EXPECT_EQ(s.perNumber[0].currentSkip, 0u);
    EXPECT_EQ(s.perNumber[1].currentSkip, 3u); // 2 last came in draw 7 of 10
    EXPECT_NEAR(s.perNumber[1].skipTail, std::pow(0.75, 3), 1e-15);
    EXPECT_DOUBLE_EQ(s.perNumber[0].expected, 2.5);
    // Neighbouring draws 1 ... 10 share a number nowhere.
    EXPECT_EQ(s.repeatMean, 0.0);
    // One number out of four is drawn again in the next draw with a chance of 1 / 4.
    EXPECT_DOUBLE_EQ(s.repeatExpected, 0.25);
    EXPECT_FALSE(e.pairsRun); // one number a draw has no pairs
}

TEST(Evidence, FairHistoriesHoldTheLevelTestByTest)
{
    // A smaller count than the full check (see the calibration tool): 3 standard errors of the share.
    const struct
    {
        Shape shape;
        unsigned histories;
    } shapes[] = {{Shape::lotto, 300}, {Shape::keno, 150}};
    for (const auto& s : shapes) {
        const test::Calibration c = test::calibrate(s.shape, s.histories, 100, 100, 4242);
        // For 300 histories this is 3 * 0.0126 = 0.038, so a share of up to 0.088 passes. Fewer
        // histories widen the margin: 150 allow up to 0.103.
        const double margin = 3.0 * std::sqrt(0.05 * 0.95 / s.histories);
        for (const test::CalibrationShare& t : c.tests) {
            // A test that skipped some histories would have its share taken over fewer of them
            // than the margin assumes.
            EXPECT_EQ(t.histories, s.histories) << t.test;
            if (t.discrete)
                EXPECT_LE(t.belowLevel, 0.05 + margin) << t.test;
            else
                EXPECT_NEAR(t.belowLevel, 0.05, margin) << t.test;
        }
        // Correcting for many tests at once can press the rate below 5 %, so it is bounded from
        // above alone.
        EXPECT_LE(c.falseAlarms, 0.05 + margin);
    }
}

TEST(Evidence, APlantedBiasIsFoundInALongRangeAndNamedButNotInAShortOne)
{
    const auto game = plantedLotto(2000, 17, 1.5, 99);
    const Evidence longRange = evidence(game, whole(2000), quick());
    const SetEvidence& s = longRange.sets[0];
    // numberAt is an index into perNumber, not a number: number 17 stands at index 16.
    EXPECT_EQ(s.perNumber[s.numberAt].number, 17u);
    EXPECT_LT(s.perNumber[16].pCorrected, 0.01);
    EXPECT_LT(longRange.smallestCorrected, 0.01);
    EXPECT_NE(longRange.verdict.find("Number 17 is drawn more often than a fair draw would explain"), std::string::npos)
        << longRange.verdict;
    EXPECT_LT(s.relativeBias, 0.5); // 2,000 draws can see a bias of one half

    // Draws 1901 to 2000 of the same biased history: the bias is still there, but the range is too
    // short to show it.
    const DrawRange last100{2000, 100, 10};
    const Evidence shortRange = evidence(game, last100, quick());
    EXPECT_GE(shortRange.sets[0].perNumber[16].pCorrected, 0.01);
    // Searching backwards from position 0 can match at the start alone, so the verdict has to
    // begin with these words.
    EXPECT_EQ(shortRange.verdict.rfind("Nothing here is more than chance", 0), 0u) << shortRange.verdict;
    // The power line says why: only a far larger bias can be seen in 100 draws (about twice as often).
    EXPECT_GT(shortRange.sets[0].relativeBias, 0.9);
    EXPECT_LT(shortRange.sets[0].relativeBias, 1.6);
    ASSERT_EQ(shortRange.powerLines.size(), 1u);
    EXPECT_NE(shortRange.powerLines[0].find("With 100 draws"), std::string::npos);
}

TEST(Evidence, EachCageOfADigitGameIsTestedOnItsOwn)
{
    // Pick-3 where the second cage gives 7 far too often; the other cages are fair.
    std::mt19937 rng(5);
    std::vector<std::vector<unsigned>> history;
    for (unsigned d = 0; d < 300; ++d) {
        // 100 of the 300 draws give 7 for certain and the other 200 one time in ten, so about 120
        // sevens come where a fair cage gives 30.
        const unsigned second = d % 3 == 0 ? 7 : rng() % 10;
        history.push_back({static_cast<unsigned>(rng() % 10), second, static_cast<unsigned>(rng() % 10)});
    }
    const auto game = makeGame({{1, 1, 0, 9}, {2, 1, 0, 9}, {3, 1, 0, 9}}, history);
    const Evidence e = evidence(game, whole(300), quick());
    ASSERT_EQ(e.sets.size(), 3u);
    for (const SetEvidence& s : e.sets) {
        EXPECT_EQ(s.numbers, 10u);
        EXPECT_EQ(s.picks, 1u);
        EXPECT_DOUBLE_EQ(s.perNumber[0].expected, 30.0);
    }
    EXPECT_LT(e.sets[1].frequency.p, 1e-6);
    // The p-values of fair cages vary by chance, so the bound is far below the 5 % level.
    EXPECT_GT(e.sets[0].frequency.p, 0.001);
    EXPECT_GT(e.sets[2].frequency.p, 0.001);
    EXPECT_NE(e.verdict.find("Number 7 of set 2 is drawn more often"), std::string::npos) << e.verdict;
    EXPECT_FALSE(e.pairsRun);
    // Cages alike can find the same bias: one power line speaks for them.
    ASSERT_EQ(e.powerLines.size(), 1u);
    EXPECT_NE(e.powerLines[0].find("one number of sets 1, 2 and 3 4 times in 5"), std::string::npos) << e.powerLines[0];
}

TEST(Evidence, ShortEmptyAndDamagedRangesTestOnlyWhatTheyCan)
{
    const struct
    {
        const char* what;
        game::GameBlock game;
        DrawRange range;
        bool anything;
    } cases[] = {
        {"no draws", makeGame({{1, 6, 1, 49}}, {}), DrawRange{0, 0, 0}, false},
        {"one draw", makeGame({{1, 6, 1, 49}}, {{1, 2, 3, 4, 5, 6}}), whole(1), true},
        {"every number drawn", makeGame({{1, 3, 1, 3}}, std::vector<std::vector<unsigned>>(30, {1, 2, 3})),
         whole(30), true /* the totals never change, but nothing is random in the set */},
        {"repeats and strays", makeGame({{1, 5, 1, 30}}, std::vector<std::vector<unsigned>>(40, {3, 3, 31, 0, 7})),
         whole(40), true},
        {"damaged random", randomGame(Shape::damaged, 120, 3), whole(120), true},
        {"random sets", randomGame(Shape::randomSets, 150, 11), whole(150), true},
    };
    for (const auto& c : cases) {
        const Evidence e = evidence(c.game, c.range, quick());
        EXPECT_FALSE(e.verdict.empty()) << c.what;
        const bool ran = std::any_of(e.lines.begin(), e.lines.end(), [](const EvidenceLine& l) { return l.outcome.run; });
        // The flag works one way: false demands that no line ran, while true leaves open which
        // tests did.
        if (!c.anything) {
            EXPECT_FALSE(ran) << c.what;
        }
        // Lines that did not run are checked too. A NaN fails these comparisons, so a division of
        // 0 by 0 in an empty or damaged range would show here.
        for (const EvidenceLine& l : e.lines) {
            EXPECT_GE(l.outcome.p, 0.0) << c.what << l.name;
            EXPECT_LE(l.outcome.p, 1.0) << c.what << l.name;
            EXPECT_GE(l.outcome.corrected, l.outcome.p) << c.what << l.name;
        }
    }
    // A number outside the set or repeated in a draw counts once or not at all.
    const Evidence strays = evidence(cases[3].game, whole(40), quick());
    // Index 2 is number 3 and index 6 is number 7. The draws hold 3 twice, so counting repeats
    // would give 80 instead of 40.
    EXPECT_EQ(strays.sets[0].perNumber[2].count, 40u);
    EXPECT_EQ(strays.sets[0].perNumber[6].count, 40u);
    const Evidence all = evidence(cases[2].game, whole(30), quick());
    // With 3 of 3 drawn, each number comes in every draw, and the counts have no chance in them to
    // test.
    EXPECT_FALSE(all.sets[0].tested);
}

TEST(Evidence, ThePairTestIsTheSameOnAnyNumberOfThreadsAndFindsAPlantedPair)
{
    // 6 of 49 whose draws carry 5 and 9 together one time in four.
    std::mt19937 rng(8);
    std::vector<std::vector<unsigned>> history;
    for (unsigned d = 0; d < 200; ++d) {
        std::vector<unsigned> pool(49);
        std::iota(pool.begin(), pool.end(), 1u);
        std::shuffle(pool.begin(), pool.end(), rng);
        std::vector<unsigned> drawn(pool.begin(), pool.begin() + 6);
        // The pair goes in only where both numbers are missing, or a draw could hold 5 or 9 twice.
        // That is the case in about 38 of the 50 draws tried, while a fair pair meets about 2.6
        // times in 200 draws.
        if (d % 4 == 0 && std::find(drawn.begin(), drawn.end(), 5u) == drawn.end() &&
            std::find(drawn.begin(), drawn.end(), 9u) == drawn.end()) {
            drawn[0] = 5;
            drawn[1] = 9;
        }
        history.push_back(drawn);
    }
    const auto game = makeGame({{1, 6, 1, 49}}, history);
    EvidenceOptions one = quick(), many = quick();
    // The two option sets differ in nothing but the threads, so the p-values below are compared
    // for exact equality.
    one.threads = 1;
    many.threads = 4;
    const Evidence a = evidence(game, whole(200), one);
    const Evidence b = evidence(game, whole(200), many);
    ASSERT_TRUE(a.pairsRun);
    EXPECT_EQ(a.pairs.test.p, b.pairs.test.p);
    EXPECT_EQ(a.pairs.first, 5u);
    EXPECT_EQ(a.pairs.second, 9u);
    EXPECT_EQ(a.pairs.runs, 200u);
    // None of the 200 simulated histories reaches the planted pair, and the tested history counts
    // as one more: (0 + 1) / (200 + 1).
    EXPECT_NEAR(a.pairs.test.p, 1.0 / 201.0, 1e-12); // no fair history comes near
    EXPECT_GT(a.pairs.margin, 0.0);
}

TEST(Evidence, ItsWordsSayWhatTheFiguresSupportAndNothingMore)
{
    const game::GameBlock games[] = {randomGame(Shape::lotto, 100, 1), randomGame(Shape::keno, 300, 2),
                                     randomGame(Shape::pick3, 200, 3), plantedLotto(2000, 17, 1.5, 99)};
    for (const auto& game : games) {
        const Evidence e = evidence(game, whole(game.drawCount()), quick());
        std::vector<std::string> texts{e.verdict};
        for (const EvidenceLine& l : e.lines)
            texts.push_back(l.meaning);
        texts.insert(texts.end(), e.powerLines.begin(), e.powerLines.end());
        // Taken by value, because the text is turned to lower case in place before the search.
        for (std::string text : texts) {
            // The parameter is unsigned char because std::tolower is undefined for the negative
            // values a plain char may hold.
            std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
            // The space in front limits the match to words that begin with these letters: residue
            // passes, but even due to is refused in the texts.
            EXPECT_EQ(text.find(" due"), std::string::npos) << text;
            EXPECT_EQ(text.find("streak"), std::string::npos) << text;
            EXPECT_EQ(text.find('\n'), std::string::npos) << text; // one line each
        }
    }
}

TEST(Evidence, AnAbsenceIsToldAsOneNumberInSoMany)
{
    // 17 draws without number 1 in 6 of 49: a fair draw leaves a number out that long about 1 time in 9.
    std::vector<std::vector<unsigned>> history(30, {2, 3, 4, 5, 6, 7});
    // Draws 1 to 13 hold number 1. The next loop fills draws 14 to 30 with numbers from 15 up,
    // which leaves 1 out for 17 draws.
    for (unsigned d = 0; d < 13; ++d)
        history[d] = {1, 8, 9, 10, 11, 12};
    for (unsigned d = 13; d < 30; ++d)
        history[d] = {2 + d % 40, 3 + d % 40, 4 + d % 40, 5 + d % 40, 6 + d % 40, 7 + d % 40};
    const auto game = makeGame({{1, 6, 1, 49}}, history);
    const Evidence e = evidence(game, whole(30), quick());
    EXPECT_EQ(e.sets[0].perNumber[0].currentSkip, 17u);
    // A draw misses number 1 with a chance of 43 / 49, and 17 in a row with (43 / 49)^17, about
    // 0.109 or 1 in 9.2.
    EXPECT_NEAR(1.0 / e.sets[0].perNumber[0].skipTail, 9.2, 0.05);
}

TEST(Evidence, PValuesReadAsPlainChances)
{
    // Larger chances are told as so many in 100 and small ones as once in so many, rounded: 1 /
    // 0.003 = 333 reads 330. The figure itself stops at < 0.001, while the words still tell 1 in
    // 2,500 from practically never.
    const struct
    {
        double p;
        const char* shown;
        const char* chance;
    } cases[] = {
        {0.41, "0.41", "about 41 in 100 times"},   {0.034, "0.034", "about 3 in 100 times"},
        {0.003, "0.003", "about once in 330 times"}, {0.0004, "< 0.001", "about once in 2,500 times"},
        {1.0, "1", "nearly always"},               {1e-14, "< 0.001", "practically never"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pText(c.p), c.shown) << c.p;
        EXPECT_EQ(chanceText(c.p), c.chance) << c.p;
    }
}

} // namespace
} // namespace karvo::analysis
