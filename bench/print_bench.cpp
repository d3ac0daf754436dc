// Printing a list of 20,000 tickets: the printed lines made from the ticket set, the pages laid out and
// painted into a PDF, and the two together as Export PDF and `karvo tickets print` run them (the whole
// command is timed as a process in command_bench). Runs offscreen.

#include "platform/list_pages.h"
#include "play/printed_lists.h"
#include "synthetic_games.h"

#include <benchmark/benchmark.h>

using namespace karvo;
using namespace karvo::bench;

namespace {

struct Fixture
{
    game::GameBlock game = syntheticGame(kLottoSets, 100);
    play::TicketBlock tickets = syntheticTickets(game, 20000);
};

const Fixture& fixture()
{
    static const Fixture made;
    return made;
}

void BM_PrintedTickets20000(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(play::printedTickets(fixture().tickets, fixture().game.header(), "T.PLA"));
}

void BM_PaintPdf20000(benchmark::State& state)
{
    const PrintedList list = play::printedTickets(fixture().tickets, fixture().game.header(), "T.PLA");
    int pages = 0;
    for (auto _ : state)
        pages = platform::listPdf(list, {}).pages;
    state.counters["pages"] = pages;
}

void BM_ExportPdf20000(benchmark::State& state)
{
    for (auto _ : state) {
        const PrintedList list = play::printedTickets(fixture().tickets, fixture().game.header(), "T.PLA");
        benchmark::DoNotOptimize(platform::listPdf(list, {}).bytes.size());
    }
}

} // namespace

BENCHMARK(BM_PrintedTickets20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintPdf20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdf20000)->Unit(benchmark::kMillisecond);
