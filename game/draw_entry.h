#pragma once

// Draw entry: the rules behind the dialog that adds, alters and erases the draws of the game in memory.
//
// How the draw dialog uses it (the dialog keeps the widgets, the busy flags and the changed / appended /
// pending flags; everything it decides with is here):
// - Opening: the panel has usedSlots(header) slots; slotLabel() gives the "2:" ... "6:" labels and
//   slotRange() each slot's limits (extendedRange(mode, ignoreRangeErrors) says whether the upper limit
//   is 99). Add mode shows proposedDrawDate(game, clock) with its weekday, alter and erase mode the last
//   draw (slotsOf(game.draw(...))).
// - A number slot changes: follow() in add mode and for a new game's first draw (it clamps the value into
//   the slot's range and fills the later untouched slots), clampSlot() otherwise; then every slot's value
//   is written back.
// - A date field changes in add mode: checkDrawDate() gives the corrected date, the day limit, whether the
//   year goes back into its spin, and the weekday to show.
// - "Next" in add mode: appendDraw(game, enteredDraw(date, slots), clock). On success the dialog shows
//   proposedDrawDate() again and lowNumbers(); on failure it shows the failure and keeps its fields.
// - "Next" in alter mode, and the first draw of a new game: recordDraw(game, draw number, slots).
// - "Erase": eraseLastDraw(game).
// - "Cancel" after a change: ask cancelChangesQuestion(); on Yes, rereadGame(game, path).
// Every failure here is shown with the error icon and an OK button; the question with the warning icon and
// Yes / No.

#include "base/failure.h"
#include "base/file_identity.h"
#include "base/question.h"
#include "clock.h"
#include "dates.h"
#include "game_block.h"

#include <array>
#include <bitset>
#include <string>
#include <string_view>

namespace karvo::game {

enum class DrawMode
{
    add = 2200,
    alter = 2300,
    erase = 2400
};

// The years a new draw may carry.
inline constexpr int kFirstDrawYear = 1950;
inline constexpr int kLastDrawYear = 2099;

struct NumberRange
{
    int low = 0;
    int high = 0;
    friend bool operator==(const NumberRange&, const NumberRange&) = default;
};

// The number slots of the panel as the dialog shows them, and which the user has set since the last append.
struct DrawSlots
{
    std::array<int, kSlotCount> values{};
    std::bitset<kSlotCount> entered;
};

// --- Slots and their ranges ---

// The set (0-based) whose numbers a slot holds; setsInUse(header) for a slot beyond the game's numbers.
std::size_t setOfSlot(const GameHeader& header, unsigned slot);
// "2:" ... "6:" on the first slot of each set after the first, empty elsewhere.
std::string slotLabel(const GameHeader& header, unsigned slot);
// Alter mode lets a slot go up to 99 once an out-of-range number of the game was accepted.
constexpr bool extendedRange(DrawMode mode, bool ignoreRangeErrors)
{
    return mode == DrawMode::alter && ignoreRangeErrors;
}
// A slot takes its own set's lowNumber ... highNumber (... 99 when extended); a slot beyond the game's
// numbers takes 0 ... 0.
NumberRange slotRange(const GameHeader& header, unsigned slot, bool extended);
// A value outside the slot's range becomes the nearer bound.
int clampSlot(const GameHeader& header, unsigned slot, int value, bool extended);
// The user set a slot: its value is clamped, it counts as entered, and every later slot the user has not
// set takes the same value (clamped into its own range).
void follow(const GameHeader& header, bool extended, DrawSlots& slots, unsigned slot);
// Every slot at its set's lowNumber, none entered: the panel after an append.
DrawSlots lowNumbers(const GameHeader& header);
DrawSlots slotsOf(const DrawRecord& draw);

// --- Dates ---

Date drawDate(const DrawRecord& draw);
// The next drawing day after the last draw (the game's day mask decides the weekday). A game without draws
// proposes today, or the first day of the first year a draw may carry when the clock cannot be read.
Date proposedDrawDate(const GameBlock& game, const Clock& clock);
// 1 ... 12 for "January" ... "December", 0 for any other text.
int monthNumber(std::string_view monthName);
int clampDrawYear(int year);        // into kFirstDrawYear ... kLastDrawYear
int stepMonth(int month, int step); // wraps between December and January

// Which date control of the add form the user changed.
enum class DateChange
{
    day,
    year,
    monthUp,
    monthDown
};
struct DateCheck
{
    Date date;             // the corrected date (year clamped, month stepped, day within the month)
    int dayLimit = 31;     // the month's length: the day spin's upper limit
    bool writeYear = true; // the year goes back into its spin (not while the user types a year within range)
    int weekday = 0;
};
DateCheck checkDrawDate(const Date& shown, DateChange change);

// --- Operations on the game ---

// The draw the form holds: its date and its slots (a slot beyond the game's numbers stores 0).
DrawRecord enteredDraw(const GameHeader& header, const Date& date, const DrawSlots& slots);
// Sorts the numbers of each set ascending within that set's own slots.
void sortSets(const GameHeader& header, DrawRecord& draw);

// The checks of an append, each on its own (appendDraw runs them all, in this order).
Status checkDateOrder(const GameBlock& game, const Date& date);
Status checkNotAfterToday(const Date& date, const Clock& clock);
// Numbers of sets drawn from the same cage never repeat; those of different cages may.
Status checkDuplicates(const GameHeader& header, const DrawRecord& draw);
// The new draw's (sorted) numbers equal the last draw's slot for slot.
Status checkFingerSlip(const GameBlock& game, const DrawRecord& draw);
// Makes room for one more draw record: a full block grows by ten records; a game of 65535 draws is full.
Status makeRoomForDraw(GameBlock& game);

// Appends the draw after the checks, its sets sorted. Nothing changes when it is refused.
Status appendDraw(GameBlock& game, DrawRecord draw, const Clock& clock);
// Writes the numbers (sets sorted, duplicates refused) into draw number `drawNumber` (1-based); its date
// stays.
Status recordDraw(GameBlock& game, unsigned drawNumber, const DrawSlots& slots);
// Removes the last draw; a game keeps at least one.
Status eraseLastDraw(GameBlock& game);
// The draw number the form may show: 1 ... drawCount.
unsigned shownDrawNumber(const GameBlock& game, unsigned drawNumber);

// Cancelling changes: the question, and reading the file back over the game.
Question cancelChangesQuestion();
// The block keeps at least its capacity; nothing changes when the file cannot be read. `stamp` receives what
// was read.
Status rereadGame(GameBlock& game, const std::string& path, FileStamp* stamp = nullptr);

} // namespace karvo::game
