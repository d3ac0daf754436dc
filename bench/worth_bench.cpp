// What a ticket set is worth in one draw: exact over every draw of 6 of 49 (13,983,816 draws) and of 5 of
// 69 + 1 of 26 (292,201,338), sampled for keno (2,000,000 draws); on every core, as the window and
// `karvo worth` run it.

#include "play/prize_shape.h"
#include "play/prize_templates.h"
#include "play/ticket_worth.h"
#include "synthetic_games.h"

#include <benchmark/benchmark.h>

using namespace karvo;
using namespace karvo::bench;

namespace {

void worthOf(benchmark::State& state, const std::vector<game::SetRecord>& sets)
{
    const game::GameBlock game = syntheticGame(sets, 10);
    const play::TicketBlock tickets = syntheticTickets(game, static_cast<std::size_t>(state.range(0)));
    const play::PrizeShape shape = play::prizeShapeOf(game.header()).value();
    const play::PrizePayer payer(play::templateFor(shape), shape);
    for (auto _ : state) {
        const play::TicketWorth worth = play::ticketWorth(play::TicketsView::of(tickets), payer);
        benchmark::DoNotOptimize(worth.anyPrize);
    }
}

void BM_WorthLotto(benchmark::State& state)
{
    worthOf(state, kLottoSets);
}
void BM_WorthFivePlusOne(benchmark::State& state)
{
    worthOf(state, kFivePlusOneSets);
}
void BM_WorthKenoSampled(benchmark::State& state)
{
    worthOf(state, kKenoSets);
}

} // namespace

BENCHMARK(BM_WorthLotto)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorthFivePlusOne)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorthKenoSampled)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
