#include "draw_entry.h"

#include "game_file.h"

#include "base/file_read.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace karvo::game {
namespace {

Failure incorrectDate(const char* text)
{
    return Failure{"Incorrect Date", text};
}

std::optional<DrawRecord> lastDraw(const GameBlock& game)
{
    const std::uint16_t count = game.drawCount();
    if (count == 0 || !game.holds(count))
        return std::nullopt;
    return game.draw(count - 1u);
}

} // namespace

std::size_t setOfSlot(const GameHeader& header, unsigned slot)
{
    for (std::size_t s = 0; s < setsInUse(header); ++s) {
        const SlotRange slots = setSlots(header, s);
        if (slot >= slots.begin && slot < slots.end)
            return s;
    }
    return setsInUse(header);
}

std::string slotLabel(const GameHeader& header, unsigned slot)
{
    const std::size_t set = setOfSlot(header, slot);
    if (set == 0 || set >= setsInUse(header) || setSlots(header, set).begin != slot)
        return {};
    return std::to_string(set + 1) + ":";
}

NumberRange slotRange(const GameHeader& header, unsigned slot, bool extended)
{
    const std::size_t set = setOfSlot(header, slot);
    if (set >= setsInUse(header))
        return {};
    const SetRecord& record = header.sets[set];
    return {record.lowNumber, extended ? kHighestNumber : record.highNumber};
}

int clampSlot(const GameHeader& header, unsigned slot, int value, bool extended)
{
    const NumberRange range = slotRange(header, slot, extended);
    // A damaged header may give high < low; the low bound wins then.
    return std::max(std::min(value, range.high), range.low);
}

void follow(const GameHeader& header, bool extended, DrawSlots& slots, unsigned slot)
{
    const unsigned used = usedSlots(header);
    if (slot >= used)
        return;
    const int value = clampSlot(header, slot, slots.values[slot], extended);
    slots.values[slot] = value;
    slots.entered.set(slot);
    for (unsigned later = slot + 1; later < used; ++later)
        if (!slots.entered.test(later))
            slots.values[later] = clampSlot(header, later, value, extended);
}

DrawSlots lowNumbers(const GameHeader& header)
{
    DrawSlots slots;
    for (unsigned slot = 0; slot < usedSlots(header); ++slot)
        slots.values[slot] = slotRange(header, slot, false).low;
    return slots;
}

DrawSlots slotsOf(const DrawRecord& draw)
{
    DrawSlots slots;
    std::copy(draw.numbers.begin(), draw.numbers.end(), slots.values.begin());
    return slots;
}

Date drawDate(const DrawRecord& draw)
{
    return Date{draw.year, draw.month, draw.day};
}

Date proposedDrawDate(const GameBlock& game, const Clock& clock)
{
    const std::optional<DrawRecord> last = lastDraw(game);
    if (!last)
        return clock.today().value_or(Date{kFirstDrawYear, 1, 1});
    const Date date = drawDate(*last);
    const auto dayMask = static_cast<std::uint16_t>(game.header().drawDays & 0xFFu);
    return nextDrawDate(date, nextDrawWeekday(dayOfWeek(date), dayMask));
}

int monthNumber(std::string_view name)
{
    for (int month = 1; month <= 12; ++month)
        if (name == monthName(month))
            return month;
    return 0;
}

int clampDrawYear(int year)
{
    return std::clamp(year, kFirstDrawYear, kLastDrawYear);
}

int stepMonth(int month, int step)
{
    const int index = ((std::clamp(month, 1, 12) - 1 + step) % 12 + 12) % 12;
    return index + 1;
}

DateCheck checkDrawDate(const Date& shown, DateChange change)
{
    DateCheck check;
    const int year = clampDrawYear(shown.year);
    // The year goes back unless the user is typing it and it stands within the range.
    check.writeYear = change != DateChange::year || year == kFirstDrawYear || year == kLastDrawYear;
    int month = std::clamp(shown.month, 1, 12);
    if (change == DateChange::monthUp)
        month = stepMonth(month, 1);
    else if (change == DateChange::monthDown)
        month = stepMonth(month, -1);
    check.dayLimit = daysInMonth(year, month);
    // Whichever control changed, the day stays within its month: a month step from the 31st must not leave
    // a date that does not exist.
    check.date = Date{year, month, std::clamp(shown.day, 1, check.dayLimit)};
    check.weekday = dayOfWeek(check.date);
    return check;
}

DrawRecord enteredDraw(const GameHeader& header, const Date& date, const DrawSlots& slots)
{
    DrawRecord draw;
    draw.year = static_cast<std::uint16_t>(std::clamp(date.year, 0, 0xFFFF));
    draw.month = static_cast<std::uint8_t>(std::clamp(date.month, 0, 12));
    draw.day = static_cast<std::uint8_t>(std::clamp(date.day, 0, 31));
    for (unsigned slot = 0; slot < usedSlots(header); ++slot)
        draw.numbers[slot] =
            static_cast<std::uint8_t>(std::clamp<int>(slots.values[slot], 0, kHighestNumber));
    return draw;
}

void sortSets(const GameHeader& header, DrawRecord& draw)
{
    for (std::size_t s = 0; s < setsInUse(header); ++s) {
        const SlotRange slots = setSlots(header, s);
        std::sort(draw.numbers.begin() + slots.begin, draw.numbers.begin() + slots.end);
    }
}

Status checkDateOrder(const GameBlock& game, const Date& date)
{
    const std::optional<DrawRecord> last = lastDraw(game);
    if (last && !(date > drawDate(*last)))
        return incorrectDate("New date must be later than the last date in the game file.");
    return {};
}

Status checkNotAfterToday(const Date& date, const Clock& clock)
{
    const std::optional<Date> today = clock.today();
    if (today && date > *today)
        return incorrectDate("New date must be earlier, or the same as, today's date.");
    return {};
}

Status checkDuplicates(const GameHeader& header, const DrawRecord& draw)
{
    // Every pair of sets of one cage, a set with itself included; the first repeat found is named.
    for (std::size_t k = 0; k < setsInUse(header); ++k) {
        const SlotRange first = setSlots(header, k);
        for (std::size_t i = k; i < setsInUse(header); ++i) {
            if (header.sets[i].cageNumber != header.sets[k].cageNumber)
                continue;
            const SlotRange second = setSlots(header, i);
            for (unsigned a = first.begin; a < first.end; ++a)
                for (unsigned b = second.begin; b < second.end; ++b)
                    if (a != b && draw.numbers[a] == draw.numbers[b]) {
                        char text[64];
                        std::snprintf(text, sizeof text, "Duplicate Draw Number = %u", draw.numbers[a]);
                        return Failure{"Draw Number Error", text};
                    }
        }
    }
    return {};
}

Status checkFingerSlip(const GameBlock& game, const DrawRecord& draw)
{
    const std::optional<DrawRecord> last = lastDraw(game);
    if (!last)
        return {};
    const unsigned used = usedSlots(game.header());
    if (!std::equal(draw.numbers.begin(), draw.numbers.begin() + used, last->numbers.begin()))
        return {};
    const unsigned count = game.drawCount();
    char text[80];
    std::snprintf(text, sizeof text, "Draw #%u compares exactly with draw #%u", count, count + 1);
    return Failure{"Probable Finger Slip * Re-enter Numbers", text};
}

Status makeRoomForDraw(GameBlock& game)
{
    const std::uint16_t count = game.drawCount();
    // The draw count is a 16-bit field: one more draw would wrap it to 0.
    if (count >= kMaxDraws)
        return Failure{"Memory Allocation Error", "Cannot Get Additional Memory for New Entry"};
    if (game.holds(count + 1u))
        return {};
    return game.grow(grownCapacity(count), imageSize(count));
}

Status appendDraw(GameBlock& game, DrawRecord draw, const Clock& clock)
{
    const Date date = drawDate(draw);
    if (Status s = checkDateOrder(game, date); !s)
        return s;
    if (Status s = checkNotAfterToday(date, clock); !s)
        return s;
    const GameHeader header = game.header();
    sortSets(header, draw);
    if (Status s = checkDuplicates(header, draw); !s)
        return s;
    if (Status s = checkFingerSlip(game, draw); !s)
        return s;
    if (Status s = makeRoomForDraw(game); !s)
        return s;
    const std::uint16_t count = game.drawCount();
    game.setDraw(count, draw);
    game.setDrawCount(static_cast<std::uint16_t>(count + 1u));
    return {};
}

Status recordDraw(GameBlock& game, unsigned drawNumber, const DrawSlots& slots)
{
    const std::uint16_t count = game.drawCount();
    if (count == 0 || !game.holds(count))
        return Failure{"Draw Number Error", "The game file holds no draw to alter."};
    const std::size_t index = shownDrawNumber(game, drawNumber) - 1u;
    const GameHeader header = game.header();
    DrawRecord draw = game.draw(index);
    DrawRecord entered = enteredDraw(header, drawDate(draw), slots);
    sortSets(header, entered);
    if (Status s = checkDuplicates(header, entered); !s)
        return s;
    draw.numbers = entered.numbers;
    game.setDraw(index, draw);
    return {};
}

Status eraseLastDraw(GameBlock& game)
{
    const std::uint16_t count = game.drawCount();
    if (count <= 1)
        return Failure{"Erase Error", "Cannot have 0 draws in file"};
    // The freed record goes back to zero, as every byte beyond the image is.
    game.setDraw(count - 1u, DrawRecord{});
    game.setDrawCount(static_cast<std::uint16_t>(count - 1u));
    return {};
}

unsigned shownDrawNumber(const GameBlock& game, unsigned drawNumber)
{
    return std::clamp<unsigned>(drawNumber, 1, std::max<unsigned>(game.drawCount(), 1));
}

Question cancelChangesQuestion()
{
    return Question{"The Game File was Changed", "Are you sure you want to cancel all previous changes?"};
}

Status rereadGame(GameBlock& game, const std::string& path, FileStamp* stamp)
{
    const Failure cannotOpen{"Cannot Open Input File", "Dos Open Failed"};
    const Failure cannotRead{"Cannot Read Input File", "Dos Read Failed"};
    const auto file = readWholeFile(path, imageSize(kMaxDraws), {cannotOpen, cannotOpen, cannotRead, cannotRead});
    if (!file)
        return file.failure();
    const std::vector<std::uint8_t>& bytes = file.value().bytes;
    // Read aside first and checked like any game file, so that a failed read or a file that is no longer
    // a game leaves the game in memory as it was.
    Result<GameBlock> loaded = loadGameBytes(bytes, std::max(game.capacity(), bytes.size()));
    if (!loaded)
        return loaded.failure();
    game = std::move(loaded).value();
    if (stamp)
        *stamp = stampOf(bytes, file.value().modified);
    return {};
}

} // namespace karvo::game
