#pragma once

// The walk forward: a strategy plays every draw of a range, picking from the draws before it, and is scored
// on the draw; random portfolios of the same shape are scored beside it.

#include "backtest_strategy.h"
#include "base/failure.h"
#include "game/game_block.h"
#include "prize_payer.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace karvo::play {

struct BacktestRequest
{
    std::uint32_t firstDraw = 1; // the draws scored, 1-based, inclusive
    std::uint32_t lastDraw = 0;
    unsigned portfolios = 1000;  // R, the random portfolios
    std::uint64_t seed = 1;
    double tailShare = 0.2;      // the last part held out to confirm what the first part finds
    unsigned threads = 0;        // 0: every core
    std::size_t points = 200;    // points of the cumulative curve
    // A priced prize table: the net money (prizes less the tickets' price) is scored too, each ticket paid
    // the tier its main numbers reach. Null, or a table without amounts: hits and tiers only.
    const PrizePayer* prizes = nullptr;
};

// Shared with whoever watches a running walk from another thread.
struct BacktestControl
{
    std::atomic<bool> cancel{false};
    std::atomic<std::uint64_t> drawsDone{0};
    std::atomic<std::uint64_t> drawsTotal{0};
};

// The strategy's hits over one part of the walk against those of the random portfolios.
struct PartScore
{
    std::uint32_t firstDraw = 0; // 1-based; no draws when lastDraw < firstDraw
    std::uint32_t lastDraw = 0;
    std::uint64_t draws = 0;
    std::uint64_t ticketsPlayed = 0; // tickets per draw times draws
    std::uint64_t hits = 0;
    double randomMean = 0;             // mean hits of the random portfolios
    std::array<double, 2> randomBand{}; // the middle 95 % of their hits
    std::uint64_t randomAtLeast = 0;    // random portfolios with at least the strategy's hits
    double p = 1;                       // (1 + randomAtLeast) / (R + 1): as good by chance
    // With a priced table: the net money won, the random portfolios' mean and band, and the same p of it.
    double money = 0;
    double randomMoneyMean = 0;
    std::array<double, 2> randomMoneyBand{};
    double moneyP = 1;

    double hitsPerTicket() const { return ticketsPlayed ? static_cast<double>(hits) / ticketsPlayed : 0; }
    double perTicket(double value) const { return ticketsPlayed ? value / ticketsPlayed : 0; }
};

// The cumulative hits after a draw, the strategy's and the random portfolios' band.
struct CurvePoint
{
    std::uint32_t draw = 0;
    std::uint64_t hits = 0;
    double randomLow = 0;
    double randomMean = 0;
    double randomHigh = 0;
};

struct StrategyRun
{
    std::string name;
    std::size_t tickets = 0; // per draw
    unsigned portfolios = 0;
    PartScore whole;
    PartScore explored; // before the held-out tail (the whole walk when nothing is held out)
    PartScore tail;     // held out; no draws when nothing is
    std::vector<std::uint64_t> tiers;  // tickets with h hits over the walk, h = 0 ... the most possible
    std::vector<double> randomTiers;   // the same, the random portfolios' mean
    std::vector<CurvePoint> curve;
    bool priced = false; // the money figures count
    bool cancelled = false;
};

// Walks the strategy over the request's draws. Before draw t is played the strategy is shown draws
// 1 ... t - 1 (those before the range too) and nothing else; draw t is handed over once scored. A random
// portfolio plays the strategy's own tickets of each draw with the game's numbers relabelled at random (as
// if every draw were a fair draw): the same number of tickets, of the same sizes, overlapping alike. Each
// portfolio block has its own generator from the seed, so the result does not depend on the threads.
// Refuses a strategy that asks for a draw it was not shown, or gives other tickets than it states.
Result<StrategyRun> runBacktest(Strategy& strategy, const game::GameBlock& game, const BacktestRequest& request,
                                BacktestControl* control = nullptr);

} // namespace karvo::play
