#pragma once

#include "base/holm_correction.h"

#include <cstdint>

namespace karvo::analysis {

// Tail probabilities of the distributions a fair draw gives, all through Boost.Math (exact to double
// precision; nothing here is a special function of our own).

// P(X >= x) for X chi-squared with df degrees of freedom.
double chiSquareAbove(double x, double df);

// Binomial tails of `count` successes in `trials` with success probability p.
double binomialAtLeast(std::uint32_t count, std::uint32_t trials, double p);
double binomialAtMost(std::uint32_t count, std::uint32_t trials, double p);
// Twice the smaller tail, at most 1: how often a count at least this far from the mean comes.
double binomialTwoSided(std::uint32_t count, std::uint32_t trials, double p);
// The smallest count c with P(X <= c) >= q.
std::uint32_t binomialQuantile(std::uint32_t trials, double p, double q);
// The success probability at which P(X >= count) = share (count >= 1, count <= trials).
double binomialSuccessFor(std::uint32_t count, std::uint32_t trials, double share);

// P(X = x) for the number of marked items among `sample` taken without replacement from `population`
// items of which `marked` are marked.
double hypergeometricProbability(unsigned x, unsigned population, unsigned marked, unsigned sample);

// P(skip >= s) for the draws a number waits between hits when each draw takes it with probability p.
double geometricAtLeast(std::uint32_t skip, double p);

// Standard normal tails.
double normalAbove(double z);
double normalBelow(double z);
double normalTwoSided(double z);

// Holm's correction of a family of them is karvo::holmCorrected (base/holm_correction.h).

} // namespace karvo::analysis
