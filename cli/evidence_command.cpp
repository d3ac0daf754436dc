// karvo evidence: whether the figures of a range are more than chance.

#include "analysis/evidence.h"
#include "analysis/evidence_text.h"
#include "analysis/text_format.h"
#include "commands.h"

#include <algorithm>

namespace karvo::cli {

int evidenceCommand(const Arguments& arguments, Console& console)
{
    const ParsedArguments parsed(arguments, {{"start"}, {"end"}, kSizeOption, kLastOption, {"pair-runs"}, {"json", false}},
                                 1, 1);
    const bool span = parsed.has("start") || parsed.has("end");
    if (span && (parsed.has("size") || parsed.has("last")))
        throw UsageError("give --start and --end, or --size (and --last), not both");
    auto loaded = loadCheckedGame(parsed.positional(0), console);
    if (!loaded)
        return reportFailure(console, loaded.failure());
    const game::GameBlock& game = loaded.value();
    const auto count = static_cast<long long>(game.drawCount());
    const long long high = std::max(count, 1ll);
    // The program's default range unless the options say otherwise, always within the draws.
    analysis::DrawRange range = analysis::defaultRange(game.drawCount());
    if (span) {
        const long long start = parsed.integer("start", 1, high, 1);
        const long long end = parsed.integer("end", 1, high, count);
        if (end < start)
            throw UsageError("--end must not come before --start");
        range.lastDraw = static_cast<std::int32_t>(end);
        range.rangeSize = static_cast<std::int32_t>(end - start + 1);
    } else {
        range.lastDraw = static_cast<std::int32_t>(parsed.integer("last", 1, high, range.lastDraw));
        range.rangeSize = static_cast<std::int32_t>(parsed.integer("size", 1, 65535, range.rangeSize));
    }
    range = analysis::clampToDraws(range, game.drawCount());
    analysis::EvidenceOptions options;
    // --pair-runs 0 leaves the simulated pair test out; without the option the runs follow the range.
    if (parsed.has("pair-runs")) {
        options.pairRuns = static_cast<std::uint32_t>(parsed.integer("pair-runs", 0, 100000, 0));
        options.pairs = options.pairRuns > 0;
    }
    const analysis::Evidence evidence = analysis::evidence(game, range, options);
    if (parsed.has("json"))
        return printText(console, analysis::evidenceJson(evidence));
    return printText(console, analysis::evidenceText(evidence, analysis::baseName(parsed.positional(0))));
}

} // namespace karvo::cli
