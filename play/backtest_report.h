#pragma once

// What a backtest says: the strategies' figures against random, corrected for how many were tried, and
// which result was confirmed on draws the choice never saw.

#include "backtest_walk.h"
#include "base/holm_correction.h"

#include <optional>
#include <string>
#include <vector>

namespace karvo::play {

// The half width of the 95 % interval of a p-value estimated from R random portfolios.
double pMargin(double p, unsigned portfolios);

// Plain words for a p-value: "better than random", "better than random, but only just" (0.01 <= p < 0.05),
// "no better than random".
std::string judged(double p);

struct BacktestReport
{
    std::vector<StrategyRun> runs;
    std::vector<double> corrected; // Holm over the runs' explored p-values
    // The run with the smallest corrected p: the one a player would choose, confirmed (or not) on the tail.
    std::optional<std::size_t> chosen;
    bool confirmed = false; // chosen's corrected p < 0.05 and its held-out p < 0.05
};
BacktestReport makeReport(std::vector<StrategyRun> runs);

// "Hottest 6 of the last 50: 0.74 hits per ticket per draw; random 0.73 (band 0.70–0.76); p = 0.38 — no
// better than random", over the part before the tail; with several runs the corrected p decides the words.
std::string verdictLine(const BacktestReport& report, std::size_t run);
// With a priced prize table: "Net money per ticket per draw: -1.23; random -1.25 (band -1.40–-1.10); p =
// 0.41", over the same part; empty without one.
std::string moneyLine(const BacktestReport& report, std::size_t run);
// What the held-out tail says of the chosen run, and which result is the confirmed one.
std::string confirmationLine(const BacktestReport& report);
// The table as text: one block per run with its parts and tiers, then the verdicts.
std::string reportText(const BacktestReport& report, const std::string& gameName);
std::string reportJson(const BacktestReport& report);

} // namespace karvo::play
