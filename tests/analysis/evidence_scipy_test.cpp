// The evidence figures against SciPy's, computed apart from the model by the test-only script
// evidence_check.py through Debian's interpreter. Skipped where that interpreter has no SciPy.

#include "analysis/draw_figures.h"
#include "analysis/evidence.h"
#include "analysis/fair_draw_tails.h"
#include "test_games.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace karvo::analysis {
namespace {

// The full path keeps another python3 that comes earlier on PATH from being picked up.
constexpr const char* kPython = "/usr/bin/python3";

// Tries the import in a child process and goes by its exit status, which is 0 only if both the
// interpreter and the module are there.
bool scipyPresent()
{
    const std::string command = std::string(kPython) + " -c 'import scipy' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Runs the script over the cases; one value per line back.
std::vector<double> scipyValues(const std::string& cases)
{
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's cases.
    const auto file = std::filesystem::temp_directory_path() / ("evidence_cases_" + std::to_string(getpid()));
    // The stream is a temporary that ends with this statement, so the file is flushed and closed
    // before the script reads it.
    std::ofstream(file) << cases;
    const std::string command = std::string(kPython) + " " + KARVO_EVIDENCE_CHECK + " " + file.string();
    std::vector<double> values;
    // If the pipe cannot be opened the list stays empty, which the callers' size check then
    // reports. A line that is no number still counts as a value, 0, so the positions of the later
    // values hold.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char line[128];
        while (std::fgets(line, sizeof line, pipe))
            values.push_back(std::strtod(line, nullptr));
        pclose(pipe);
    }
    std::filesystem::remove(file);
    return values;
}

// The bound is relative because many tails are tiny: a value of 1e-12 must be right to 1e-21,
// where a fixed bound of 1e-9 would pass almost anything. A NaN on either side fails the
// comparison as well.
void expectRelative(double ours, double theirs, const std::string& what)
{
    // The floor avoids a division by zero where SciPy gives 0; ours must then be practically 0
    // too.
    const double scale = std::max(std::fabs(theirs), 1e-300);
    EXPECT_LE(std::fabs(ours - theirs) / scale, 1e-9) << what << ": ours " << ours << ", SciPy " << theirs;
}

TEST(EvidenceAgainstScipy, TheTailsAgreeToOnePartInABillion)
{
    if (!scipyPresent())
        GTEST_SKIP() << "no SciPy in " << kPython;
    struct Case
    {
        std::string line;
        double ours;
    };
    // The text and the call of a case must carry the same arguments: 0.12244897959183673 is 6.0 /
    // 49 with enough digits to read back as the same double. The counts lie on both sides of the
    // mean: 100 draws at 6 / 49 expect about 12.2, so 20 is high and 3 is low.
    const std::vector<Case> cases{
        {"chi2 1.2 3", chiSquareAbove(1.2, 3)},
        {"chi2 48 48", chiSquareAbove(48, 48)},
        {"chi2 130.5 79", chiSquareAbove(130.5, 79)},
        {"chi2 0.001 1", chiSquareAbove(0.001, 1)},
        {"chi2 250 48", chiSquareAbove(250, 48)}, // far in the tail
        {"binom2 20 100 0.12244897959183673", binomialTwoSided(20, 100, 6.0 / 49)},
        {"binom2 3 100 0.12244897959183673", binomialTwoSided(3, 100, 6.0 / 49)},
        {"binom2 16384 65535 0.25", binomialTwoSided(16384, 65535, 0.25)},
        {"binom2 17000 65535 0.25", binomialTwoSided(17000, 65535, 0.25)},
        {"binom2 0 30 0.1", binomialTwoSided(0, 30, 0.1)},
        {"binom2 340 2000 0.12244897959183673", binomialTwoSided(340, 2000, 6.0 / 49)},
        {"hyper 0 49 6 6", hypergeometricProbability(0, 49, 6, 6)},
        {"hyper 2 49 6 6", hypergeometricProbability(2, 49, 6, 6)},
        {"hyper 10 80 40 20", hypergeometricProbability(10, 80, 40, 20)},
        {"hyper 20 80 20 20", hypergeometricProbability(20, 80, 20, 20)},
        {"hyper 3 10 5 1", hypergeometricProbability(3, 10, 5, 1)},
        {"geom 31 0.12244897959183673", geometricAtLeast(31, 6.0 / 49)},
        {"geom 1 0.25", geometricAtLeast(1, 0.25)},
        {"geom 200 0.1", geometricAtLeast(200, 0.1)},
        {"norm2 1.96", normalTwoSided(1.96)},
        {"norm2 -3.5", normalTwoSided(-3.5)},
        {"norm2 0.1", normalTwoSided(0.1)},
        {"quantile 100 0.25 0.975", static_cast<double>(binomialQuantile(100, 0.25, 0.975))},
        {"quantile 65535 0.25 0.025", static_cast<double>(binomialQuantile(65535, 0.25, 0.025))},
        {"quantile 2000 0.12244897959183673 0.99948979591836734",
         static_cast<double>(binomialQuantile(2000, 6.0 / 49, 1 - 0.05 / 49 / 2))},
    };
    std::string text;
    for (const Case& c : cases)
        text += c.line + "\n";
    const auto theirs = scipyValues(text);
    // An assertion that ends the test, because the loop below indexes both lists together and a
    // failed script may return fewer values.
    ASSERT_EQ(theirs.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        expectRelative(cases[i].ours, theirs[i], cases[i].line);
}

// The script is given the set's shape and the drawn numbers, but none of the model's counts, so an
// error in counting shows up here as well as one in a tail.
TEST(EvidenceAgainstScipy, TheFiguresOfWholeRangesAgreeToOnePartInABillion)
{
    if (!scipyPresent())
        GTEST_SKIP() << "no SciPy in " << kPython;
    const struct
    {
        test::Shape shape;
        unsigned draws;
        std::uint32_t seed;
    } games[] = {{test::Shape::lotto, 100, 31}, {test::Shape::lotto, 700, 32}, {test::Shape::keno, 250, 33}};
    for (const auto& g : games) {
        const game::GameBlock game = test::randomGame(g.shape, g.draws, g.seed);
        const DrawRange range{static_cast<std::int32_t>(g.draws), static_cast<std::int32_t>(g.draws), 10};
        EvidenceOptions options;
        // No pair figure is among the values compared below, so a few runs are enough.
        options.pairRuns = 10;
        const Evidence e = evidence(game, range, options);
        const SetEvidence& s = e.sets[0];
        std::ostringstream cases;
        cases << "game " << s.numbers << ' ' << s.picks << ' ' << s.lowest << '\n';
        for (std::size_t d = 0; d < g.draws; ++d) {
            cases << "draw";
            // The conversion to unsigned makes the stream write digits even where the element type
            // is a byte.
            for (unsigned i = 0; i < s.picks; ++i)
                cases << ' ' << unsigned{game.numbers(d)[i]};
            cases << '\n';
        }
        cases << "end\n";
        // The script returns bare values, so the order here has to be the order in which it prints
        // them; a figure added in the middle shifts the later ones. The figures per number go in
        // three blocks, not number by number: with 49 numbers that is 2 + 3 * 49 + 5 = 154 values.
        std::vector<std::pair<std::string, double>> ours{{"frequency statistic", s.frequency.statistic},
                                                         {"frequency p", s.frequency.p}};
        for (const NumberEvidence& n : s.perNumber)
            ours.emplace_back("p of " + std::to_string(n.number), n.p);
        for (const NumberEvidence& n : s.perNumber)
            ours.emplace_back("corrected p of " + std::to_string(n.number), n.pCorrected);
        for (const NumberEvidence& n : s.perNumber)
            ours.emplace_back("absence of " + std::to_string(n.number), n.skipTail);
        ours.emplace_back("repeats p", s.repeats.p);
        ours.emplace_back("odd/even statistic", s.oddEven.statistic);
        ours.emplace_back("odd/even p", s.oddEven.p);
        ours.emplace_back("totals Ljung-Box p", e.totals.ljungBox.p);
        ours.emplace_back("totals runs p", e.totals.runs.p);
        const auto theirs = scipyValues(cases.str());
        ASSERT_EQ(theirs.size(), ours.size());
        for (std::size_t i = 0; i < ours.size(); ++i)
            expectRelative(ours[i].second, theirs[i], ours[i].first + " of seed " + std::to_string(g.seed));
    }
}

} // namespace
} // namespace karvo::analysis
