// The wheel search as `karvo wheel --seconds 10` runs it: C(v, 6, t) for v = 10 ... 25 and t = 3, 4, ten
// seconds on all cores each, the size found beside the lower bound and the best-known size. About six
// minutes in all; run a Release build, alone on the machine for fair figures. --benchmark_filter picks cases.

#include "play/wheel_bounds.h"
#include "play/wheel_tickets.h"

#include <benchmark/benchmark.h>

using namespace karvo::play;

namespace {

constexpr double kSeconds = 10;

void searchTenSeconds(benchmark::State& state)
{
    const auto v = static_cast<unsigned>(state.range(0));
    const auto t = static_cast<unsigned>(state.range(1));
    WheelRequest request;
    for (unsigned n = 1; n <= v; ++n)
        request.numbers.push_back(static_cast<std::uint8_t>(n));
    request.ticketSize = 6;
    request.hits = request.drawn = t;
    WheelSearchOptions options;
    options.seconds = kSeconds;
    options.threads = 0;
    options.stopAt = schoenheimBound(v, 6, t);
    std::size_t size = 0;
    std::size_t greedy = 0;
    bool proven = false;
    for (auto _ : state) {
        auto built = buildWheel(request, options);
        size = built.value().wheel.size();
        greedy = built.value().greedySize;
        proven = built.value().proof.holds();
    }
    state.counters["tickets"] = static_cast<double>(size);
    state.counters["greedy"] = static_cast<double>(greedy);
    state.counters["bound"] = static_cast<double>(options.stopAt);
    state.counters["proven"] = proven ? 1 : 0;
    if (const auto known = bestKnownSize(v, 6, t))
        state.counters["best_known"] = *known;
}
BENCHMARK(searchTenSeconds)
    ->ArgsProduct({benchmark::CreateDenseRange(10, 25, 1), {3, 4}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
