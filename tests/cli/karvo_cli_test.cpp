// karvo run as a program on temporary files: what it writes, prints and exits with.

#include "game/draw_list.h"
#include "game/game_file.h"
#include "karvo_runner.h"
#include "testing/game_builder.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace karvo;
using namespace karvo::game;
using namespace karvo::test;

namespace {

// Runs the karvo program on temporary game files and on the samples in this folder, and checks its
// output, its exit code and the files it leaves. The round trip starts from one list of TextDraw
// values: importText writes them in a loose form, the program imports and exports them, and
// exportText says what must come out. Damaged games are built in memory by sixOfFortyNineFile,
// which lets a test spoil single draws of a valid one. Exit code 1 stands for a failed operation
// and 2 for wrong usage.
const std::string kSampleDir = KARVO_SAMPLE_DIR;

// One draw as the source of both texts. The outer vector holds the sets in order, the inner ones
// their numbers in ascending or any other order.
struct TextDraw
{
    int month, day, year; // year as the text gives it (two or four digits)
    std::vector<std::vector<int>> sets;
};

// An import text with the numbers of each set given in reverse (the import sorts them), CR LF ends and
// blank lines between the draws.
std::string importText(const std::vector<TextDraw>& draws)
{
    std::string text;
    for (const TextDraw& draw : draws) {
        // A draw of 3/7/1995 with the sets 4 11 23 35 40 and 11 becomes "3/7-1995 40 35 23 11 4,
        // 11".
        text += std::to_string(draw.month) + "/" + std::to_string(draw.day) + "-" + std::to_string(draw.year);
        for (std::size_t s = 0; s < draw.sets.size(); ++s) {
            for (auto n = draw.sets[s].rbegin(); n != draw.sets[s].rend(); ++n) {
                // Appended in two steps: " " + to_string(n) trips a false -Wrestrict of GCC 12 at -O3.
                text += ' ';
                text += std::to_string(*n);
            }
            if (s + 1 < draw.sets.size())
                text += ",";
        }
        text += "\r\n\n\n";
    }
    return text;
}

// The export text of those draws: years in full, numbers ascending within each set.
std::string exportText(const std::string& description, const std::vector<TextDraw>& draws)
{
    char line[256];
    // The description is padded with spaces to 32 characters; "your game description" has 21 and
    // gets 11 more.
    std::snprintf(line, sizeof line, "%-32s\r\n", description.c_str());
    std::string text = line;
    int number = 0;
    for (const TextDraw& draw : draws) {
        // Two-digit years from 49 to 99 belong to the 1900s and those from 0 to 48 to the 2000s:
        // 99 gives 1999, 0 gives 2000. Years from 100 up stand as they are.
        const int year = draw.year >= 100 ? draw.year : draw.year >= 49 ? 1900 + draw.year : 2000 + draw.year;
        // The first draw of the 6 of 49 game begins "    1) 12/29/1999", and its numbers follow in
        // three columns each.
        std::snprintf(line, sizeof line, "%5d) %02u/%02u/%u", ++number, draw.month, draw.day, year);
        text += line;
        for (std::size_t s = 0; s < draw.sets.size(); ++s) {
            std::vector<int> sorted = draw.sets[s];
            std::sort(sorted.begin(), sorted.end());
            for (std::size_t i = 0; i < sorted.size(); ++i) {
                std::snprintf(line, sizeof line, "%3u", sorted[i]);
                text += line;
                // The comma directly follows the last number of a set, with none after the final
                // set: " 40, 11".
                if (i + 1 == sorted.size() && s + 1 < draw.sets.size())
                    text += ",";
            }
        }
        text += " \r\n";
    }
    // The text ends with the DOS end-of-file character, Ctrl-Z.
    return text + '\x1a';
}

// Loads a game for checks on its content. A failed load is recorded with EXPECT, because ASSERT
// cannot be used in a function that returns a value, and the caller goes on with an empty
// GameBlock.
GameBlock loaded(const std::string& path)
{
    auto game = loadGameFile(path);
    EXPECT_TRUE(game.ok()) << path;
    return game.ok() ? std::move(game).value() : GameBlock();
}

// A 6 of 1-49 game file of `draws` draws whose numbers the caller may spoil.
std::string sixOfFortyNineFile(std::size_t draws, const std::function<void(std::size_t, DrawRecord&)>& spoil)
{
    const GameBlock block =
        test::GameBuilder()
            .set(SetRecord{1, 6, 1, 49, 6, 6})
            .draws(draws,
                   [&spoil](std::size_t i) {
                       // Draw i falls on January 1 + i, which keeps the dates ascending and valid
                       // for up to 31 draws. The spoiler runs after the good values are set, so it
                       // changes only what it names.
                       DrawRecord draw{2024, 1, static_cast<std::uint8_t>(1 + i), {1, 2, 3, 4, 5, 6}};
                       spoil(i, draw);
                       return draw;
                   })
            .build();
    return std::string(block.image().begin(), block.image().end());
}

} // namespace

TEST(KarvoImportExport, ExportOfAnImportReproducesTheDraws)
{
    const std::vector<std::vector<TextDraw>> games = {
        // 6 of 49 across the turn of the century (two-digit years)
        {{12, 29, 99, {{3, 15, 27, 33, 41, 46}}},
         {1, 2, 0, {{1, 2, 3, 4, 5, 49}}},
         {1, 5, 2000, {{7, 8, 9, 10, 11, 12}}}},
        // 5 + 1 from two cages: the second set repeats a number of the first
        {{3, 7, 1995, {{4, 11, 23, 35, 40}, {11}}}, {3, 11, 1995, {{5, 9, 22, 36, 40}, {9}}}},
    };
    for (const auto& draws : games) {
        TempFolder folder;
        writeFile(folder.file("LOTTO.ASC"), importText(draws));
        const KarvoRun imported = runKarvo({"import", folder.file("LOTTO.ASC"), folder.file("LOTTO.KRV")});
        ASSERT_EQ(imported.exitCode, 0) << imported.err;
        EXPECT_EQ(imported.out, "");
        const KarvoRun exported = runKarvo({"export", folder.file("LOTTO.KRV"), folder.file("LOTTO.EXP")});
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        // The numbers went in reversed and must come out sorted, and the dates 99 and 0 must come
        // out as 1999 and 2000. Without --description the import fills in "your game description".
        EXPECT_EQ(readFile(folder.file("LOTTO.EXP")), exportText("your game description", draws));
        EXPECT_EQ(folder.entries(), (std::vector<std::string>{"LOTTO.ASC", "LOTTO.EXP", "LOTTO.KRV"}));
    }
}

TEST(KarvoImportExport, ImportNamesTheGameAfterItsFileAndTakesTheDescription)
{
    TempFolder folder;
    writeFile(folder.file("in.asc"), "1/5/95 5 9 22 36 40, 9\n1/8/95 1 2 3 4 5, 26\n");
    // The name has 42 characters and the header field takes 32, so
    // "A_VERY_LONG_GAME_FILE_NAME_OF_40" is what remains.
    const std::string name = "A_VERY_LONG_GAME_FILE_NAME_OF_40_CHARS.KRV";
    const KarvoRun run =
        runKarvo({"import", folder.file("in.asc"), folder.file(name), "--description", "Ours"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const GameHeader header = loaded(folder.file(name)).header();
    EXPECT_EQ(fieldText(header.gameName), name.substr(0, 32));
    EXPECT_EQ(fieldText(header.description), "Ours");
    EXPECT_EQ(header.setCount, 2);
    // The first draw has 9 in both sets, which one cage could not yield, so the second set gets a
    // cage of its own.
    EXPECT_EQ(header.sets[1].cageNumber, 2);

    // A relative output path lands in the working folder and is named as it is.
    const KarvoRun relative = runKarvo({"import", "in.asc", "SHORT.KRV"}, {0, folder.path().string()});
    ASSERT_EQ(relative.exitCode, 0) << relative.err;
    EXPECT_EQ(fieldText(loaded(folder.file("SHORT.KRV")).header().gameName), "SHORT.KRV");
    EXPECT_EQ(fieldText(loaded(folder.file("SHORT.KRV")).header().description), "your game description");
}

TEST(KarvoImportExport, ImportFailuresWriteNothing)
{
    struct Case
    {
        std::string text; // "<missing>": there is no import file
        std::string err;
    };
    // The last two texts begin with valid draws, so a fault found late must still leave no game
    // file. Line numbers in the messages count from 1.
    const std::vector<Case> cases = {
        {"<missing>", "File Import: Cannot open input file.\n"},
        {"", "Import Game File: Invalid File.\n"},
        {"3/7/95 1 2 3\n3/8/95 1 2 3\n3/9/95 1 x 3\n",
         "Invalid Character found in Import File:   Line = 3,  Character = 'x'\n"},
        {"1/2/2000 1 2 3\n12/31/1999 1 2 3\n",
         "Incorrect Format or Date out of order in Import File:   Line = 2\n"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        if (c.text != "<missing>")
            writeFile(folder.file("in.asc"), c.text);
        const KarvoRun run = runKarvo({"import", folder.file("in.asc"), folder.file("OUT.KRV")});
        EXPECT_EQ(run.exitCode, 1) << c.text;
        EXPECT_EQ(run.err, c.err);
        struct stat info
        {
        };
        // stat must fail here: the output file may not exist at all, not even empty.
        EXPECT_NE(::stat(folder.file("OUT.KRV").c_str(), &info), 0) << c.text;
    }
}

TEST(KarvoList, PrintsEverySampleDrawListLine)
{
    const std::string path = kSampleDir + "/#XNYLOT.KRV";
    const KarvoRun run = runKarvo({"list", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const GameBlock game = loaded(path);
    // Without any draw the comparison below would hold between two empty texts and prove nothing.
    ASSERT_GT(game.drawCount(), 0);
    std::string expected;
    for (std::size_t i = 0; i < game.drawCount(); ++i)
        expected += trimmedDrawListLine(game, i) + "\n";
    // The expected text comes from the library's own trimmedDrawListLine, so this checks that the
    // program prints each draw once and in order, not how a line is laid out.
    EXPECT_EQ(run.out, expected);
    // No line may end in a space.
    EXPECT_EQ(run.out.find(" \n"), std::string::npos);
}

TEST(KarvoInfo, DescribesTheRules)
{
    const KarvoRun run = runKarvo({"info", kSampleDir + "/#XPWRBL.KRV"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* line :
         {"Game name: #XPWRBL.KRV\n", "Draw days: Wednesday, Saturday\n", "Sets: 2, cages: 2\n",
          "Set 1: cage 1, 5 picks from 1 to 69, a ticket plays 5 to 5\n",
          "Set 2: cage 2, 1 pick from 1 to 26, a ticket plays 1 to 1\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    // rfind with position 0 matches only at the very start, so the description has to come first.
    EXPECT_EQ(run.out.rfind("Description: Sample data", 0), 0u);
    EXPECT_NE(run.out.find(", last 2026/11/28\n"), std::string::npos) << run.out;
}

TEST(KarvoGameFiles, BrokenFilesFailWithTheLoadMessage)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        std::string err;
    };
    // The oversized file is one byte over the limit of 1573000. In the last case the spoiler's
    // index 4 is the fifth draw, as the message counts from 1.
    const std::vector<Case> cases = {
        {"empty", "", "File Open: Invalid Game File.\n"},
        {"ten bytes", "0123456789", "Invalid KARVO File!: Select Open to load another file.\n"},
        {"larger than any game", std::string(1573001, '\0'),
         "File Open: The file is too large to open: 1573001 bytes, at most 1573000 bytes can be read.\n"},
        {"month 13 in draw 5",
         sixOfFortyNineFile(6, [](std::size_t i, DrawRecord& d) { d.month = i == 4 ? 13 : d.month; }),
         "Invalid Game File: Draw 5 contains an invalid character.\n   Open Terminated.\n"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string bad = folder.file("BAD.KRV");
        writeFile(bad, c.bytes);
        // All three commands must refuse a broken file with the same message.
        const std::vector<std::vector<std::string>> commands = {
            {"list", bad}, {"info", bad}, {"export", bad, folder.file("BAD.EXP")}};
        for (const auto& command : commands) {
            const KarvoRun run = runKarvo(command);
            EXPECT_EQ(run.exitCode, 1) << c.name << ": " << command[0];
            EXPECT_EQ(run.err, c.err) << c.name << ": " << command[0];
            // The file with month 13 has four good draws before the bad one, yet nothing is
            // printed: the whole game is checked before any output.
            EXPECT_EQ(run.out, "") << c.name << ": " << command[0];
        }
        // The failed export may not have created BAD.EXP.
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"BAD.KRV"}) << c.name;
    }
    const KarvoRun missing = runKarvo({"list", "/nonexistent/LOTTO.KRV"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "File Open: Cannot open input file.\n");
}

TEST(KarvoGameFiles, OutOfRangeNumbersAreAcceptedOnceAndReported)
{
    TempFolder folder;
    writeFile(folder.file("RANGE.KRV"),
              sixOfFortyNineFile(4, [](std::size_t i, DrawRecord& d) { d.numbers[0] = i >= 1 ? 0 : 1; }));
    // Draws 2 to 4 hold a 0 although the set begins at 1. Only draw 2 is reported, and the run
    // goes on as if the question had been answered with yes.
    const KarvoRun run = runKarvo({"list", folder.file("RANGE.KRV")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err,
              "Number Out of Range: Draw = 2, Number = 0\n\nSome operations will allow up to number 99 to be "
              "selected and displayed.\n\nIgnore error and continue?\n\n");
    // One line for each of the four draws, including the three with a number out of range.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4);
}

TEST(KarvoGameFiles, AFailedWriteLeavesTheOldFileWhole)
{
    TempFolder folder;
    writeFile(folder.file("OLD.EXP"), "the old export\n");
    // The sample's export text is far longer than the file size the run may write.
    const KarvoRun full =
        runKarvo({"export", kSampleDir + "/#XNYLOT.KRV", folder.file("OLD.EXP")}, {4096, ""});
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.err, "BufferWrite: DosSetFileSize, Failed. Change file name and retry\n");
    EXPECT_EQ(readFile(folder.file("OLD.EXP")), "the old export\n");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"OLD.EXP"});

    const KarvoRun noFolder = runKarvo({"export", kSampleDir + "/#XNYLOT.KRV", folder.file("gone/NEW.EXP")});
    EXPECT_EQ(noFolder.exitCode, 1);
    EXPECT_EQ(noFolder.err, "BufferWrite: Cannot open output file\n");
}

TEST(KarvoUsage, WrongArgumentsExitWithTwo)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string expectedOut; // text the standard output must hold
        std::string expectedErr; // text the standard error must hold
    };
    // The files named a.KRV, T.PLA and so on do not exist here. Exit code 2 instead of 1 shows
    // that the arguments are judged before any file is opened. 4294967296 is one above the largest
    // 32-bit value, and the twenty nines do not even fit 64 bits. A request for help also exits
    // with 2, but prints to standard output.
    const std::vector<Case> cases = {
        {{}, "", "usage: karvo COMMAND"},
        {{"--help"}, "usage: karvo COMMAND", ""},
        {{"frobnicate"}, "", "unknown command \"frobnicate\""},
        {{"list"}, "", "usage: karvo list KRV"},
        {{"list", "a.KRV", "b.KRV"}, "", "expected 1 arguments, got 2"},
        {{"import", "a.ASC", "b.KRV", "--bogus"}, "", "unknown option --bogus"},
        {{"import", "a.ASC", "b.KRV", "--description"}, "", "option --description needs a value"},
        {{"export", "--help"}, "usage: karvo export KRV EXP", ""},
        {{"stats", kSampleDir + "/#XNYLOT.KRV", "--last", "-1"},
         "",
         "option --last needs a whole number from 0 to 4294967295"},
        {{"stats", kSampleDir + "/#XNYLOT.KRV", "--size", "4294967296"},
         "",
         "option --size needs a whole number from 0"},
        {{"check", "T.PLA", "G.KRV", "--min", "99999999999999999999"}, "", "option --min needs a whole"},
        {{"stats"}, "", ""}, // missing its game file: a usage error
        {{"check"}, "", ""},
    };
    for (const Case& c : cases) {
        const KarvoRun run = runKarvo(c.arguments);
        const std::string words = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(run.exitCode, 2) << words;
        EXPECT_NE(run.out.find(c.expectedOut), std::string::npos) << words << ": " << run.out;
        EXPECT_NE(run.err.find(c.expectedErr), std::string::npos) << words << ": " << run.err;
        // Searching for an empty text succeeds in any output, so the find above demands nothing
        // here; this makes an empty expectedOut mean no output at all. An empty expectedErr still
        // asks for nothing.
        if (c.expectedOut.empty()) {
            EXPECT_EQ(run.out, "") << words;
        }
    }
}
