// make_samples: writes the sample game files into the folder it is given. Every game is drawn from its
// own fixed seed, so the files are the same on every build. Beside each game goes its prize table: the
// template of its shape fitted to it.

#include "base/file_write.h"
#include "base/uniform_below.h"
#include "game/dates.h"
#include "game/file_names.h"
#include "game/game_block.h"
#include "play/prize_shape.h"
#include "play/prize_table.h"
#include "play/prize_templates.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace karvo::game;

constexpr std::uint16_t kDaily = 0xFE;
constexpr std::uint16_t kWednesdaySaturday = dayBit(3) | dayBit(6);
constexpr std::uint16_t kMondayThursday = dayBit(1) | dayBit(4);
constexpr std::uint16_t kTuesdayFriday = dayBit(2) | dayBit(5);
// Every history ends on the last drawing day up to this date.
constexpr Date kLastDate{2026, 11, 30};

struct SampleGame
{
    const char* fileName;
    const char* description; // at most 63 characters
    std::uint16_t drawDays;
    int firstYear; // the history starts on 1 January of this year
    std::vector<SetRecord> sets;
    std::uint64_t seed;
};

std::vector<SampleGame> sampleGames()
{
    // Sets of one cage share the larger play totals, as an import gives them.
    return {
        {"#XFLCA3.KRV",
         "Sample data: pick-3, three cages of 0-9, daily",
         kDaily,
         2022,
         {{1, 1, 0, 9, 1, 1}, {2, 1, 0, 9, 1, 1}, {3, 1, 0, 9, 1, 1}},
         0x3c3a7f01},
        {"#XFLPL4.KRV",
         "Sample data: pick-4, four cages of 0-9, daily",
         kDaily,
         2022,
         {{1, 1, 0, 9, 1, 1}, {2, 1, 0, 9, 1, 1}, {3, 1, 0, 9, 1, 1}, {4, 1, 0, 9, 1, 1}},
         0x4e1f2302},
        {"#XNYLOT.KRV",
         "Sample data: 6 of 1-59 and a bonus number, Wed. and Sat.",
         kWednesdaySaturday,
         2014,
         {{1, 6, 1, 59, 6, 6}, {1, 1, 1, 59, 6, 6}},
         0x5a9e6b03},
        {"#XNYTK5.KRV", "Sample data: 5 of 1-39, daily", kDaily, 2021, {{1, 5, 1, 39, 5, 5}}, 0x1d7c5504},
        {"#XNYW10.KRV",
         "Sample data: keno-style 20 of 1-80, daily",
         kDaily,
         2024,
         {{1, 20, 1, 80, 3, 10}},
         0x6b2d0a05},
        {"#XPNSP7.KRV", "Sample data: 7 of 1-80, daily", kDaily, 2023, {{1, 7, 1, 80, 7, 7}}, 0x7f4e3c06},
        {"#XPWRBL.KRV",
         "Sample data: 5 of 1-69 and 1 of 1-26, Wednesday and Saturday",
         kWednesdaySaturday,
         2016,
         {{1, 5, 1, 69, 5, 5}, {2, 1, 1, 26, 1, 1}},
         0x2b6f9107},
        {"#XSWLOT.KRV",
         "Sample data: 6 of 1-49, Tuesday and Friday",
         kTuesdayFriday,
         2012,
         {{1, 6, 1, 49, 6, 6}},
         0x0c8d4e08},
        {"#XTXLOT.KRV",
         "Sample data: 6 of 1-54, Monday and Thursday",
         kMondayThursday,
         2015,
         {{1, 6, 1, 54, 6, 6}},
         0x3e5a1709},
    };
}

std::vector<Date> drawDates(std::uint16_t drawDays, int firstYear)
{
    std::vector<Date> dates;
    for (Date date{firstYear, 1, 1}; date <= kLastDate;) {
        if (drawDays & dayBit(static_cast<unsigned>(dayOfWeek(date))))
            dates.push_back(date);
        if (++date.day > daysInMonth(date.year, date.month)) {
            date.day = 1;
            if (++date.month > 12) {
                date.month = 1;
                ++date.year;
            }
        }
    }
    return dates;
}

// One draw: distinct numbers within each cage, sorted within each set.
DrawRecord drawOn(const Date& date, const std::vector<SetRecord>& sets, std::mt19937_64& random)
{
    DrawRecord draw;
    draw.year = static_cast<std::uint16_t>(date.year);
    draw.month = static_cast<std::uint8_t>(date.month);
    draw.day = static_cast<std::uint8_t>(date.day);
    std::array<std::bitset<kHighestNumber + 1>, kMaxSets + 1> drawnFromCage{};
    unsigned slot = 0;
    for (const SetRecord& set : sets) {
        const unsigned begin = slot;
        while (slot < begin + set.picks) {
            const unsigned number = set.lowNumber + karvo::uniformBelow(random, set.highNumber - set.lowNumber + 1u);
            if (drawnFromCage[set.cageNumber].test(number))
                continue;
            drawnFromCage[set.cageNumber].set(number);
            draw.numbers[slot++] = static_cast<std::uint8_t>(number);
        }
        std::sort(draw.numbers.begin() + begin, draw.numbers.begin() + slot);
    }
    return draw;
}

GameBlock makeGame(const SampleGame& sample)
{
    const std::vector<Date> dates = drawDates(sample.drawDays, sample.firstYear);
    GameBlock block(imageSize(dates.size()));
    GameHeader header;
    header.setCount = static_cast<std::uint16_t>(sample.sets.size());
    header.drawDays = sample.drawDays;
    header.drawCount = static_cast<std::uint16_t>(dates.size());
    setFieldText(header.description, sample.description);
    setFieldText(header.gameName, sample.fileName);
    std::copy(sample.sets.begin(), sample.sets.end(), header.sets.begin());
    writeSignature(header);
    block.setHeader(header);
    block.attach();
    std::mt19937_64 random(sample.seed);
    for (std::size_t index = 0; index < dates.size(); ++index)
        block.setDraw(index, drawOn(dates[index], sample.sets, random));
    return block;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_samples FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (const SampleGame& sample : sampleGames()) {
        if (std::string(sample.description).size() >= kDescriptionSize) {
            std::fprintf(stderr, "make_samples: %s: the description is too long\n", sample.fileName);
            return 1;
        }
        const GameBlock game = makeGame(sample);
        const karvo::Status written =
            karvo::writeFileAtomically(folder + "/" + sample.fileName, game.image());
        if (!written) {
            std::fprintf(stderr, "make_samples: %s: %s: %s\n", sample.fileName,
                         written.failure().title.c_str(), written.failure().text.c_str());
            return 1;
        }
        const auto shape = karvo::play::prizeShapeOf(game.header());
        if (!shape) {
            std::fprintf(stderr, "make_samples: %s: %s\n", sample.fileName, shape.failure().text.c_str());
            return 1;
        }
        const std::string prizes = karvo::play::prizeTableText(karvo::play::templateFor(shape.value()));
        const std::string prizePath = karvo::play::prizeTablePath(folder + "/" + sample.fileName);
        const karvo::Status prizesWritten = karvo::writeFileAtomically(
            prizePath, std::span(reinterpret_cast<const std::uint8_t*>(prizes.data()), prizes.size()));
        if (!prizesWritten) {
            std::fprintf(stderr, "make_samples: %s: %s: %s\n", karvo::game::baseName(prizePath).c_str(),
                         prizesWritten.failure().title.c_str(), prizesWritten.failure().text.c_str());
            return 1;
        }
    }
    return 0;
}
