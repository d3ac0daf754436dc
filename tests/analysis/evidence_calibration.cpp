/*
 * Measures on simulated fair games how often the evidence tests report a p-value below the level.
 * A history is generated from its own seed, tested over its whole length and added to the tallies,
 * which become shares after the loop. A test's position in the list of names ties together its
 * tally, its count call and its discrete mark, so a new test must keep all three in step.
 */
#include "evidence_calibration.h"

#include "analysis/evidence.h"

namespace karvo::test {

Calibration calibrate(Shape shape, unsigned histories, unsigned draws, std::uint32_t pairRuns, std::uint32_t seed,
                      unsigned threads)
{
    using analysis::TestOutcome;
    struct Tally
    {
        unsigned run = 0;
        unsigned below = 0;
    };
    const std::vector<std::string> names{"frequency", "first number's count", "skips", "first number's absence",
                                         "repeats", "odd/even", "pairs", "totals one to next", "totals runs"};
    std::vector<Tally> tallies(names.size());
    unsigned alarms = 0;
    // A test that did not run on a history stays out of both counts, so its share is taken over
    // the histories it really ran on.
    auto count = [&](std::size_t at, bool run, double p) {
        if (!run)
            return;
        ++tallies[at].run;
        tallies[at].below += p < analysis::kEvidenceLevel ? 1 : 0;
    };
    for (unsigned h = 0; h < histories; ++h) {
        const game::GameBlock game = randomGame(shape, draws, seed + h);
        const analysis::DrawRange range{static_cast<std::int32_t>(draws), static_cast<std::int32_t>(draws), 10};
        analysis::EvidenceOptions options;
        options.pairRuns = pairRuns;
        options.threads = threads;
        options.seed = 1000003ull * (seed + h);
        const analysis::Evidence e = analysis::evidence(game, range, options);
        // Every set of the shape is fair, and all alike: the first one stands for them.
        const analysis::SetEvidence& s = e.sets.front();
        count(0, s.frequency.run, s.frequency.p);
        count(1, !s.perNumber.empty(), s.perNumber.front().p);
        count(2, s.skips.run, s.skips.p);
        count(3, !s.perNumber.empty(), s.perNumber.front().skipTail);
        count(4, s.repeats.run, s.repeats.p);
        count(5, s.oddEven.run, s.oddEven.p);
        count(6, e.pairsRun, e.pairs.test.p);
        count(7, e.totals.ljungBox.run, e.totals.ljungBox.p);
        count(8, e.totals.runs.run, e.totals.runs.p);
        alarms += e.smallestCorrected < analysis::kEvidenceLevel ? 1 : 0;
    }
    Calibration out;
    // Positions 1 and 3 are the first number's count and absence, the two discrete tails. A test
    // that never ran gets share 0 instead of a division by zero.
    for (std::size_t i = 0; i < names.size(); ++i)
        out.tests.push_back(CalibrationShare{names[i], tallies[i].run,
                                             tallies[i].run ? static_cast<double>(tallies[i].below) / tallies[i].run : 0.0,
                                             i == 1 || i == 3});
    out.falseAlarms = histories ? static_cast<double>(alarms) / histories : 0.0;
    return out;
}

} // namespace karvo::test
