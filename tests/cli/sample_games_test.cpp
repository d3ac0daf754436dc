// The sample game files made at build time: each one loads, checks without a question, and holds years
// of plausible draws on its drawing days, and has its prize table beside it.

#include "game/dates.h"
#include "game/game_file.h"
#include "karvo_runner.h"
#include "play/prize_payer.h"
#include "play/prize_table.h"

#include <algorithm>
#include <bitset>
#include <gtest/gtest.h>
#include <sys/wait.h>

using namespace karvo;
using namespace karvo::game;
using namespace karvo::test;

namespace {

const std::vector<std::string> kSampleNames = {"#XFLCA3.KRV", "#XFLPL4.KRV", "#XNYLOT.KRV",
                                               "#XNYTK5.KRV", "#XNYW10.KRV", "#XPNSP7.KRV",
                                               "#XPWRBL.KRV", "#XSWLOT.KRV", "#XTXLOT.KRV"};
const std::string kSampleDir = KARVO_SAMPLE_DIR;

} // namespace

TEST(SampleGames, LoadAndCheckCleanly)
{
    for (const std::string& name : kSampleNames) {
        SCOPED_TRACE(name);
        const std::string path = kSampleDir + "/" + name;
        auto loaded = loadGameFile(path);
        ASSERT_TRUE(loaded.ok()) << loaded.failure().title;
        const GameBlock& game = loaded.value();
        int questions = 0;
        const Validation checked =
            validateDraws(game, false, [&](const Question&) { return ++questions, true; });
        EXPECT_TRUE(checked.status.ok());
        EXPECT_EQ(questions, 0);
        EXPECT_EQ(readFile(path).size(), imageSize(game.drawCount()));

        const GameHeader header = game.header();
        EXPECT_EQ(fieldText(header.gameName), name);
        EXPECT_EQ(fieldText(header.description).rfind("Sample data", 0), 0u);
        EXPECT_GE(header.setCount, 1);
        EXPECT_LE(header.setCount, kMaxSets);
        EXPECT_LE(totalPicks(header), kSlotCount);
        EXPECT_EQ(header.drawDays & 0xFF01, 0);
        for (std::size_t s = 0; s < setsInUse(header); ++s) {
            const SetRecord& set = header.sets[s];
            EXPECT_LT(set.lowNumber, set.highNumber);
            EXPECT_LE(set.highNumber, kHighestNumber);
            EXPECT_GE(set.picks, 1);
            EXPECT_LE(set.picks, set.highNumber - set.lowNumber + 1);
            EXPECT_LE(set.minPlay, set.maxPlay);
            EXPECT_GE(set.minPlay, 1);
            // One set per cage when there are several cages, else all in cage 1.
            EXPECT_EQ(unsigned{set.cageNumber}, cageCount(header) > 1 ? static_cast<unsigned>(s + 1) : 1u);
        }
    }
}

TEST(SampleGames, HoldYearsOfOrderedDrawsOnTheirDrawingDays)
{
    for (const std::string& name : kSampleNames) {
        SCOPED_TRACE(name);
        auto loaded = loadGameFile(kSampleDir + "/" + name);
        ASSERT_TRUE(loaded.ok());
        const GameBlock& game = loaded.value();
        const GameHeader header = game.header();
        ASSERT_GT(game.drawCount(), 0);
        Date previous{};
        std::uint16_t weekdaysSeen = 0;
        for (std::size_t i = 0; i < game.drawCount(); ++i) {
            const DrawRecord draw = game.draw(i);
            const Date date{draw.year, draw.month, draw.day};
            ASSERT_LT(previous, date) << "draw " << i + 1;
            ASSERT_LE(draw.day, daysInMonth(draw.year, draw.month));
            previous = date;
            const auto weekday = static_cast<unsigned>(dayOfWeek(date));
            ASSERT_TRUE(header.drawDays & dayBit(weekday)) << "draw " << i + 1;
            weekdaysSeen |= dayBit(weekday);

            std::array<std::bitset<kHighestNumber + 1>, kMaxSets + 1> drawnFromCage{};
            for (std::size_t s = 0; s < setsInUse(header); ++s) {
                const SlotRange slots = setSlots(header, s);
                for (unsigned slot = slots.begin; slot < slots.end; ++slot) {
                    const unsigned n = draw.numbers[slot];
                    ASSERT_FALSE(drawnFromCage[header.sets[s].cageNumber].test(n)) << "draw " << i + 1;
                    drawnFromCage[header.sets[s].cageNumber].set(n);
                    if (slot > slots.begin) {
                        ASSERT_LT(draw.numbers[slot - 1], n) << "draw " << i + 1;
                    }
                }
            }
            for (unsigned slot = usedSlots(header); slot < kSlotCount; ++slot)
                ASSERT_EQ(draw.numbers[slot], 0);
        }
        EXPECT_EQ(weekdaysSeen, header.drawDays);
        EXPECT_LE(previous, (Date{2026, 11, 30}));       // never a date after the histories' fixed end
        EXPECT_GE(previous.year - game.draw(0).year, 2); // years of history
    }
}

TEST(SampleGames, AreMadeTheSameEveryTime)
{
    TempFolder folder;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::execl(KARVO_MAKE_SAMPLES, KARVO_MAKE_SAMPLES, folder.path().c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<std::string> made = kSampleNames;
    for (const std::string& name : kSampleNames)
        made.push_back(play::prizeTablePath(name));
    std::sort(made.begin(), made.end());
    EXPECT_EQ(folder.entries(), made);
    for (const std::string& name : made)
        EXPECT_EQ(readFile(folder.file(name)), readFile(kSampleDir + "/" + name)) << name;
}

TEST(SampleGames, EachHasAPrizeTableThatFitsIt)
{
    for (const std::string& name : kSampleNames) {
        SCOPED_TRACE(name);
        const std::string path = kSampleDir + "/" + name;
        auto loaded = loadGameFile(path);
        ASSERT_TRUE(loaded.ok());
        const auto prizes = play::gamePrizes(path, loaded.value().header());
        ASSERT_TRUE(prizes);
        EXPECT_FALSE(prizes.value().refused.has_value()) << prizes.value().refused->text;
        EXPECT_TRUE(prizes.value().payer.table().priced);
        EXPECT_GE(prizes.value().payer.tierCount(), 3u);
        EXPECT_GT(prizes.value().payer.table().ticketPrice, 0);
    }
}
