// The Total/Odd/Even and combination windows on a 20-of-80 keno-like game of 65,535 draws, each beside the
// model computation it drives: a recount of Select Combinations after a change of range, a whole Calculate
// Combinations from Start to the first result shown, and the range figures of Total/Odd/Even. Runs
// offscreen; the difference between a window's row and its model row is the window's own work.
#include "analysis/combinations.h"
#include "analysis/draw_figures.h"
#include "analysis/ui/analysis_windows.h"
#include "analysis/ui/calculate_combinations_dialog.h"
#include "analysis/ui/select_combinations_dialog.h"
#include "analysis/ui/total_odd_even_dialog.h"
#include "analysis_ui/analysis_window_fixture.h"
#include "karvo/library.h"
#include "platform/spin_button.h"
#include "synthetic_games.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace karvo;
using namespace karvo::analysis;

namespace {

constexpr std::int32_t kDraws = 65535;
// The two ranges a user switches between: all the draws, and the newest 100.
const DrawRange kRanges[2] = {{kDraws, kDraws, 25}, {kDraws, 100, 25}};

const game::GameBlock& keno()
{
    static const game::GameBlock game = bench::syntheticGame(bench::kKenoSets, kDraws);
    return game;
}

// The program's analysis windows over fakes (the window tests' fixture), with the keno game current.
struct Windows : test::AnalysisWindowFixture
{
    Windows()
    {
        shell.app.files.game = keno();
        shell.app.analysis.drawsLoaded(keno().header(), kDraws);
    }
};

void selectRecountAfterRangeChange(benchmark::State& state)
{
    Windows w;
    w.windows.openSelectCombinations();
    ui::SelectCombinationsDialog* window = w.windows.selectCombinations();
    std::size_t turn = 0;
    for (auto _ : state) {
        w.shell.app.analysis.range = kRanges[turn++ % 2];
        window->recount(311); // what the Range Selector calls
        benchmark::DoNotOptimize(window->query().total);
    }
}
BENCHMARK(selectRecountAfterRangeChange)->Unit(benchmark::kMillisecond);

void selectRecountModel(benchmark::State& state)
{
    CombinationRecord record = combinationQuery(keno().header(), 1, 2, 3, 2);
    std::size_t turn = 0;
    for (auto _ : state) {
        const DrawRange& range = kRanges[turn++ % 2];
        countCombination(keno(), static_cast<std::uint32_t>(range.firstDraw()),
                         static_cast<std::uint32_t>(range.lastDraw), record);
        benchmark::DoNotOptimize(record.total);
    }
}
BENCHMARK(selectRecountModel)->Unit(benchmark::kMillisecond);

// Start to the first result shown, over all the draws, at the window's lowest and first minimum hits.
void calculateStartToResults(benchmark::State& state)
{
    Windows w;
    w.windows.openCalculateCombinations();
    ui::CalculateCombinationsDialog* window = w.windows.calculateCombinations();
    for (int i = window->minimumSpin()->value(); i > state.range(0); --i)
        window->minimumSpin()->stepBy(-1);
    for (auto _ : state) {
        window->invalidate();
        window->start();
        window->waitForSearch();
        benchmark::DoNotOptimize(window->results().size());
    }
    state.counters["results"] = static_cast<double>(window->results().size());
}
BENCHMARK(calculateStartToResults)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

void calculateModel(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            findCombinations(keno(), kRanges[0], static_cast<std::uint32_t>(state.range(0))).results.size());
}
BENCHMARK(calculateModel)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// The whole search the model can be asked for (minimum 1, every triple, no table limit), for reference.
void calculateModelEveryTriple(benchmark::State& state)
{
    std::size_t found = 0;
    for (auto _ : state) {
        found = findCombinations(keno(), kRanges[0], 1, kNoCap).results.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["results"] = static_cast<double>(found);
}
BENCHMARK(calculateModelEveryTriple)->Unit(benchmark::kMillisecond);

void totalOddEvenRangeChange(benchmark::State& state)
{
    Windows w;
    w.windows.openTotalOddEven();
    ui::TotalOddEvenDialog* window = w.windows.totalOddEven();
    std::size_t turn = 0;
    for (auto _ : state) {
        w.shell.app.analysis.range = kRanges[turn++ % 2];
        window->showRangeFigures();
    }
}
BENCHMARK(totalOddEvenRangeChange)->Unit(benchmark::kMillisecond);

void totalOddEvenRangeModel(benchmark::State& state)
{
    std::size_t turn = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rangeFigures(keno(), kRanges[turn++ % 2]));
}
BENCHMARK(totalOddEvenRangeModel)->Unit(benchmark::kMillisecond);

} // namespace
