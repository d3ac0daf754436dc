// Update from the Web as the user runs it: a 10 MB results file (65,535 draws of 20 of 80, each line with a
// long note as published files have) downloaded over the loopback address from a server in this process, then
// read and planned against a game made of its older half, the new draws appended — beside the download alone
// and the update alone.

#include "game/csv_import.h"
#include "platform/web_download.h"
#include "support/local_http_server.h"
#include "synthetic_games.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

using namespace karvo;
using namespace karvo::bench;

namespace {

constexpr std::size_t kDraws = 65535;

// The synthetic history with a column of notes, which the reader leaves unused.
QByteArray publishedCsv()
{
    const QByteArray plain = QByteArray::fromStdString(syntheticCsv(syntheticGame(kKenoSets, kDraws)));
    QByteArray published;
    published.reserve(plain.size() * 2);
    bool heading = true;
    for (QByteArray line : plain.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        published += line;
        published += heading ? QByteArray(",Notes")
                             : QByteArray(",\"Drawn at the studio, results checked and published by the draw "
                                          "manager with the prize breakdown\"");
        published += "\r\n";
        heading = false;
    }
    return published;
}

// The game the older half of the file makes, as Import CSV makes it (the file lists the newest draw first).
game::GameBlock olderHalfOf(const QByteArray& csv)
{
    const qsizetype headingEnd = csv.indexOf('\n') + 1;
    qsizetype cut = headingEnd - 1;
    for (std::size_t line = 0; line < kDraws - kDraws / 2; ++line)
        cut = csv.indexOf('\n', cut + 1);
    const QByteArray half = csv.left(headingEnd) + csv.mid(cut + 1);
    auto file = game::understandCsv(
        {reinterpret_cast<const std::uint8_t*>(half.constData()), static_cast<std::size_t>(half.size())});
    auto plan = game::planCsvImport(file.value(), file.value().layout.mapping, std::nullopt);
    if (!plan.game) {
        std::fprintf(stderr, "the older half makes no game: %s\n",
                     plan.failure ? plan.failure->text.c_str() : "no draws");
        std::exit(1);
    }
    return *plan.game;
}

struct Fixture
{
    QByteArray csv = publishedCsv();
    game::GameBlock half = olderHalfOf(csv);
};

const Fixture& fixture()
{
    static const Fixture made;
    return made;
}

std::span<const std::uint8_t> bytesOf(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// Reads the file and appends its new draws to the game, as the preview's Update does.
std::size_t update(const QByteArray& bytes)
{
    auto file = game::understandCsv(bytesOf(bytes));
    if (!file)
        return 0;
    auto mapping = game::chooseMapping(file.value(), std::nullopt);
    if (!mapping)
        return 0;
    const game::CsvUpdatePlan plan =
        game::planCsvUpdate(file.value(), mapping.value(), fixture().half, std::nullopt);
    if (std::getenv("KARVO_BENCH_TELL"))
        std::fprintf(stderr, "added %zu held %zu left out %zu problems %zu\n", plan.added.size(), plan.held,
                     plan.leftOut, plan.reading.problems.size());
    auto updated = game::withDraws(fixture().half, plan.added);
    return updated ? updated.value().drawCount() : 0;
}

void BM_Download10MB(benchmark::State& state)
{
    test::LocalHttpServer server;
    server.file("/draws.csv", fixture().csv);
    for (auto _ : state) {
        const auto got = platform::downloadAndWait(server.url("/draws.csv"));
        if (!got) {
            state.SkipWithError(got.failure().text.c_str());
            break;
        }
        benchmark::DoNotOptimize(got.value().size());
    }
    state.counters["MB"] = static_cast<double>(fixture().csv.size()) / 1e6;
}

void BM_UpdateFrom10MB(benchmark::State& state)
{
    std::size_t draws = 0;
    for (auto _ : state)
        draws = update(fixture().csv);
    state.counters["draws"] = static_cast<double>(draws);
}

void BM_DownloadAndUpdate10MB(benchmark::State& state)
{
    test::LocalHttpServer server;
    server.file("/draws.csv", fixture().csv);
    std::size_t draws = 0;
    for (auto _ : state) {
        const auto got = platform::downloadAndWait(server.url("/draws.csv"));
        if (!got) {
            state.SkipWithError(got.failure().text.c_str());
            break;
        }
        draws = update(got.value());
    }
    state.counters["draws"] = static_cast<double>(draws);
}

} // namespace

BENCHMARK(BM_Download10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateFrom10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownloadAndUpdate10MB)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv); // the network's event loop
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
