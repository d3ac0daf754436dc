// karvo stats, combos, toe, cycles and pair run as a program on game files made for the test.

#include "analysis/combinations.h"
#include "analysis/combinations_text.h"
#include "analysis/evidence.h"
#include "analysis/evidence_text.h"
#include "analysis/statistics_list.h"
#include "cli/karvo_runner.h"
#include "test_games.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace karvo;
using namespace karvo::test;

namespace {

std::string saved(const TempFolder& folder, const std::string& name, const game::GameBlock& game)
{
    const auto image = game.image();
    writeFile(folder.file(name), std::string(image.begin(), image.end()));
    return folder.file(name);
}

} // namespace

TEST(AnalysisCommands, StatsPrintsTheSavedListOfTheSetAndRange)
{
    TempFolder folder;
    const auto game = randomGame(Shape::bonusCage, 180, 3);
    const std::string path = saved(folder, "BONUS.KRV", game);
    const KarvoRun run = runKarvo({"stats", path, "--set", "2", "--last", "150", "--size", "40"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto expected = analysis::statisticsList(game, path, 1, analysis::DrawRange{150, 40, 25});
    ASSERT_TRUE(expected.ok());
    EXPECT_EQ(run.out, expected.value());
    EXPECT_EQ(run.out.substr(0, 29), "  Game File Name: BONUS.KRV\r\n");
    // Defaults: set 1, the newest 100 draws.
    const KarvoRun defaults = runKarvo({"stats", path});
    EXPECT_EQ(defaults.out,
              analysis::statisticsList(game, path, 0, analysis::DrawRange{180, 100, 25}).value());
    EXPECT_EQ(runKarvo({"stats", path, "--set", "3"}).exitCode, 2);
}

TEST(AnalysisCommands, CombosPrintsTheSavedTextOrTheNoResultMessage)
{
    TempFolder folder;
    const auto game = randomGame(Shape::lotto, 300, 4);
    const std::string path = saved(folder, "LOTTO.KRV", game);
    const KarvoRun run = runKarvo({"combos", path, "--min", "4", "--size", "250"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const analysis::DrawRange range{300, 250, 25};
    EXPECT_EQ(run.out, analysis::combinationsText(game.header(), range, 4,
                                                  analysis::findCombinations(game, range, 4).results)
                           .value());

    const KarvoRun none = runKarvo({"combos", path, "--min", "9", "--size", "10"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "Combinations: No combinations where found.\n");
    EXPECT_EQ(runKarvo({"combos", path}).exitCode, 2);
}

TEST(AnalysisCommands, ToePrintsTheDrawAndRangeFigures)
{
    TempFolder folder;
    const std::string path =
        saved(folder, "SIX.KRV", makeGame({{1, 6, 1, 49}}, {{1, 2, 3, 4, 5, 6}, {3, 8, 15, 22, 31, 40}}));
    const KarvoRun run = runKarvo({"toe", path, "--draw", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "draw 2: total 119, average 19, odd total 49, even total 70, odd 3, even 3\n"
              "range 1-2: average total 70, average of averages 11, average odd total 29, average even "
              "total 41, average odd 3, average even 3\n");
    // The draw defaults to the last; one beyond it is the last.
    EXPECT_EQ(runKarvo({"toe", path}).out, run.out);
    EXPECT_EQ(runKarvo({"toe", path, "--draw", "9"}).out, run.out);
}

TEST(AnalysisCommands, CyclesPrintsTheBarLengths)
{
    TempFolder folder;
    std::vector<std::vector<unsigned>> draws(10, {1});
    for (unsigned d : {3u, 7u, 8u})
        draws[d - 1] = {9};
    const auto game = makeGame({{1, 1, 1, 10}}, draws);
    const std::string path = saved(folder, "CYCLE.KRV", game);
    const KarvoRun run = runKarvo({"cycles", path, "--graph", "number", "--value", "9"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "2 4 1 3\n");

    const std::string small = saved(folder, "SMALL.KRV", makeGame({{1, 1, 1, 10}}, {{3}, {5}, {3}}));
    EXPECT_EQ(runKarvo({"cycles", small, "--graph", "hot", "--value", "2"}).out, "1 1\n");
    EXPECT_EQ(runKarvo({"cycles", small, "--graph", "cold", "--value", "4"}).out, "2\n");
    EXPECT_EQ(runKarvo({"cycles", small, "--graph", "warm", "--value", "4"}).exitCode, 2);
    EXPECT_EQ(runKarvo({"cycles", small, "--graph", "hot", "--value", "11"}).exitCode, 2);
}

TEST(AnalysisCommands, PairCountsThePairOrTriple)
{
    TempFolder folder;
    const std::string path = saved(
        folder, "PICK3.KRV",
        makeGame({{1, 1, 0, 9}, {2, 1, 0, 9}, {3, 1, 0, 9}}, {{7, 7, 3}, {7, 7, 7}, {1, 7, 2}, {7, 3, 7}}));
    EXPECT_EQ(runKarvo({"pair", path, "7", "7"}).out, "total 3, last 0\n");
    EXPECT_EQ(runKarvo({"pair", path, "7", "7", "7"}).out, "total 1, last 2\n");
    EXPECT_EQ(runKarvo({"pair", path, "7", "3", "--last", "3"}).out, "total 1, last 2\n");
    // A number above the first set's highest counts as the highest, and the command says so.
    const KarvoRun above = runKarvo({"pair", path, "7", "12"});
    EXPECT_EQ(above.out, runKarvo({"pair", path, "7", "9"}).out);
    EXPECT_EQ(above.err, "warning: 12 is above the game's highest number, 9: the count is for 9.\n");
    EXPECT_EQ(runKarvo({"pair", path, "7", "9"}).err, "");
    EXPECT_EQ(runKarvo({"pair", path, "7"}).exitCode, 2);
}

TEST(AnalysisCommands, EvidencePrintsTheModelsTextOrJsonForTheRangeAsked)
{
    TempFolder folder;
    const auto game = randomGame(Shape::lotto, 300, 6);
    const std::string path = saved(folder, "LOTTO.KRV", game);
    const struct
    {
        std::vector<std::string> options;
        int exitCode;
        analysis::DrawRange range; // what the model is asked for when it runs
    } cases[] = {
        {{}, 0, {300, 100, 25}},
        {{"--start", "21", "--end", "220"}, 0, {220, 200, 25}},
        {{"--start", "250"}, 0, {300, 51, 25}},
        {{"--size", "40"}, 0, {300, 40, 25}},
        {{"--size", "40", "--last", "120"}, 0, {120, 40, 25}},
        {{"--size", "5000"}, 0, {300, 300, 25}}, // kept within the draws
        {{"--start", "10", "--size", "40"}, 2, {}},
        {{"--start", "200", "--end", "100"}, 2, {}},
        {{"--start", "0"}, 2, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"evidence", path};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const KarvoRun run = runKarvo(arguments);
        ASSERT_EQ(run.exitCode, c.exitCode) << run.err;
        if (c.exitCode != 0)
            continue;
        const analysis::Evidence model = analysis::evidence(game, c.range);
        EXPECT_EQ(run.out, analysis::evidenceText(model, "LOTTO.KRV"));
        arguments.push_back("--json");
        EXPECT_EQ(runKarvo(arguments).out, analysis::evidenceJson(model));
    }
}

TEST(AnalysisCommands, EvidenceJsonHoldsTheFieldsOtherToolsRelyOn)
{
    TempFolder folder;
    const std::string path = saved(folder, "KENO.KRV", randomGame(Shape::keno, 150, 7));
    const KarvoRun run = runKarvo({"evidence", path, "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    if (std::system("/usr/bin/python3 -c 'import json' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no /usr/bin/python3 to read the JSON back";
    writeFile(folder.file("out.json"), run.out);
    // Reads every field named for other tools; a missing one fails the script.
    const std::string script =
        "import json,sys\n"
        "d=json.load(open(sys.argv[1]))\n"
        "s=d['sets'][0]\n"
        "v=[d['draws'],s['set'],s['frequency']['statistic'],s['frequency']['df'],s['frequency']['p'],\n"
        "   s['skips']['statistic'],s['skips']['df'],s['skips']['p'],s['repeats']['mean'],s['repeats']['expected'],\n"
        "   s['repeats']['p'],s['power']['relative_bias'],d['pairs']['largest'],d['pairs']['p'],d['pairs']['runs'],\n"
        "   d['totals']['autocorrelation'],d['totals']['p'],d['totals']['runs_p'],d['verdict'],\n"
        "   d['smallest_corrected_p']]\n"
        "n=s['numbers']\n"
        "assert len(n)==80 and all(set(x)>={'number','count','expected','p','p_corrected'} for x in n)\n"
        "assert d['draws']==100 and s['frequency']['df']==79 and abs(n[0]['expected']-25)<1e-12\n"
        "print('read', len(v))\n";
    writeFile(folder.file("read.py"), script);
    const std::string command = "/usr/bin/python3 " + folder.file("read.py") + " " + folder.file("out.json");
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[64] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_TRUE(read);
    EXPECT_STREQ(line, "read 20\n");
}
