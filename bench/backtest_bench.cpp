// The backtest's walk forward in process: a strategy of 6 tickets over 65,535 draws against 1,000 random
// portfolios, on every core and on one (the kernel alone). The command as the user runs it is in
// command_bench (BM_KarvoBacktest).

#include "play/backtest_walk.h"
#include "synthetic_games.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

using namespace karvo;
using namespace karvo::bench;

namespace {

const game::GameBlock& game()
{
    static const game::GameBlock lotto = syntheticGame(kLottoSets, 65535);
    return lotto;
}

void walk(benchmark::State& state, const char* text, unsigned tickets)
{
    play::StrategySpec spec = play::parseStrategy(text).value();
    spec.tickets = tickets;
    auto strategy = play::makeStrategy(spec, game().header());
    play::BacktestRequest request;
    request.lastDraw = game().drawCount();
    request.portfolios = static_cast<unsigned>(state.range(1));
    request.threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        auto run = play::runBacktest(*strategy.value(), game(), request);
        benchmark::DoNotOptimize(run.value().whole.p);
    }
    state.counters["lane_draws_per_s"] = benchmark::Counter(
        static_cast<double>(request.portfolios) * 65535 * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}

void BM_BacktestHot6Tickets(benchmark::State& state)
{
    walk(state, "hot:6:50", 6);
}
void BM_BacktestWheel10(benchmark::State& state)
{
    walk(state, "wheel:10:6:3:50", 1);
}

// How long a walk takes to stop once cancelled (the window's Cancel): a long walk is started, cancelled
// after 100 ms, and the time from the cancel to its return is what is measured.
void BM_BacktestCancelLatency(benchmark::State& state)
{
    play::StrategySpec spec = play::parseStrategy("hot:6:50").value();
    spec.tickets = 6;
    auto strategy = play::makeStrategy(spec, game().header());
    play::BacktestRequest request;
    request.lastDraw = game().drawCount();
    request.portfolios = 100000;
    for (auto _ : state) {
        play::BacktestControl control;
        std::thread walk([&] { benchmark::DoNotOptimize(play::runBacktest(*strategy.value(), game(), request, &control)); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto cancelled = std::chrono::steady_clock::now();
        control.cancel = true;
        walk.join();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - cancelled).count());
    }
}

// Arguments: threads (0: every core), random portfolios.
BENCHMARK(BM_BacktestHot6Tickets)->Args({0, 1000})->Args({1, 1000})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BacktestWheel10)->Args({0, 1000})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BacktestCancelLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
