// Speed of the analysis model on synthetic games of 65,535 draws: a 20-of-80 keno-like game, a 6/49 game and
// a pick-3 game of three cages of 0 ... 9. Each fast computation is timed over the full range and over a
// middle window; each reference version on a reduced range, where the fast version is timed too and the
// counter "ratio" gives reference time / fast time on that same range. Run with --benchmark_repetitions=N to
// get the
// "_min" rows (best of N).
#include "analysis/combinations.h"
#include "analysis/evidence.h"
#include "analysis/pair_simulation.h"
#include "analysis/set_numbers.h"
#include "analysis/rank_history.h"
#include "analysis/reference/combinations_reference.h"
#include "analysis/reference/hot_cold_reference.h"
#include "analysis/statistics_list.h"
#include "testing/game_builder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <numeric>
#include <random>

using namespace karvo;
using namespace karvo::analysis;

namespace {

constexpr std::int32_t kDraws = 65535;
const DrawRange kFull{kDraws, kDraws, 25};
const DrawRange kMiddle{49151, 32768, 25}; // the middle half

enum class Kind
{
    keno,
    lotto,
    pick3,
    pick4,
};

game::GameBlock makeGame(Kind kind)
{
    struct Set
    {
        std::uint8_t cage, picks, low, high;
    };
    std::vector<Set> sets;
    switch (kind) {
    case Kind::keno:
        sets = {{1, 20, 1, 80}};
        break;
    case Kind::lotto:
        sets = {{1, 6, 1, 49}};
        break;
    case Kind::pick3:
        sets = {{1, 1, 0, 9}, {2, 1, 0, 9}, {3, 1, 0, 9}};
        break;
    case Kind::pick4:
        sets = {{1, 1, 0, 9}, {2, 1, 0, 9}, {3, 1, 0, 9}, {4, 1, 0, 9}};
        break;
    }
    test::GameBuilder builder;
    for (const Set& s : sets)
        builder.set(game::SetRecord{s.cage, s.picks, s.low, s.high, 1, s.picks});
    std::mt19937 rng(20240601);
    return builder
        .draws(kDraws,
               [&](std::size_t) {
                   game::DrawRecord draw{2000, 1, 1, {}};
                   std::size_t slot = 0;
                   for (const Set& s : sets) {
                       std::vector<std::uint8_t> pool(s.high - s.low + 1u);
                       std::iota(pool.begin(), pool.end(), s.low);
                       for (unsigned i = 0; i < s.picks; ++i) {
                           std::swap(pool[i], pool[i + rng() % (pool.size() - i)]);
                           draw.numbers[slot++] = pool[i];
                       }
                   }
                   return draw;
               })
        .build();
}

const game::GameBlock& gameOf(Kind kind)
{
    static const game::GameBlock keno = makeGame(Kind::keno);
    static const game::GameBlock lotto = makeGame(Kind::lotto);
    static const game::GameBlock pick3 = makeGame(Kind::pick3);
    static const game::GameBlock pick4 = makeGame(Kind::pick4);
    switch (kind) {
    case Kind::keno:
        return keno;
    case Kind::lotto:
        return lotto;
    case Kind::pick3:
        return pick3;
    case Kind::pick4:
        break;
    }
    return pick4;
}

double minOf(const std::vector<double>& v)
{
    return *std::min_element(v.begin(), v.end());
}

template <class F> double secondsOf(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class F> double bestSeconds(int runs, F&& f)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, secondsOf(f));
    return best;
}

// Runs the reference in the benchmark loop on the newest `reducedDraws` draws, and the fast version beside it
// on the same range and on the full range. "ratio" is reference / fast on the reduced range; "ratio_full" the
// reference's time scaled to the full range (every computation here is linear in the draws) / fast on it.
template <class Fast, class Plain>
void compare(benchmark::State& state, std::int32_t reducedDraws, Fast&& fast, Plain&& plain)
{
    const DrawRange reduced{kDraws, reducedDraws, 1};
    const double fastSeconds = bestSeconds(20, [&] { fast(reduced); });
    const double fastFullSeconds = bestSeconds(5, [&] { fast(kFull); });
    double plainSeconds = 1e30;
    for (auto _ : state)
        plainSeconds = std::min(plainSeconds, secondsOf([&] { plain(reduced); }));
    state.counters["draws"] = reducedDraws;
    state.counters["fast_ms"] = fastSeconds * 1e3;
    state.counters["reference_ms"] = plainSeconds * 1e3;
    state.counters["ratio"] = plainSeconds / fastSeconds;
    state.counters["ratio_full"] = plainSeconds * (double(kDraws) / reducedDraws) / fastFullSeconds;
}

// Minimum hits above the range size: every pair is counted, none is stored, no triple is tried.
std::uint32_t pairsOnly(const DrawRange& range)
{
    return static_cast<std::uint32_t>(range.rangeSize) + 1;
}

void pairs(benchmark::State& state, Kind kind, DrawRange range)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(findCombinations(gameOf(kind), range, pairsOnly(range), kNoCap));
}

void pairsAndTriples(benchmark::State& state, Kind kind, DrawRange range)
{
    std::size_t found = 0;
    for (auto _ : state) {
        const CombinationSearch search = findCombinations(gameOf(kind), range, 1, kNoCap);
        found = search.results.size();
        benchmark::DoNotOptimize(search);
    }
    state.counters["results"] = static_cast<double>(found);
}

void pairsReference(benchmark::State& state, Kind kind, std::int32_t reducedDraws)
{
    const game::GameBlock& game = gameOf(kind);
    compare(
        state, reducedDraws,
        [&](const DrawRange& r) {
            benchmark::DoNotOptimize(findCombinations(game, r, pairsOnly(r), kNoCap));
        },
        [&](const DrawRange& r) {
            benchmark::DoNotOptimize(reference::findCombinations(game, r, pairsOnly(r), kNoCap));
        });
}

void pairsAndTriplesReference(benchmark::State& state, Kind kind, std::int32_t reducedDraws)
{
    const game::GameBlock& game = gameOf(kind);
    compare(
        state, reducedDraws,
        [&](const DrawRange& r) { benchmark::DoNotOptimize(findCombinations(game, r, 1, kNoCap)); },
        [&](const DrawRange& r) {
            benchmark::DoNotOptimize(reference::findCombinations(game, r, 1, kNoCap));
        });
}

// On every core, and on one.
void history(benchmark::State& state, Kind kind, DrawRange range)
{
    RankHistory rankHistory;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rankHistory.build(gameOf(kind), range));
        benchmark::ClobberMemory();
    }
}
void historyOneThread(benchmark::State& state, Kind kind, DrawRange range)
{
    RankHistory rankHistory;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rankHistory.build(gameOf(kind), range, {1}));
        benchmark::ClobberMemory();
    }
}

void historyReference(benchmark::State& state, Kind kind, std::int32_t reducedDraws)
{
    const game::GameBlock& game = gameOf(kind);
    RankHistory rankHistory;
    compare(
        state, reducedDraws,
        [&](const DrawRange& r) {
            benchmark::DoNotOptimize(rankHistory.build(game, r));
            benchmark::ClobberMemory();
        },
        [&](const DrawRange& r) { benchmark::DoNotOptimize(reference::buildRankHistory(game, r)); });
}

// What the General Statistics window runs on a change of set or range.
void statistics(benchmark::State& state, Kind kind, DrawRange range)
{
    GeneralStatistics general;
    for (auto _ : state) {
        benchmark::DoNotOptimize(general.recompute(gameOf(kind), 0, range));
        benchmark::ClobberMemory();
    }
}

// The hot and cold tables alone, fresh, as a change of range ranks them beside the history.
void rankings(benchmark::State& state, Kind kind, DrawRange range)
{
    const game::GameBlock& game = gameOf(kind);
    const auto first = static_cast<std::uint32_t>(range.firstDraw());
    const auto last = static_cast<std::uint32_t>(range.lastDraw);
    HotTable hot{};
    ColdTable cold{};
    for (auto _ : state) {
        rankHot(hot, game, 0, first, last, Ranking::fresh);
        rankCold(cold, game, 0, first, last, Ranking::fresh);
        benchmark::DoNotOptimize(hot);
        benchmark::DoNotOptimize(cold);
    }
}

void statisticsReference(benchmark::State& state, Kind kind, std::int32_t reducedDraws)
{
    const game::GameBlock& game = gameOf(kind);
    GeneralStatistics general;
    compare(
        state, reducedDraws,
        [&](const DrawRange& r) {
            benchmark::DoNotOptimize(general.recompute(game, 0, r));
            benchmark::ClobberMemory();
        },
        [&](const DrawRange& r) {
            HotTable hot{};
            ColdTable cold{};
            const auto first = static_cast<std::uint32_t>(r.firstDraw());
            const auto last = static_cast<std::uint32_t>(r.lastDraw);
            reference::rankHot(hot, game, 0, first, last, Ranking::fresh);
            reference::rankCold(cold, game, 0, first, last, Ranking::fresh);
            const reference::History h = reference::buildRankHistory(game, r);
            reference::countRankHits(hot, cold, h, game, 0, r);
            benchmark::DoNotOptimize(hot);
            benchmark::DoNotOptimize(cold);
        });
}

// The evidence of a range: every test but the pairs', and the pair test's simulation alone (its runs as
// the range gives them, on every core; the counter "runs" states them).
void evidenceWithoutPairs(benchmark::State& state, Kind kind, DrawRange range)
{
    const game::GameBlock& game = gameOf(kind);
    EvidenceOptions options;
    options.pairs = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(evidence(game, range, options));
}

void pairSimulation(benchmark::State& state, Kind kind, DrawRange range)
{
    const game::GameBlock& game = gameOf(kind);
    const SetNumbers set = setNumbers(game.header(), 0);
    const auto draws = static_cast<std::uint32_t>(range.rangeSize);
    const std::uint32_t runs = defaultPairRuns(draws, set.slotRange.size());
    LargestPair observed;
    observed.largest = 1u << 30; // no run reaches it: every run counts all its draws
    observed.levels.assign(1, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(fairHistoriesAtLeast(observed, set.count, set.slotRange.size(), draws, runs, 1, 0));
    state.counters["runs"] = runs;
}

void configure(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minOf);
}

void configureReference(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(3)->ComputeStatistics("min", minOf);
}

} // namespace

BENCHMARK_CAPTURE(pairs, keno_full, Kind::keno, kFull)->Apply(configure);
BENCHMARK_CAPTURE(pairs, keno_middle, Kind::keno, kMiddle)->Apply(configure);
BENCHMARK_CAPTURE(pairsReference, keno, Kind::keno, 2048)->Apply(configureReference);

BENCHMARK_CAPTURE(pairsAndTriples, keno_full, Kind::keno, kFull)->Apply(configure);
BENCHMARK_CAPTURE(pairsAndTriples, keno_middle, Kind::keno, kMiddle)->Apply(configure);
BENCHMARK_CAPTURE(pairsAndTriplesReference, keno, Kind::keno, 512)->Apply(configureReference);

BENCHMARK_CAPTURE(pairsAndTriples, lotto_full, Kind::lotto, kFull)->Apply(configure);
BENCHMARK_CAPTURE(pairsAndTriples, lotto_middle, Kind::lotto, kMiddle)->Apply(configure);
BENCHMARK_CAPTURE(pairsAndTriplesReference, lotto, Kind::lotto, 2048)->Apply(configureReference);

BENCHMARK_CAPTURE(pairsAndTriples, pick3_full, Kind::pick3, kFull)->Apply(configure);
BENCHMARK_CAPTURE(pairsAndTriples, pick3_middle, Kind::pick3, kMiddle)->Apply(configure);
BENCHMARK_CAPTURE(pairsAndTriplesReference, pick3, Kind::pick3, 16384)->Apply(configureReference);

BENCHMARK_CAPTURE(pairsAndTriples, pick4_full, Kind::pick4, kFull)->Apply(configure);
BENCHMARK_CAPTURE(pairsAndTriples, pick4_middle, Kind::pick4, kMiddle)->Apply(configure);
BENCHMARK_CAPTURE(pairsAndTriplesReference, pick4, Kind::pick4, 16384)->Apply(configureReference);

BENCHMARK_CAPTURE(history, keno_full, Kind::keno, kFull)->Apply(configure)->UseRealTime();
BENCHMARK_CAPTURE(historyOneThread, keno_full, Kind::keno, kFull)->Apply(configure);
BENCHMARK_CAPTURE(history, keno_middle, Kind::keno, kMiddle)->Apply(configure);
BENCHMARK_CAPTURE(historyReference, keno, Kind::keno, 8192)->Apply(configureReference);
BENCHMARK_CAPTURE(history, lotto_full, Kind::lotto, kFull)->Apply(configure);
BENCHMARK_CAPTURE(historyReference, lotto, Kind::lotto, 8192)->Apply(configureReference);
BENCHMARK_CAPTURE(history, pick3_full, Kind::pick3, kFull)->Apply(configure);
BENCHMARK_CAPTURE(historyReference, pick3, Kind::pick3, 8192)->Apply(configureReference);

BENCHMARK_CAPTURE(rankings, keno_full, Kind::keno, kFull)->Apply(configure);
BENCHMARK_CAPTURE(statistics, keno_full, Kind::keno, kFull)->Apply(configure);
BENCHMARK_CAPTURE(statistics, keno_middle, Kind::keno, kMiddle)->Apply(configure);
BENCHMARK_CAPTURE(statisticsReference, keno, Kind::keno, 8192)->Apply(configureReference);

BENCHMARK_CAPTURE(evidenceWithoutPairs, keno_full, Kind::keno, kFull)->Apply(configure);
BENCHMARK_CAPTURE(evidenceWithoutPairs, pick3_full, Kind::pick3, kFull)->Apply(configure);
BENCHMARK_CAPTURE(pairSimulation, keno_full, Kind::keno, kFull)->Apply(configure)->UseRealTime();
BENCHMARK_CAPTURE(pairSimulation, lotto_full, Kind::lotto, kFull)->Apply(configure)->UseRealTime();

BENCHMARK_MAIN();
