#include "prize_odds.h"

#include <algorithm>
#include <boost/math/distributions/hypergeometric.hpp>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace karvo::play {

double hypergeometricChance(unsigned population, unsigned marked, unsigned sample, unsigned hits)
{
    if (marked > population || sample > population)
        return 0.0;
    const unsigned lowest = sample + marked > population ? sample + marked - population : 0;
    if (hits < lowest || hits > std::min(marked, sample))
        return 0.0;
    if (sample == 0 || marked == 0 || marked == population || sample == population)
        return 1.0; // the one possible count
    const boost::math::hypergeometric_distribution<double> distribution(marked, sample, population);
    return boost::math::pdf(distribution, hits);
}

namespace {

// The distribution of the sum of independent counts.
std::vector<double> convolve(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> sum(a.size() + b.size() - 1, 0.0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            sum[i + j] += a[i] * b[j];
    return sum;
}

unsigned playedOf(const std::vector<unsigned>& played, std::size_t drum, const PrizeDrum& shape)
{
    return std::min(drum < played.size() ? played[drum] : 0u, shape.size());
}

} // namespace

MatchChances matchChances(const PrizeShape& shape, const std::vector<unsigned>& played)
{
    if (shape.drums.empty())
        return {};
    // The extra hits of the later drums, independent of the first.
    std::vector<double> laterExtra{1.0};
    for (std::size_t c = 1; c < shape.drums.size(); ++c) {
        const PrizeDrum& drum = shape.drums[c];
        const unsigned k = playedOf(played, c, drum);
        std::vector<double> hits(drum.extraPicks + 1, 0.0);
        for (unsigned h = 0; h <= drum.extraPicks; ++h)
            hits[h] = hypergeometricChance(drum.size(), k, drum.extraPicks, h);
        laterExtra = convolve(laterExtra, hits);
    }
    const PrizeDrum& first = shape.drums.front();
    const unsigned k = playedOf(played, 0, first);
    unsigned totalExtra = static_cast<unsigned>(laterExtra.size() - 1) + first.extraPicks;
    MatchChances chances(first.mainPicks + 1, std::vector<double>(totalExtra + 1, 0.0));
    for (unsigned m = 0; m <= first.mainPicks; ++m) {
        const double main = hypergeometricChance(first.size(), k, first.mainPicks, m);
        if (main == 0.0)
            continue;
        // The bonus numbers come from the numbers the main draw left: the ticket's k - m unmatched among them.
        std::vector<double> bonus(first.extraPicks + 1, 0.0);
        for (unsigned b = 0; b <= first.extraPicks; ++b)
            bonus[b] = k >= m ? hypergeometricChance(first.size() - first.mainPicks, k - m, first.extraPicks, b)
                              : 0.0;
        const std::vector<double> extra = convolve(bonus, laterExtra);
        for (std::size_t e = 0; e < extra.size(); ++e)
            chances[m][e] = main * extra[e];
    }
    return chances;
}

std::vector<unsigned> standardPlayedCounts(const PrizeShape& shape, unsigned mainPlayed)
{
    std::vector<unsigned> played;
    for (std::size_t c = 0; c < shape.drums.size(); ++c) {
        const PrizeDrum& drum = shape.drums[c];
        played.push_back(c == 0 ? mainPlayed
                                : std::clamp(drum.extraPicks, drum.minPlay, std::max(drum.minPlay, drum.maxPlay)));
    }
    return played;
}

unsigned boxWays(const std::vector<unsigned>& digits)
{
    std::map<unsigned, unsigned> repeats;
    for (unsigned digit : digits)
        ++repeats[digit];
    unsigned ways = 1;
    for (unsigned i = 2; i <= digits.size(); ++i)
        ways *= i;
    for (const auto& [digit, count] : repeats)
        for (unsigned i = 2; i <= count; ++i)
            ways /= i;
    return ways;
}

std::vector<unsigned> possibleBoxWays(unsigned digits)
{
    // Every pattern of repeats is a partition of N; each gives N! / product of its parts' factorials.
    std::set<unsigned, std::greater<>> ways;
    std::vector<unsigned> pattern;
    auto walk = [&](auto& self, unsigned left, unsigned largest) -> void {
        if (left == 0) {
            std::vector<unsigned> sample;
            for (unsigned part = 0; part < pattern.size(); ++part)
                sample.insert(sample.end(), pattern[part], part);
            ways.insert(boxWays(sample));
            return;
        }
        for (unsigned part = std::min(left, largest); part >= 1; --part) {
            pattern.push_back(part);
            self(self, left - part, part);
            pattern.pop_back();
        }
    };
    walk(walk, digits, digits);
    return {ways.begin(), ways.end()};
}

double straightChance(const PrizeShape& shape)
{
    double chance = 1.0;
    for (const PrizeDrum& drum : shape.drums)
        chance /= drum.size();
    return chance;
}

double boxChance(const PrizeShape& shape, unsigned ways)
{
    return ways * straightChance(shape);
}

} // namespace karvo::play
