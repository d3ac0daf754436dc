#pragma once

#include "draw_range.h"
#include "game/game_block.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace karvo::analysis {

// Whether the figures of a range are more than chance: each figure the program shows (counts, skips,
// pairs, repeats, odd/even, totals) tested against what a fair draw gives, and one verdict after
// correcting for the number of tests.

// The 5 % level every verdict and band is drawn at.
inline constexpr double kEvidenceLevel = 0.05;

// One test's outcome. A test that the range is too short for is not run and stays out of the verdict.
struct TestOutcome
{
    bool run = false;
    double statistic = 0.0;
    double df = 0.0; // degrees of freedom; 0 for a test without any
    double p = 1.0;
    double corrected = 1.0; // Holm's over every test of the verdict
};

struct NumberEvidence
{
    unsigned number = 0;
    std::uint32_t count = 0;
    double expected = 0.0;
    double p = 1.0;          // twice the smaller binomial tail of the count, at most 1
    double pCorrected = 1.0; // Holm's over the set's numbers
    std::uint32_t currentSkip = 0; // range draws since the number last came (the range's size if never)
    double skipTail = 1.0;         // a fair draw's chance of an absence at least this long
    double skipCorrected = 1.0;    // Holm's over the set's numbers
};

// A class of skip lengths from ... to (inclusive; to is kOpenClass for the last class).
struct SkipClass
{
    static constexpr std::uint32_t kOpenClass = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t from = 0;
    std::uint32_t to = kOpenClass;
    double observed = 0.0; // skips that ended at a length in the class
    double expected = 0.0; // what a fair draw gives for the draws the numbers were waiting in the class
};

struct SetEvidence
{
    std::size_t set = 0; // 0-based
    unsigned lowest = 0;
    unsigned numbers = 0; // N
    unsigned picks = 0;   // k
    bool tested = false;  // false: a set drawing all its numbers (or none) has nothing to test

    TestOutcome frequency; // (N-1)/(N-k) times Pearson's X^2 against n k / N, N-1 degrees of freedom
    std::vector<NumberEvidence> perNumber;
    TestOutcome number;      // the smallest corrected p of perNumber, standing for the set in the verdict
    std::size_t numberAt = 0; // its row
    std::uint32_t bandLow = 0;  // a fair draw's count lies in bandLow ... bandHigh for 95 % of numbers
    std::uint32_t bandHigh = 0;

    TestOutcome skips; // the skips' lengths against the geometric distribution, pooled classes
    std::vector<SkipClass> skipClasses;
    TestOutcome currentSkip; // the smallest corrected skip tail
    std::size_t currentSkipAt = 0;

    TestOutcome repeats; // numbers of the previous draw that came again, against the hypergeometric mean
    double repeatMean = 0.0;
    double repeatExpected = 0.0;

    TestOutcome oddEven; // odd numbers per draw against their hypergeometric distribution
    double oddMean = 0.0;
    double oddExpected = 0.0;

    // The smallest excess of one number over k/N, relative to it, that the per-number test finds 4 times in 5
    // at the 5 % level after correcting for the N numbers; findable false when no excess could.
    bool biasFindable = false;
    double relativeBias = 0.0;
};

// The largest count of a pair drawn together in the range against the largest of all C(N, 2) counts of
// fair draws, found by simulating fair histories of the same length with a fixed seed.
struct PairEvidence
{
    std::size_t set = 0;
    std::uint32_t largest = 0;
    std::uint32_t pairsAtLargest = 0; // ties are broken by how many pairs reach the largest count
    unsigned first = 0;  // the lowest pair reaching it
    unsigned second = 0;
    std::uint32_t runs = 0;
    double margin = 0.0; // 95 % margin of the simulated p
    TestOutcome test;
};

struct TotalsEvidence
{
    double autocorrelation = 0.0; // lag 1 of the draw totals
    TestOutcome ljungBox;         // Ljung-Box at lag 1
    std::uint32_t runsSeen = 0;   // runs above/below the median
    double runsExpected = 0.0;
    TestOutcome runs;
};

// One line of the verdict's family: a test, what it means in one plain line.
struct EvidenceLine
{
    std::string name;    // "Frequency", "Number 7", ...
    std::size_t set = 0; // 0-based; the game's own tests (pairs, totals) say set 0 of a one-set game
    bool ofGame = false; // a test of the whole game (the totals) rather than of one set
    TestOutcome outcome;
    std::string meaning;
};

struct EvidenceOptions
{
    std::uint64_t seed = 20270104;
    std::uint32_t pairRuns = 0; // 0: as many as keep the simulation's work within its budget (see below)
    unsigned threads = 0;       // 0: every core
    bool pairs = true;          // false leaves the pair test out (its simulation is the one slow part)
};

// The runs a pair simulation gets by default: at most 2,000, at least 200, fewer when the range is long.
std::uint32_t defaultPairRuns(std::uint32_t draws, unsigned picks);

struct Evidence
{
    DrawSpan span;
    std::uint32_t draws = 0;
    bool multipleSets = false;
    std::vector<SetEvidence> sets;
    bool pairsRun = false;
    PairEvidence pairs;
    TotalsEvidence totals;
    std::vector<EvidenceLine> lines;
    double smallestCorrected = 1.0;
    std::string verdict;
    std::vector<std::string> powerLines; // one per tested set
};

// The evidence of the range's draws. Slots outside a set's range and numbers repeated in one draw count
// once or not at all, as the other statistics count them.
Evidence evidence(const game::GameBlock& game, const DrawRange& range, const EvidenceOptions& options = {});

// Each number's count and absence in one set (0-based) of the range, with their p-values corrected over
// the set's numbers (what General Statistics shows beside its figures); empty for a set with nothing to
// test.
std::vector<NumberEvidence> numbersEvidence(const game::GameBlock& game, const DrawRange& range, std::size_t set);

// How a player reads a p-value: "about 41 in 100", "about 1 in 2,500".
std::string chanceText(double p);
// A p-value as the tables show it: "0.41", "0.034", "0.003", "< 0.001".
std::string pText(double p);

} // namespace karvo::analysis
