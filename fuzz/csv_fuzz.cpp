// Drives the CSV reading with any bytes: the table, the layout and its mapping (with what it judged from
// the cells: numbers of unknown names, an extra ball last in a cell), the line checks, the likely typos, the
// proposed game and an update of a small game. The first byte, when it is a digit, picks the day/month
// order and a mapping text is taken from a first line that starts with "#", so that hand-set mappings
// (columns that do not exist, a column given twice, last numbers) are driven as well.

#include "game/csv_import.h"
#include "testing/game_builder.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace karvo::game;

// Three draws of one set of three numbers 1 ... 9 and one of 1 ... 9 from a second cage, on Wednesdays and
// Saturdays of March 2024.
GameBlock smallGame()
{
    const int days[] = {2, 6, 9};
    return karvo::test::GameBuilder()
        .sets({SetRecord{1, 3, 1, 9, 3, 3}, SetRecord{2, 1, 1, 9, 1, 1}})
        .days(static_cast<std::uint16_t>(dayBit(3) | dayBit(6)))
        .draws(3,
               [&](std::size_t d) {
                   return DrawRecord{2024, 3, static_cast<std::uint8_t>(days[d]), {1, 2, 3, 4}};
               })
        .build();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const GameBlock game = smallGame();
    static volatile std::size_t sink = 0;
    std::size_t used = 0;
    std::optional<CsvMapping> given;
    std::size_t skip = 0;
    if (size > 1 && data[0] == '#') {
        while (skip < size && data[skip] != '\n')
            ++skip;
        auto mapping = parseMapping(std::string(reinterpret_cast<const char*>(data) + 1, skip - 1));
        if (mapping)
            given = std::move(mapping).value();
        skip = skip < size ? skip + 1 : skip;
    }
    auto file = understandCsv({data + skip, size - skip});
    if (!file)
        return 0;
    for (const CsvColumn& column : file.value().layout.columns)
        used += column.name.size();
    for (const std::string& finding : file.value().layout.findings)
        used += finding.size();
    auto mapping = chooseMapping(file.value(), given);
    if (!mapping)
        return 0;
    const Date today{2026, 12, 22};
    const CsvImportPlan plan = planCsvImport(file.value(), mapping.value(), today);
    for (const CsvDraw& draw : plan.reading.draws)
        used += storedDrawText(draw).size();
    for (const CsvProblem& problem : plan.reading.problems)
        used += problem.text.size();
    if (plan.game)
        for (const std::uint8_t b : plan.game->image())
            used += b;
    for (const CsvProblem& typo : plan.likelyTypos)
        used += typo.text.size();
    // A range the user gave, which refuses what lies outside it instead.
    const CsvImportPlan ranged = planCsvImport(file.value(), mapping.value(), today, std::pair{1, 49});
    used += ranged.reading.problems.size() + (ranged.game ? ranged.game->drawCount() : 0);
    const CsvUpdatePlan update = planCsvUpdate(file.value(), mapping.value(), game, today);
    if (update.clean()) {
        auto updated = withDraws(game, update.added);
        if (updated)
            used += updated.value().drawCount();
    }
    used += update.disagreements.size() + formatMapping(mapping.value()).size();
    sink = sink + used;
    return 0;
}
