// karvo csv run as a program on the committed CSV fixtures: what it prints, writes and exits with.

#include "game/game_file.h"
#include "karvo_runner.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

std::string csv(const std::string& name)
{
    return std::string(KARVO_TEST_DATA) + "/csv/" + name;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(KarvoCsvInspect, PrintsTheLayoutAndTheDrawsAsStored)
{
    const KarvoRun run = runKarvo({"csv", "inspect", csv("semicolon_bom_day_first.csv")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char* line :
         {"Delimiter: ;\n", "Byte order mark: yes\n", "  3 Lucky Stars: extra numbers\n",
          "  4 Jackpot: not used\n", "Dates: day first (line 4 shows it)\n",
          "Mapping: date:1:dmy;set1:2;set2:3\n", "Draws: 6, first 2024/2/6, last 2024/2/23\n",
          "  line 2: 2024/2/6  9 16 17 23 44, 4 11\n"})
        EXPECT_TRUE(contains(run.out, line)) << line << run.out;
}

TEST(KarvoCsvInspect, AnUndecidedDayMonthOrderFailsUntilItIsGiven)
{
    const KarvoRun asked = runKarvo({"csv", "inspect", csv("ambiguous_day_month.csv")});
    EXPECT_EQ(asked.exitCode, 1);
    EXPECT_TRUE(contains(asked.err, "none of them shows which")) << asked.err;
    const KarvoRun given =
        runKarvo({"csv", "inspect", csv("ambiguous_day_month.csv"), "--mapping", "date:1:dmy;set1:2,3,4"});
    EXPECT_EQ(given.exitCode, 0) << given.err;
    EXPECT_TRUE(contains(given.out, "Dates: day first (as given)\n"));
    EXPECT_TRUE(contains(given.out, "  line 2: 2024/3/1  2 3 7\n")) << given.out;
}

TEST(KarvoCsv, UsageErrors)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"csv"},
          {"csv", "merge", "a.csv"},
          {"csv", "inspect"},
          {"csv", "inspect", csv("balls_iso.csv"), "--mapping", "date:x"},
          {"csv", "update", "a.KRV"}}) {
        const KarvoRun run = runKarvo(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.back() << run.err;
    }
    const KarvoRun missing =
        runKarvo({"csv", "inspect", csv("balls_iso.csv"), "--mapping", "date:1;set1:12"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(contains(missing.err, "CSV Import: Column 12 does not exist: the file has 10 columns."))
        << missing.err;
}

TEST(KarvoCsvImport, RefusedLinesStopTheImportUnlessSkipped)
{
    TempFolder folder;
    const std::string game = folder.file("LOTTO.KRV");
    const KarvoRun refused = runKarvo({"csv", "import", csv("damaged_duplicate.csv"), game});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(contains(refused.err, "Line 3, column 6 (Ball 5): 19 is drawn twice in set 1.\n"))
        << refused.err;
    EXPECT_TRUE(folder.entries().empty());

    const KarvoRun skipped = runKarvo(
        {"csv", "import", csv("damaged_duplicate.csv"), game, "--skip-bad", "--description", "Lotto"});
    EXPECT_EQ(skipped.exitCode, 0) << skipped.err;
    EXPECT_TRUE(contains(skipped.err, "skipped: Line 3, column 6 (Ball 5)")) << skipped.err;
    EXPECT_EQ(skipped.out, "Imported 5 draws, 2024/3/2 to 2024/3/20.\n");
    auto loaded = game::loadGameFile(game);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.value().drawCount(), 5);
    EXPECT_EQ(game::fieldText(loaded.value().header().description), "Lotto");
    EXPECT_EQ(game::fieldText(loaded.value().header().gameName), "LOTTO.KRV");
}

TEST(KarvoCsvUpdate, AppendsTheNewDrawsAndRefusesADisagreement)
{
    TempFolder folder;
    const std::string game = folder.file("LOTTO.KRV");
    ASSERT_EQ(runKarvo({"csv", "import", csv("update_base.csv"), game}).exitCode, 0);

    const std::string before = readFile(game);
    const KarvoRun differs = runKarvo({"csv", "update", game, csv("update_disagree.csv"), "--skip-bad"});
    EXPECT_EQ(differs.exitCode, 1);
    EXPECT_TRUE(contains(differs.err, "Line 5: the game's draw of 2024/3/30 is")) << differs.err;
    EXPECT_EQ(readFile(game), before);

    // A full disk: the game file is left as it was.
    RunOptions full;
    full.fileSizeLimit = before.size() + 10;
    EXPECT_EQ(runKarvo({"csv", "update", game, csv("update_next.csv")}, full).exitCode, 1);
    EXPECT_EQ(readFile(game), before);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"LOTTO.KRV"});

    const KarvoRun update = runKarvo({"csv", "update", game, csv("update_next.csv")});
    EXPECT_EQ(update.exitCode, 0) << update.err;
    EXPECT_EQ(update.out, "Added 5 draws, 2024/4/24 to 2024/5/8. 10 draws were held already.\n");
    auto loaded = game::loadGameFile(game);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.value().drawCount(), 20);

    const KarvoRun again = runKarvo({"csv", "update", game, csv("update_next.csv")});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out,
              "The game is up to date: the file holds no draw after its last one. 15 draws were held "
              "already.\n");
}

} // namespace

// Files as found: what the reader judged from the cells is printed, and imports read them.
TEST(KarvoCsvAsFound, InspectTellsWhatTheCellsShowedAndImportReadsIt)
{
    struct Case
    {
        const char* file;
        const char* printed;  // a line inspect prints
        const char* imported; // what import prints
    };
    const Case cases[] = {
        {"extra_ball_in_winning_numbers.csv",
         "Judged from the cells: Column 2 (Winning Numbers): its last number is taken as an extra ball, a set "
         "of its own: line 5 draws 6 twice.\n",
         "Imported 12 draws, 2024/1/3 to 2024/3/20.\n"},
        {"unknown_names_by_cells.csv",
         "Judged from the cells: Column 1 (Datum): the name is not known; its cells hold dates, so it is taken "
         "as the draw dates.\n",
         "Imported 6 draws, 2024/1/3 to 2024/2/7.\n"},
    };
    for (const Case& c : cases) {
        const KarvoRun inspected = runKarvo({"csv", "inspect", csv(c.file)});
        EXPECT_EQ(inspected.exitCode, 0) << inspected.err;
        EXPECT_TRUE(contains(inspected.out, c.printed)) << inspected.out;
        TempFolder folder;
        const KarvoRun imported = runKarvo({"csv", "import", csv(c.file), folder.file("GAME.KRV")});
        EXPECT_EQ(imported.exitCode, 0) << imported.err;
        EXPECT_EQ(imported.out, c.imported);
    }
}

TEST(KarvoCsvAsFound, ALikelyTypoIsRefusedUntilTheRangeIsGiven)
{
    TempFolder folder;
    const std::string game = folder.file("LOTTO.KRV");
    const char* typo = "Line 9, column 7 (Ball 6): 77 is far above every other number of set 1 (none above 49): "
                       "likely a typo.\n";
    const KarvoRun inspected = runKarvo({"csv", "inspect", csv("lone_typo_77.csv")});
    EXPECT_TRUE(contains(inspected.out, std::string("Likely typo: ") + typo)) << inspected.out;

    const KarvoRun refused = runKarvo({"csv", "import", csv("lone_typo_77.csv"), game});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(contains(refused.err, typo)) << refused.err;
    EXPECT_TRUE(contains(refused.err, "--range LOW-HIGH")) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(game));

    // The range refuses the line like any other bad line: named, then skipped on request.
    const KarvoRun named = runKarvo({"csv", "import", csv("lone_typo_77.csv"), game, "--range", "1-49"});
    EXPECT_EQ(named.exitCode, 1);
    EXPECT_TRUE(contains(named.err, "Line 9, column 7 (Ball 6): 77 is outside the given range, 1 to 49."))
        << named.err;
    EXPECT_FALSE(std::filesystem::exists(game));
    const KarvoRun skipped =
        runKarvo({"csv", "import", csv("lone_typo_77.csv"), game, "--range", "1-49", "--skip-bad"});
    EXPECT_EQ(skipped.exitCode, 0) << skipped.err;
    EXPECT_EQ(skipped.out, "Imported 11 draws, 2024/1/3 to 2024/3/20.\n");
    auto loaded = game::loadGameFile(game);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.value().header().sets[0].highNumber, 49);

    // A range that includes it widens the game on purpose.
    const std::string wide = folder.file("WIDE.KRV");
    EXPECT_EQ(runKarvo({"csv", "import", csv("lone_typo_77.csv"), wide, "--range", "1-77"}).exitCode, 0);

    const KarvoRun unreadable = runKarvo({"csv", "import", csv("lone_typo_77.csv"), game, "--range", "49"});
    EXPECT_EQ(unreadable.exitCode, 2);
    EXPECT_TRUE(contains(unreadable.err, "--range expects LOW-HIGH")) << unreadable.err;
}
