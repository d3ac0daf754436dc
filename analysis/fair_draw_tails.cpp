/*
 * Wraps Boost.Math distributions as plain functions without shared state. Each deals with the
 * edges of its range first, where an unsigned count would wrap or Boost would reject the argument,
 * and then asks Boost for the tail. Upper tails use complement() instead of 1 - cdf, which would
 * round a very small tail to 0.
 */
#include "fair_draw_tails.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/geometric.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <cmath>

namespace karvo::analysis {

namespace bm = boost::math;

double chiSquareAbove(double x, double df)
{
    // Written as a negation so that NaN also gives 1.
    if (!(x > 0))
        return 1.0;
    return bm::cdf(bm::complement(bm::chi_squared_distribution<double>(df), x));
}

double binomialAtLeast(std::uint32_t count, std::uint32_t trials, double p)
{
    if (count == 0)
        return 1.0;
    if (count > trials)
        return 0.0;
    // P(X >= c) is P(X > c - 1); the zero case has returned already, so c - 1 cannot wrap.
    return bm::cdf(bm::complement(bm::binomial_distribution<double>(trials, p), count - 1));
}

double binomialAtMost(std::uint32_t count, std::uint32_t trials, double p)
{
    if (count >= trials)
        return 1.0;
    return bm::cdf(bm::binomial_distribution<double>(trials, p), count);
}

double binomialTwoSided(std::uint32_t count, std::uint32_t trials, double p)
{
    const double smaller = std::min(binomialAtLeast(count, trials, p), binomialAtMost(count, trials, p));
    // Both tails include the count itself, so twice the smaller can pass 1: one success in 2
    // trials at p = 0.5 has both tails at 0.75.
    return std::min(1.0, 2.0 * smaller);
}

std::uint32_t binomialQuantile(std::uint32_t trials, double p, double q)
{
    // Boost's quantile gives a starting point; the loops make it the exact smallest count.
    const bm::binomial_distribution<double> fair(trials, p);
    auto c = static_cast<std::int64_t>(bm::quantile(fair, q));
    // Boost's cdf accepts only counts from 0 to trials, so the clamp must precede the loops.
    c = std::clamp<std::int64_t>(c, 0, trials);
    while (c > 0 && bm::cdf(fair, static_cast<double>(c - 1)) >= q)
        --c;
    while (c < static_cast<std::int64_t>(trials) && bm::cdf(fair, static_cast<double>(c)) < q)
        ++c;
    return static_cast<std::uint32_t>(c);
}

double binomialSuccessFor(std::uint32_t count, std::uint32_t trials, double share)
{
    // P(X >= c) = I_p(c, n - c + 1), the regularized incomplete beta, so p is its inverse at the share.
    return bm::ibeta_inv(static_cast<double>(count), static_cast<double>(trials - count + 1), share);
}

double hypergeometricProbability(unsigned x, unsigned population, unsigned marked, unsigned sample)
{
    // With 7 of 10 marked, a sample of 6 holds at least 3 marked ones. Comparing before
    // subtracting avoids unsigned wrap-around.
    const unsigned lowest = sample + marked > population ? sample + marked - population : 0;
    if (x < lowest || x > std::min(marked, sample))
        return 0.0;
    return bm::pdf(bm::hypergeometric_distribution<double>(marked, sample, population), x);
}

// Equals (1 - p)^skip: at p = 0.1, a skip of at least 2 has probability 0.81.
double geometricAtLeast(std::uint32_t skip, double p)
{
    if (skip == 0)
        return 1.0;
    // Boost counts the failures before the first success: P(X >= s) = P(X > s - 1).
    return bm::cdf(bm::complement(bm::geometric_distribution<double>(p), skip - 1));
}

double normalAbove(double z)
{
    return bm::cdf(bm::complement(bm::normal_distribution<double>(), z));
}

double normalBelow(double z)
{
    return bm::cdf(bm::normal_distribution<double>(), z);
}

// The normal curve is symmetric, so -1.96 and 1.96 both give about 0.05.
double normalTwoSided(double z)
{
    return std::min(1.0, 2.0 * normalAbove(std::fabs(z)));
}

} // namespace karvo::analysis
