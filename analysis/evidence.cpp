#include "evidence.h"

#include "draw_figures.h"
#include "fair_draw_tails.h"
#include "pair_simulation.h"
#include "set_numbers.h"
#include "text_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>

namespace karvo::analysis {
namespace {

// A test needs at least this many draws before its approximation is worth showing.
constexpr std::uint32_t kFewestDraws = 10;

// The numbers of one set in each draw of the span, as 0-based numbers of the set, each once.
struct SetDraws
{
    unsigned numbers = 0;
    std::vector<std::array<std::uint64_t, 2>> masks; // one per draw: bit i for number lowest + i
    std::vector<std::uint8_t> flat;                  // the numbers of every draw, draw after draw
    std::vector<std::uint32_t> starts;               // draw t's numbers are flat[starts[t] ... starts[t+1])

    std::uint32_t size() const { return static_cast<std::uint32_t>(masks.size()); }
    bool has(std::uint32_t t, unsigned i) const { return (masks[t][i >> 6] >> (i & 63)) & 1u; }
};

SetDraws setDraws(const game::GameBlock& game, const SetNumbers& set, const DrawSpan& span)
{
    SetDraws out;
    out.numbers = set.count;
    out.masks.reserve(span.size());
    out.starts.reserve(span.size() + 1);
    for (std::uint32_t d = span.first; !span.empty() && d <= span.last; ++d) {
        const auto slots = game.numbers(DrawSpan::index(d));
        std::array<std::uint64_t, 2> mask{};
        out.starts.push_back(static_cast<std::uint32_t>(out.flat.size()));
        for (unsigned s = set.slotRange.begin; s < set.slotRange.end; ++s) {
            if (!set.holds(slots[s]))
                continue;
            const unsigned i = slots[s] - set.lowest;
            const std::uint64_t bit = std::uint64_t{1} << (i & 63);
            if (mask[i >> 6] & bit)
                continue;
            mask[i >> 6] |= bit;
            out.flat.push_back(static_cast<std::uint8_t>(i));
        }
        out.masks.push_back(mask);
    }
    out.starts.push_back(static_cast<std::uint32_t>(out.flat.size()));
    return out;
}

std::string setSuffix(const Evidence& e, std::size_t set)
{
    std::string text;
    if (e.multipleSets)
        appendFormat(text, " of set %zu", set + 1);
    return text;
}

// A count to two significant figures (one below 10), thousands separated: "9", "31", "2,500".
std::string grouped(double value)
{
    if (!(value < 1e15))
        return "a great many";
    if (value >= 10.0) {
        const double scale = std::pow(10.0, std::floor(std::log10(value)) - 1.0);
        value = std::round(value / scale) * scale;
    }
    std::string digits;
    appendFormat(digits, "%.0f", value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

std::string fixed(double value, int decimals)
{
    std::string text;
    appendFormat(text, "%.*f", decimals, value);
    return text;
}

// --- Number frequencies ----------------------------------------------------------------------------

void testFrequencies(SetEvidence& out, const SetDraws& draws)
{
    const unsigned N = out.numbers, k = out.picks;
    const std::uint32_t n = draws.size();
    const double p = static_cast<double>(k) / N;
    std::vector<std::uint32_t> counts(N, 0);
    std::vector<std::int64_t> last(N, -1);
    for (std::uint32_t t = 0; t < n; ++t)
        for (std::uint32_t j = draws.starts[t]; j < draws.starts[t + 1]; ++j) {
            ++counts[draws.flat[j]];
            last[draws.flat[j]] = t;
        }
    const double expected = static_cast<double>(n) * p;
    double x2 = 0.0;
    out.perNumber.resize(N);
    for (unsigned i = 0; i < N; ++i) {
        NumberEvidence& row = out.perNumber[i];
        row.number = out.lowest + i;
        row.count = counts[i];
        row.expected = expected;
        row.p = binomialTwoSided(counts[i], n, p);
        row.currentSkip = last[i] < 0 ? n : static_cast<std::uint32_t>(n - 1 - last[i]);
        row.skipTail = geometricAtLeast(row.currentSkip, p);
        const double off = counts[i] - expected;
        x2 += off * off / expected;
    }
    std::vector<double> ps(N), tails(N);
    for (unsigned i = 0; i < N; ++i) {
        ps[i] = out.perNumber[i].p;
        tails[i] = out.perNumber[i].skipTail;
    }
    const auto corrected = holmCorrected(ps);
    const auto tailsCorrected = holmCorrected(tails);
    for (unsigned i = 0; i < N; ++i) {
        out.perNumber[i].pCorrected = corrected[i];
        out.perNumber[i].skipCorrected = tailsCorrected[i];
    }
    // Drawing k of N without replacement: the counts vary less than independent ones would.
    const double statistic = static_cast<double>(N - 1) / (N - k) * x2;
    out.frequency = TestOutcome{n >= kFewestDraws, statistic, static_cast<double>(N - 1), chiSquareAbove(statistic, N - 1)};
    out.bandLow = binomialQuantile(n, p, 0.025);
    out.bandHigh = binomialQuantile(n, p, 0.975);

    // Power: the count the per-number test calls significant for the first of N at 5 %, and the
    // probability of a number at which its count reaches that 4 times in 5.
    const std::uint32_t below = binomialQuantile(n, p, 1.0 - kEvidenceLevel / N / 2.0);
    const std::uint32_t critical = below + 1;
    out.biasFindable = n > 0 && critical <= n;
    if (out.biasFindable)
        out.relativeBias = binomialSuccessFor(critical, n, 0.8) / p - 1.0;
}

// --- Skips ---------------------------------------------------------------------------------------------

// Solves V x = d for a symmetric positive definite V (Cholesky); returns d' x, or a negative value when V
// is not positive definite.
double quadraticForm(std::vector<double> v, const std::vector<double>& d, std::size_t size)
{
    for (std::size_t j = 0; j < size; ++j) {
        double diagonal = v[j * size + j];
        for (std::size_t m = 0; m < j; ++m)
            diagonal -= v[j * size + m] * v[j * size + m];
        if (!(diagonal > 1e-12))
            return -1.0;
        const double root = std::sqrt(diagonal);
        v[j * size + j] = root;
        for (std::size_t i = j + 1; i < size; ++i) {
            double sum = v[i * size + j];
            for (std::size_t m = 0; m < j; ++m)
                sum -= v[i * size + m] * v[j * size + m];
            v[i * size + j] = sum / root;
        }
    }
    // d' V^-1 d = |L^-1 d|^2.
    std::vector<double> y(size);
    double form = 0.0;
    for (std::size_t i = 0; i < size; ++i) {
        double sum = d[i];
        for (std::size_t m = 0; m < i; ++m)
            sum -= v[i * size + m] * y[m];
        y[i] = sum / v[i * size + i];
        form += y[i] * y[i];
    }
    return form;
}

// A fair draw takes each number with the same probability p = k/N whatever happened before, so a
// number that has waited a draws comes in the next one with probability p: the geometric distribution of
// skips, told draw by draw. For every class of waiting lengths the test counts the skips that ended
// there against p times the numbers waiting there; the skips cut short by the end of the range are
// counted as waiting, never as ended, so the range's length biases nothing. The k numbers of one draw are
// drawn without replacement, which gives the classes of one draw the covariance of a multivariate
// hypergeometric; the statistic is the quadratic form of the differences in their summed covariance
// (approximately chi-squared, one degree of freedom per class but the last, which the others determine
// once every number has come). The classes are pooled from what a fair draw leads one to expect, so that
// each expects at least 5 skips and a tenth of them at most, before the draws are looked at.
void testSkips(SetEvidence& out, const SetDraws& draws)
{
    const unsigned N = out.numbers, k = out.picks;
    const std::uint32_t n = draws.size();
    const double p = static_cast<double>(k) / N;
    if (n < kFewestDraws)
        return;
    // Skips a fair draw ends at length a in n draws: N p (1 - p)^a p times the n - a - 1 draws it can start.
    std::vector<double> fairEnded(n, 0.0);
    double total = 0.0, weight = N * p * p;
    for (std::uint32_t age = 0; age + 1 < n && weight > 1e-300; ++age, weight *= 1.0 - p) {
        fairEnded[age] = weight * (n - age - 1.0);
        total += fairEnded[age];
    }
    const double target = std::max(5.0, total / 10.0);
    std::vector<std::uint8_t> classOf(n, 0);
    std::vector<SkipClass> classes;
    double sum = 0.0, rest = total;
    std::uint32_t from = 0;
    for (std::uint32_t age = 0; age < n; ++age) {
        classOf[age] = static_cast<std::uint8_t>(classes.size());
        sum += fairEnded[age];
        rest -= fairEnded[age];
        if (sum >= target && rest >= target) {
            classes.push_back(SkipClass{from, age, 0.0, 0.0});
            from = age + 1;
            sum = 0.0;
        }
    }
    classes.push_back(SkipClass{from, SkipClass::kOpenClass, 0.0, 0.0});
    const std::size_t C = classes.size();
    if (C < 2)
        return;
    // Per draw: the numbers waiting in each class and those of them drawn; summed over the draws with the
    // products of the waiting counts, all in whole numbers.
    std::vector<std::int64_t> ended(C, 0), waiting(C, 0), products(C * C, 0);
    std::vector<std::int64_t> last(N, -1);
    std::vector<std::int32_t> waitingNow(C), endedNow(C);
    for (std::uint32_t t = 0; t < n; ++t) {
        std::fill(waitingNow.begin(), waitingNow.end(), 0);
        std::fill(endedNow.begin(), endedNow.end(), 0);
        for (unsigned i = 0; i < N; ++i) {
            if (last[i] < 0)
                continue;
            const unsigned c = classOf[static_cast<std::size_t>(t - last[i] - 1)];
            ++waitingNow[c];
            endedNow[c] += draws.has(t, i) ? 1 : 0;
        }
        for (std::size_t a = 0; a < C; ++a) {
            if (waitingNow[a] == 0)
                continue;
            ended[a] += endedNow[a];
            waiting[a] += waitingNow[a];
            for (std::size_t b = a; b < C; ++b)
                products[a * C + b] += std::int64_t{waitingNow[a]} * waitingNow[b];
        }
        for (std::uint32_t j = draws.starts[t]; j < draws.starts[t + 1]; ++j)
            last[draws.flat[j]] = t;
    }
    for (std::size_t a = 0; a < C; ++a) {
        classes[a].observed = static_cast<double>(ended[a]);
        classes[a].expected = p * static_cast<double>(waiting[a]);
    }
    out.skipClasses = classes;
    // Cov(a, b) of one draw: k (N - k) / (N - 1) * (m_a / N [a = b] - m_a m_b / N^2).
    const double spread = static_cast<double>(k) * (N - k) / (N - 1.0);
    const std::size_t used = C - 1;
    std::vector<double> covariance(used * used), differences(used);
    for (std::size_t a = 0; a < used; ++a) {
        differences[a] = classes[a].observed - classes[a].expected;
        for (std::size_t b = 0; b < used; ++b) {
            const std::int64_t product = products[std::min(a, b) * C + std::max(a, b)];
            covariance[a * used + b] = spread * ((a == b ? static_cast<double>(waiting[a]) / N : 0.0) -
                                                 static_cast<double>(product) / (static_cast<double>(N) * N));
        }
    }
    const double statistic = quadraticForm(covariance, differences, used);
    if (statistic < 0.0)
        return;
    out.skips = TestOutcome{true, statistic, static_cast<double>(used), chiSquareAbove(statistic, used)};
}

// --- Draw to draw ----------------------------------------------------------------------------------------

void testRepeats(SetEvidence& out, const SetDraws& draws)
{
    const unsigned N = out.numbers, k = out.picks;
    const std::uint32_t n = draws.size();
    out.repeatExpected = static_cast<double>(k) * k / N;
    if (n < kFewestDraws)
        return;
    // Given the draw before it, a draw's repeats are hypergeometric (k of N, k marked), independently of
    // everything earlier: their sum over the range has the mean and variance of n - 1 such counts.
    std::uint64_t repeats = 0;
    for (std::uint32_t t = 1; t < n; ++t)
        repeats += static_cast<unsigned>(std::popcount(draws.masks[t][0] & draws.masks[t - 1][0]) +
                                         std::popcount(draws.masks[t][1] & draws.masks[t - 1][1]));
    const double pairs = n - 1.0;
    const double variance = k * (static_cast<double>(k) / N) * (1.0 - static_cast<double>(k) / N) *
                            (N - k) / (N - 1.0);
    const double mean = pairs * out.repeatExpected;
    const double sd = std::sqrt(pairs * variance);
    out.repeatMean = static_cast<double>(repeats) / pairs;
    if (!(sd > 0.0))
        return;
    // The sum is a whole number; the normal tail at the sum itself (no half-unit correction) stands for the
    // mid-p of its discrete distribution, whose share below 5 % is the level's, where the exact tail of a
    // count this coarse falls short of it.
    const double z = (static_cast<double>(repeats) - mean) / sd;
    out.repeats = TestOutcome{true, z, 0.0, normalTwoSided(z)};
}

void testOddEven(SetEvidence& out, const SetDraws& draws)
{
    const unsigned N = out.numbers, k = out.picks;
    const std::uint32_t n = draws.size();
    unsigned odd = 0;
    for (unsigned i = 0; i < N; ++i)
        odd += (out.lowest + i) & 1u;
    out.oddExpected = static_cast<double>(k) * odd / N;
    if (n < kFewestDraws || odd == 0 || odd == N)
        return;
    std::vector<double> observed(k + 1, 0.0);
    double oddSum = 0.0;
    for (std::uint32_t t = 0; t < n; ++t) {
        unsigned c = 0;
        for (std::uint32_t j = draws.starts[t]; j < draws.starts[t + 1]; ++j)
            c += (out.lowest + draws.flat[j]) & 1u;
        oddSum += c;
        observed[std::min(c, k)] += 1.0;
    }
    out.oddMean = oddSum / n;
    // Classes of odd counts pooled until each expects 5 draws or more.
    std::vector<double> o, e;
    double po = 0.0, pe = 0.0;
    for (unsigned c = 0; c <= k; ++c) {
        po += observed[c];
        pe += n * hypergeometricProbability(c, N, odd, k);
        if (pe >= 5.0) {
            o.push_back(po);
            e.push_back(pe);
            po = pe = 0.0;
        }
    }
    if (!e.empty()) {
        o.back() += po;
        e.back() += pe;
    }
    if (e.size() < 2)
        return;
    double x2 = 0.0;
    for (std::size_t c = 0; c < e.size(); ++c)
        x2 += (o[c] - e[c]) * (o[c] - e[c]) / e[c];
    const double df = static_cast<double>(e.size() - 1);
    out.oddEven = TestOutcome{true, x2, df, chiSquareAbove(x2, df)};
}

// --- Totals ------------------------------------------------------------------------------------------------

TotalsEvidence testTotals(const game::GameBlock& game, const DrawSpan& span)
{
    TotalsEvidence out;
    const std::uint32_t n = span.size();
    if (n < kFewestDraws)
        return out;
    std::vector<double> x;
    x.reserve(n);
    for (std::uint32_t d = span.first; d <= span.last; ++d)
        x.push_back(drawFigures(game, d).total);
    const double mean = std::accumulate(x.begin(), x.end(), 0.0) / n;
    double c0 = 0.0, c1 = 0.0;
    for (std::uint32_t t = 0; t < n; ++t) {
        c0 += (x[t] - mean) * (x[t] - mean);
        if (t + 1 < n)
            c1 += (x[t] - mean) * (x[t + 1] - mean);
    }
    if (c0 > 0.0) {
        out.autocorrelation = c1 / c0;
        const double q = n * (n + 2.0) / (n - 1.0) * out.autocorrelation * out.autocorrelation;
        out.ljungBox = TestOutcome{true, q, 1.0, chiSquareAbove(q, 1.0)};
    }
    std::vector<double> sorted = x;
    const auto middle = sorted.begin() + n / 2;
    std::nth_element(sorted.begin(), middle, sorted.end());
    const double median = n % 2 ? *middle : (*std::max_element(sorted.begin(), middle) + *middle) / 2.0;
    double above = 0.0, below = 0.0;
    int side = 0;
    for (double v : x) {
        if (v == median)
            continue; // totals at the median belong to neither side
        const int now = v > median ? 1 : -1;
        (now > 0 ? above : below) += 1.0;
        if (now != side)
            ++out.runsSeen;
        side = now;
    }
    const double m = above + below;
    if (above == 0.0 || below == 0.0 || m < 3.0)
        return out;
    out.runsExpected = 2.0 * above * below / m + 1.0;
    const double variance = 2.0 * above * below * (2.0 * above * below - m) / (m * m * (m - 1.0));
    if (variance > 0.0) {
        const double z = (out.runsSeen - out.runsExpected) / std::sqrt(variance);
        out.runs = TestOutcome{true, z, 0.0, normalTwoSided(z)};
    }
    return out;
}

// --- Pairs -------------------------------------------------------------------------------------------------

void testPairs(Evidence& e, const SetEvidence& set, const SetDraws& draws, const EvidenceOptions& options)
{
    const unsigned N = set.numbers;
    std::vector<std::uint32_t> counts(std::size_t{N} * N, 0);
    for (std::uint32_t t = 0; t < draws.size(); ++t)
        for (std::uint32_t a = draws.starts[t]; a < draws.starts[t + 1]; ++a)
            for (std::uint32_t b = a + 1; b < draws.starts[t + 1]; ++b) {
                const unsigned x = draws.flat[a], y = draws.flat[b];
                ++counts[x < y ? x * N + y : y * N + x];
            }
    const LargestPair observed = largestPair(counts, N);
    PairEvidence& out = e.pairs;
    out.set = set.set;
    out.largest = observed.largest;
    out.pairsAtLargest = observed.pairs;
    out.first = set.lowest + observed.first;
    out.second = set.lowest + observed.second;
    out.runs = options.pairRuns ? options.pairRuns : defaultPairRuns(draws.size(), set.picks);
    const std::uint32_t reached =
        fairHistoriesAtLeast(observed, N, set.picks, draws.size(), out.runs, options.seed, options.threads);
    // Counting the range itself among the histories keeps the simulated p from reaching 0.
    const double p = (reached + 1.0) / (out.runs + 1.0);
    out.margin = 1.96 * std::sqrt(p * (1.0 - p) / out.runs);
    out.test = TestOutcome{true, static_cast<double>(observed.largest), 0.0, p};
    e.pairsRun = true;
}

// --- Lines, family and verdict -------------------------------------------------------------------------

struct FamilyMember
{
    double p = 1.0;
    TestOutcome* outcome = nullptr; // where its corrected p goes back
    double* corrected = nullptr;
};

void addLine(Evidence& e, std::string name, std::size_t set, const TestOutcome& outcome, std::string meaning,
             bool ofGame = false)
{
    e.lines.push_back(EvidenceLine{std::move(name), set, ofGame, outcome, std::move(meaning)});
}

std::string moreOrLess(double observed, double expected)
{
    return observed >= expected ? "more" : "less";
}

// What the verdict says when a line's corrected p is below the level.
std::string finding(const Evidence& e, const EvidenceLine& line)
{
    const std::string of = setSuffix(e, line.set);
    const SetEvidence* set = line.ofGame ? nullptr : &e.sets[line.set];
    std::string text;
    if (line.name == "Frequency")
        text = "The numbers" + of + " are drawn less evenly than a fair draw would explain";
    else if (line.name.starts_with("Number ") && set) {
        const NumberEvidence& row = set->perNumber[set->numberAt];
        appendFormat(text, "Number %u%s is drawn %s often than a fair draw would explain", row.number, of.c_str(),
                     moreOrLess(row.count, row.expected).c_str());
    } else if (line.name == "Skips")
        text = "The skips between hits" + of + " are not what a fair draw gives";
    else if (line.name.starts_with("Absence") && set) {
        const NumberEvidence& row = set->perNumber[set->currentSkipAt];
        appendFormat(text, "Number %u%s has been away longer than a fair draw would explain", row.number,
                     of.c_str());
    } else if (line.name == "Repeats" && set)
        text = "Numbers" + of + " come again from the previous draw " + moreOrLess(set->repeatMean, set->repeatExpected) +
               " often than a fair draw would explain";
    else if (line.name == "Odd/even")
        text = "The odd/even split" + of + " is not what a fair draw gives";
    else if (line.name == "Pairs")
        appendFormat(text, "The pair %u and %u is drawn together more often than a fair draw would explain",
                     e.pairs.first, e.pairs.second);
    else if (line.name == "Totals: one draw to the next")
        text = e.totals.autocorrelation > 0 ? "A draw's total follows the one before it more than a fair draw would explain"
                                            : "Draw totals swing from high to low more than a fair draw would explain";
    else
        text = std::string("Totals above and below the median come in ") +
               (e.totals.runsSeen < e.totals.runsExpected ? "longer" : "shorter") + " runs than a fair draw would explain";
    return text + " (corrected p " + (line.outcome.corrected < 0.001 ? "" : "= ") + pText(line.outcome.corrected) + ").";
}

void writeLines(Evidence& e)
{
    for (const SetEvidence& s : e.sets) {
        if (!s.tested)
            continue;
        const std::string of = setSuffix(e, s.set);
        std::string m;
        appendFormat(m, "How unevenly the %u numbers%s came: a fair draw is this uneven or more %s.", s.numbers,
                     of.c_str(), chanceText(s.frequency.p).c_str());
        addLine(e, "Frequency", s.set, s.frequency, m);
        if (!s.perNumber.empty()) {
            const NumberEvidence& row = s.perNumber[s.numberAt];
            m.clear();
            appendFormat(m, "Number %u came %u times for %.1f expected: a count this far off comes %s.", row.number,
                         row.count, row.expected, chanceText(row.p).c_str());
            addLine(e, "Number " + std::to_string(row.number), s.set, s.number, m);
        }
        m.clear();
        if (s.skips.run)
            appendFormat(m, "Skips between hits against a fair draw's: this far off or more %s.",
                         chanceText(s.skips.p).c_str());
        else
            m = "Too few skips in the range to test.";
        addLine(e, "Skips", s.set, s.skips, m);
        if (!s.perNumber.empty()) {
            const NumberEvidence& row = s.perNumber[s.currentSkipAt];
            m.clear();
            if (row.skipTail >= 2.0 / 3.0)
                appendFormat(m, "Number %u has not come for %u draw%s: a fair draw gives that or longer to most "
                                "numbers at any time.",
                             row.number, row.currentSkip, row.currentSkip == 1 ? "" : "s");
            else
                appendFormat(m, "Number %u has not come for %u draws: a fair draw gives that or longer to about one "
                                "number in %s at any time.",
                             row.number, row.currentSkip, grouped(1.0 / row.skipTail).c_str());
            addLine(e, "Absence of " + std::to_string(row.number), s.set, s.currentSkip, m);
        }
        m.clear();
        if (s.repeats.run)
            appendFormat(m, "Numbers of the previous draw that came again: %.2f a draw for %.2f expected; this far "
                            "off %s.",
                         s.repeatMean, s.repeatExpected, chanceText(s.repeats.p).c_str());
        else
            m = "Too few draws to test.";
        addLine(e, "Repeats", s.set, s.repeats, m);
        m.clear();
        if (s.oddEven.run)
            appendFormat(m, "Odd numbers a draw: %.2f for %.2f expected; a spread this far off %s.", s.oddMean,
                         s.oddExpected, chanceText(s.oddEven.p).c_str());
        else
            m = "Nothing to test (too few draws, or the numbers are all odd or all even).";
        addLine(e, "Odd/even", s.set, s.oddEven, m);
    }
    std::string m;
    if (e.pairsRun) {
        appendFormat(m, "Largest pair count %u (%u and %u; %u pair%s): a fair draw gives that or more %s "
                        "(%u runs, %s %.3f).",
                     e.pairs.largest, e.pairs.first, e.pairs.second, e.pairs.pairsAtLargest,
                     e.pairs.pairsAtLargest == 1 ? "" : "s", chanceText(e.pairs.test.p).c_str(), e.pairs.runs,
                     "\xC2\xB1", e.pairs.margin);
        addLine(e, "Pairs", e.pairs.set, e.pairs.test, m);
    }
    m.clear();
    if (e.totals.ljungBox.run)
        appendFormat(m, "Correlation of a draw's total with the next one's: %.3f; this large or more %s.",
                     e.totals.autocorrelation, chanceText(e.totals.ljungBox.p).c_str());
    else
        m = "Too few draws, or every total the same.";
    addLine(e, "Totals: one draw to the next", 0, e.totals.ljungBox, m, true);
    m.clear();
    if (e.totals.runs.run)
        appendFormat(m, "Runs of totals above/below the median: %u for %.1f expected; this far off %s.",
                     e.totals.runsSeen, e.totals.runsExpected, chanceText(e.totals.runs.p).c_str());
    else
        m = "Too few draws on both sides of the median.";
    addLine(e, "Totals: runs", 0, e.totals.runs, m, true);
}

// Holm's correction over every p-value the range gives (each number's count and absence included), then
// the verdict from the smallest.
void correctAndJudge(Evidence& e)
{
    std::vector<double> ps;
    std::vector<double*> back;
    auto add = [&](double p, double* corrected) {
        ps.push_back(p);
        back.push_back(corrected);
    };
    for (SetEvidence& s : e.sets) {
        if (!s.tested)
            continue;
        for (TestOutcome* t : {&s.frequency, &s.skips, &s.repeats, &s.oddEven})
            if (t->run)
                add(t->p, &t->corrected);
    }
    if (e.pairsRun)
        add(e.pairs.test.p, &e.pairs.test.corrected);
    for (TestOutcome* t : {&e.totals.ljungBox, &e.totals.runs})
        if (t->run)
            add(t->p, &t->corrected);
    // Every number's two p-values: their corrected values stand in the lines of the extreme ones.
    const std::size_t setTests = ps.size();
    for (SetEvidence& s : e.sets) {
        if (!s.tested || s.perNumber.empty())
            continue;
        for (NumberEvidence& row : s.perNumber) {
            ps.push_back(row.p);
            ps.push_back(row.skipTail);
        }
    }
    const auto corrected = holmCorrected(ps);
    for (std::size_t i = 0; i < setTests; ++i)
        *back[i] = corrected[i];
    std::size_t at = setTests;
    for (SetEvidence& s : e.sets) {
        if (!s.tested || s.perNumber.empty())
            continue;
        // The most unusual number is the one of the smallest p (the corrected values tie at 1 too often to
        // tell); the first of equal ones.
        double bestNumber = 2.0, bestAbsence = 2.0, rawNumber = 2.0, rawAbsence = 2.0;
        for (std::size_t i = 0; i < s.perNumber.size(); ++i, at += 2) {
            if (s.perNumber[i].p < rawNumber) {
                rawNumber = s.perNumber[i].p;
                bestNumber = corrected[at];
                s.numberAt = i;
            }
            if (s.perNumber[i].skipTail < rawAbsence) {
                rawAbsence = s.perNumber[i].skipTail;
                bestAbsence = corrected[at + 1];
                s.currentSkipAt = i;
            }
        }
        const NumberEvidence& row = s.perNumber[s.numberAt];
        s.number = TestOutcome{true, static_cast<double>(row.count), 0.0, row.p, bestNumber};
        const NumberEvidence& away = s.perNumber[s.currentSkipAt];
        s.currentSkip = TestOutcome{true, static_cast<double>(away.currentSkip), 0.0, away.skipTail, bestAbsence};
    }
    writeLines(e);
    const EvidenceLine* smallest = nullptr;
    for (const EvidenceLine& line : e.lines)
        if (line.outcome.run && (!smallest || line.outcome.corrected < smallest->outcome.corrected))
            smallest = &line;
    if (!smallest) {
        e.verdict = "Too few draws in the range to test anything.";
        return;
    }
    e.smallestCorrected = smallest->outcome.corrected;
    // A set found uneven names its number when that number is found on its own too.
    if (smallest->name == "Frequency")
        for (const EvidenceLine& line : e.lines)
            if (line.set == smallest->set && !line.ofGame && line.name.starts_with("Number ") &&
                line.outcome.corrected < kEvidenceLevel)
                smallest = &line;
    if (e.smallestCorrected < kEvidenceLevel)
        e.verdict = finding(e, *smallest);
    else
        e.verdict = "Nothing here is more than chance (the smallest corrected p is " + pText(e.smallestCorrected) + ").";
}

// The sets a power line speaks of: " of set 2", " of sets 1, 2 and 3", or nothing in a game of one set.
std::string setsSuffix(const Evidence& e, const std::vector<std::size_t>& sets)
{
    if (!e.multipleSets)
        return {};
    std::string text = sets.size() == 1 ? " of set " : " of sets ";
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (i > 0)
            text += i + 1 == sets.size() ? " and " : ", ";
        text += std::to_string(sets[i] + 1);
    }
    return text;
}

std::string powerLine(const Evidence& e, const SetEvidence& s, const std::vector<std::size_t>& alike)
{
    std::string text;
    const std::string of = setsSuffix(e, alike);
    if (!s.biasFindable) {
        appendFormat(text, "With %u draws no bias of one number%s, however large, can be found at the 5 %% level.",
                     e.draws, of.c_str());
        return text;
    }
    appendFormat(text,
                 "With %u draws the frequency test finds one number%s 4 times in 5 only if it comes %s times as "
                 "often as fair (+%.0f %%) or more; a smaller bias goes unseen.",
                 e.draws, of.c_str(), fixed(1.0 + s.relativeBias, 1.0 + s.relativeBias < 10 ? 2 : 1).c_str(),
                 100.0 * s.relativeBias);
    return text;
}

} // namespace

std::uint32_t defaultPairRuns(std::uint32_t draws, unsigned picks)
{
    // About 2.5e9 pair counts in all keep the longest keno history near a second on a few cores.
    const double work = static_cast<double>(draws) * picks * (picks - 1) / 2.0;
    const double runs = work > 0 ? 2.5e9 / work : 2000.0;
    return static_cast<std::uint32_t>(std::clamp(runs, 200.0, 2000.0));
}

std::string pText(double p)
{
    std::string text;
    if (p >= 0.9995)
        return "1";
    if (p >= 0.01)
        appendFormat(text, "%.2g", p);
    else if (p >= 0.001)
        appendFormat(text, "%.3f", p);
    else
        text = "< 0.001";
    return text;
}

std::string chanceText(double p)
{
    std::string text;
    if (p >= 0.995)
        return "nearly always";
    if (p >= 0.01) {
        appendFormat(text, "about %.0f in 100 times", std::max(1.0, std::round(100.0 * p)));
        return text;
    }
    if (p <= 0.0)
        return "practically never";
    if (1.0 / p >= 1e12)
        return "practically never";
    return "about once in " + grouped(1.0 / p) + " times";
}

namespace {

// A set as the tests see it: its numbers, its picks (never more than its numbers) and whether anything of
// it is random.
SetEvidence setUnderTest(const SetNumbers& numbers, std::size_t set, std::uint32_t draws)
{
    SetEvidence out;
    out.set = set;
    out.lowest = numbers.lowest;
    out.numbers = numbers.count;
    out.picks = std::min(numbers.slotRange.size(), numbers.count);
    out.tested = numbers.count >= 2 && out.picks >= 1 && out.picks < numbers.count && draws > 0;
    return out;
}

} // namespace

std::vector<NumberEvidence> numbersEvidence(const game::GameBlock& game, const DrawRange& range, std::size_t set)
{
    const DrawSpan span = drawSpan(game, range);
    const SetNumbers numbers = setNumbers(game.header(), set);
    SetEvidence out = setUnderTest(numbers, set, span.size());
    if (out.tested)
        testFrequencies(out, setDraws(game, numbers, span));
    return out.perNumber;
}

Evidence evidence(const game::GameBlock& game, const DrawRange& range, const EvidenceOptions& options)
{
    Evidence e;
    e.span = drawSpan(game, range);
    e.draws = e.span.size();
    const game::GameHeader header = game.header();
    const std::size_t sets = game::setsInUse(header);
    e.multipleSets = sets > 1;
    bool pairsTested = false;
    for (std::size_t s = 0; s < sets; ++s) {
        const SetNumbers numbers = setNumbers(header, s);
        SetEvidence out = setUnderTest(numbers, s, e.draws);
        if (out.tested) {
            const SetDraws draws = setDraws(game, numbers, e.span);
            testFrequencies(out, draws);
            testSkips(out, draws);
            testRepeats(out, draws);
            testOddEven(out, draws);
            if (options.pairs && !pairsTested && out.picks >= 2 && e.draws >= 2) {
                testPairs(e, out, draws, options);
                pairsTested = true;
            }
        }
        e.sets.push_back(std::move(out));
    }
    e.totals = testTotals(game, e.span);
    correctAndJudge(e);
    // Sets of the same shape have the same power (the cages of a digit game): one line speaks for them all.
    std::vector<bool> told(e.sets.size(), false);
    for (const SetEvidence& s : e.sets) {
        if (!s.tested || s.perNumber.empty() || told[s.set])
            continue;
        std::vector<std::size_t> alike;
        for (const SetEvidence& other : e.sets)
            if (other.tested && !other.perNumber.empty() && other.numbers == s.numbers && other.picks == s.picks) {
                alike.push_back(other.set);
                told[other.set] = true;
            }
        e.powerLines.push_back(powerLine(e, s, alike));
    }
    return e;
}

} // namespace karvo::analysis
