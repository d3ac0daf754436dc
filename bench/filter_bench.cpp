// Ticket filters: the exact share of the C(49, 6) tickets that five filters keep (on one thread and on
// every core), the estimate for tickets of 10 of 80, the recorded draws passing over 65,535 draws, and 1,000
// random tickets that pass them.

#include "play/filter_share.h"
#include "play/ticket_make.h"
#include "play/ticket_filter.h"
#include "synthetic_games.h"

#include <benchmark/benchmark.h>

using namespace karvo;
using namespace karvo::play;

namespace {

TicketFilters fiveFilters()
{
    return parseFilters("total=100-180 odd=2-4 low=2-4 run=2 not-drawn").value();
}

const game::GameBlock& lottoGame()
{
    static const game::GameBlock game = bench::syntheticGame(bench::kLottoSets, 65535);
    return game;
}

void BM_ExactShareFiveFilters(benchmark::State& state)
{
    const FilterHistory history = filterHistory(lottoGame());
    const TicketFilters filters = fiveFilters();
    for (auto _ : state)
        benchmark::DoNotOptimize(keptShare(filters, history, 6, static_cast<unsigned>(state.range(0))));
}
BENCHMARK(BM_ExactShareFiveFilters)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every filter on: the most the counting does per ticket.
void BM_ExactShareAllFilters(benchmark::State& state)
{
    const FilterHistory history = filterHistory(lottoGame());
    const TicketFilters filters =
        parseFilters("total=100-180 odd=2-4 low=2-4 run=2 same-digit=2 decade=3 repeats=0-1 birthday=4 not-drawn")
            .value();
    for (auto _ : state)
        benchmark::DoNotOptimize(keptShare(filters, history, 6));
}
BENCHMARK(BM_ExactShareAllFilters)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EstimatedShareKeno(benchmark::State& state)
{
    const FilterHistory history = filterHistory(bench::syntheticGame(bench::kKenoSets, 1000));
    const TicketFilters filters = parseFilters("total=300-500 odd=4-6 run=2").value();
    for (auto _ : state)
        benchmark::DoNotOptimize(keptShare(filters, history, 10));
}
BENCHMARK(BM_EstimatedShareKeno)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawsPassing(benchmark::State& state)
{
    const TicketFilters filters = fiveFilters();
    for (auto _ : state)
        benchmark::DoNotOptimize(drawsPassing(filters, lottoGame()));
}
BENCHMARK(BM_DrawsPassing)->Unit(benchmark::kMillisecond);

// What the Ticket Builder does for 1,000 random tickets of 6 from the whole range under the five filters.
void BM_FilteredRandomTickets(benchmark::State& state)
{
    const game::GameBlock& game = lottoGame();
    const FilterHistory history = filterHistory(game);
    const TicketFilters filters = fiveFilters();
    BucketPools pools{};
    for (std::uint8_t n = 1; n <= 49; ++n)
        pools[0].numbers[pools[0].count++] = n;
    std::mt19937_64 random(11);
    std::uint64_t rejected = 0;
    for (auto _ : state) {
        TicketBlock block = TicketBlock::forGame(game.header(), "/games/LOTTO.KRV",
                                                 roomFor(kTicketHeaderSize, 0, 1000));
        const RandomOutcome outcome =
            appendScreenedTickets(block.bytes(), game.header(), pools, {1000, 6, 1, 6}, filters, history, random);
        rejected = outcome.rejected;
        benchmark::DoNotOptimize(outcome.appended);
    }
    state.counters["rejected"] = static_cast<double>(rejected);
}
BENCHMARK(BM_FilteredRandomTickets)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
