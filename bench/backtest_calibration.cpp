// Not a benchmark: the backtest's calibration figures, too long for the test suite. On fair histories
// every strategy's p-value should be uniform (its share below 0.05 near 0.05); on histories where one
// number is drawn with weight 1.5, the hottest 6 of the last 200 should be found and confirmed.
//   backtest_calibration [histories=500] [portfolios=1000] [draws=2000]

#include "play/backtest_report.h"
#include "testing/simulated_draws.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace karvo;

int main(int argc, char** argv)
{
    const unsigned histories = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 500;
    const unsigned portfolios = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1000;
    const std::size_t draws = argc > 3 ? static_cast<std::size_t>(std::atoi(argv[3])) : 2000;
    const std::vector<const char*> texts = {"hot:6:50", "hot:6:200", "cold:6:50", "due:6", "bucket:6:1-30",
                                            "wheel:10:6:3:50"};
    play::BacktestRequest request;
    request.portfolios = portfolios;
    request.threads = 4; // a shared machine

    std::printf("fair histories: %u of %zu draws of 6/49, %u random portfolios, 20 %% held out\n", histories,
                draws, portfolios);
    std::printf("%-22s %12s %12s %12s %12s\n", "strategy", "p<=0.05", "p<=0.50", "tail<=0.05", "Holm<=0.05");
    std::vector<std::vector<play::StrategyRun>> runs(histories);
    std::vector<std::unique_ptr<play::Strategy>> strategies;
    const game::GameBlock shape = test::simulatedHistory(1, 1);
    for (const char* text : texts)
        strategies.push_back(std::move(play::makeStrategy(play::parseStrategy(text).value(), shape.header()).value()));
    for (unsigned h = 0; h < histories; ++h) {
        const game::GameBlock game = test::simulatedHistory(draws, 10'000 + h);
        request.lastDraw = static_cast<std::uint32_t>(draws);
        request.seed = h + 1;
        for (auto& strategy : strategies)
            runs[h].push_back(play::runBacktest(*strategy, game, request).value());
    }
    unsigned anyCorrected = 0;
    for (unsigned h = 0; h < histories; ++h) {
        const play::BacktestReport report = play::makeReport(runs[h]);
        anyCorrected += *std::min_element(report.corrected.begin(), report.corrected.end()) <= 0.05;
    }
    for (std::size_t s = 0; s < texts.size(); ++s) {
        unsigned below05 = 0, below50 = 0, tail05 = 0;
        for (unsigned h = 0; h < histories; ++h) {
            below05 += runs[h][s].explored.p <= 0.05;
            below50 += runs[h][s].explored.p <= 0.5;
            tail05 += runs[h][s].tail.p <= 0.05;
        }
        std::printf("%-22s %12.3f %12.3f %12.3f %12s\n", texts[s], below05 / double(histories),
                    below50 / double(histories), tail05 / double(histories), "");
    }
    std::printf("%-22s %12s %12s %12s %12.3f\n", "any of the six", "", "", "", anyCorrected / double(histories));

    unsigned found = 0, confirmed = 0;
    auto hot = play::makeStrategy(play::parseStrategy("hot:6:200").value(), shape.header());
    for (unsigned h = 0; h < histories; ++h) {
        const game::GameBlock game = test::simulatedHistory(draws, 20'000 + h, 6, 1, 49, 17, 1.5);
        request.seed = h + 1;
        const play::BacktestReport report = play::makeReport({play::runBacktest(*hot.value(), game, request).value()});
        found += report.runs[0].explored.p < 0.01;
        confirmed += report.runs[0].explored.p < 0.01 && report.confirmed;
    }
    std::printf("\nplanted bias (number 17 with weight 1.5), hottest 6 of the last 200, %u histories:\n"
                "  found (p < 0.01 on the first 80 %%): %.3f   found and confirmed on the tail: %.3f\n",
                histories, found / double(histories), confirmed / double(histories));
    return 0;
}
