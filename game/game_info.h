#pragma once

// Game information: the rules of the dialog that edits the description, the drawing days and the sets of
// the game in memory (new, import and change modes), or shows them (view mode).
//
// How the dialog uses it: it builds a GameInfoEditor on the game block with its mode and mirrors the
// editor's form() in its controls: after every call below it writes form() back into the controls, sets
// their limits from the *Limits() functions and the Save and Erase buttons from storeEnabled() and
// eraseEnabled(). Each control's change is one call:
//   167 setDescription, 181-187 setDrawDays (false: sound the alarm), 161-163 setStartDate,
//   328 setSetCount (its down arrow too), 168 showSet, 169-172 / 335 / 357 setField, 325 eraseSet,
//   175 store (then, in change mode, the dialog saves the file; except in new mode it checks the draws),
//   188 cancel.
// The editor changes the header in place: a set field is checked and stored at once, without messages;
// store() checks every set in use (the one shown first) and reports the first failure, showing the set
// it is about. cageCount() is the number of cages the Play windows must use afterwards: the dialog hands
// it to the Bucket when it closes (cancel() puts it back with the header). In view mode every change is
// put back and nothing is ever written.
// Failures are shown with the error icon and an OK button, questions with the warning icon and Yes / No.

#include "base/failure.h"
#include "base/question.h"
#include "dates.h"
#include "game_block.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace karvo::game {

enum class InfoMode
{
    create = 1100,
    import = 1300,
    change = 3451,
    view = 3450
};

// A new game: its starting date when no clock can be read (else today's), and the description the form
// proposes.
inline constexpr Date kNewGameStartDate{1960, 1, 9};
inline constexpr char kNewGameDescription[] = "your game description";
// The part of the header a cancelled dialog puts back.
inline constexpr std::size_t kRestoredHeaderBytes = 154;

// The block of a new game: 280 bytes, one set in use, every set record cage 1, 1 pick, 0 ... 9, playing
// 1 ... 1, and the signature.
Result<GameBlock> newGameBlock();

// Asked before change mode opens.
Question changeWarningQuestion();
// Asked by store() when the starting date falls on none of the checked days.
Question startingDateQuestion();

struct Limits
{
    int low = 0;
    int high = 0;
    friend bool operator==(const Limits&, const Limits&) = default;
};

// The six set fields (169 cage, 170 picks, 171 low, 172 high, 335 min play, 357 max play) as the dialog
// shows them; typed values may lie outside the fields until they are checked.
struct SetFields
{
    int cage = 1;
    int picks = 1;
    int low = 0;
    int high = 9;
    int minPlay = 1;
    int maxPlay = 1;
    friend bool operator==(const SetFields&, const SetFields&) = default;
};
SetFields fieldsOf(const SetRecord& set);

enum class SetField
{
    cage,
    picks,
    low,
    high,
    minPlay,
    maxPlay
};
enum class DateField
{
    month,
    day,
    year
};

// What the dialog's controls show.
struct InfoForm
{
    std::string description;                                  // 167
    std::uint16_t drawDays = 0;                               // 181-187
    Date startDate;                                           // 161-163: draw 1's date
    unsigned setCount = 1;                                    // 328
    unsigned shownSet = 1;                                    // 168, 1-based
    SetFields set;                                            // the shown set's fields
    int startWeekday() const { return dayOfWeek(startDate); } // 129
};

class GameInfoEditor
{
  public:
    // Takes the copy of the header that cancel() puts back. The game must stay in place while the editor
    // lives. A new game starts on `today` when it is known: a player enters the draws to come.
    GameInfoEditor(GameBlock& game, InfoMode mode, std::optional<Date> today = std::nullopt);

    InfoMode mode() const { return m_mode; }
    const InfoForm& form() const { return m_form; }
    unsigned cageCount() const { return m_cageCount; }
    bool storeEnabled() const { return m_storeEnabled; }
    // Whether the form's starting date is a draw's: a new game's first draw, or draw 1 of a game that has
    // one. A game without draws has no starting date: the date is not shown and never asked about.
    bool hasStartDate() const { return m_mode == InfoMode::create || m_game.drawCount() > 0; }
    bool eraseEnabled() const { return m_eraseEnabled; }

    Limits setCountLimits() const; // 328
    Limits shownSetLimits() const; // 168
    Limits fieldLimits(SetField field) const;
    Limits dateLimits(DateField field) const;

    void setDescription(const std::string& text);
    // Returns false when the boxes were put back (the view).
    bool setDrawDays(std::uint16_t days);
    void setStartDate(DateField field, int value);
    void showSet(int set);
    void setSetCount(int count);
    void setField(SetField field, int value);
    void eraseSet();
    Outcome store(const AnswerFn& answer);
    void cancel();

  private:
    bool modal() const { return m_mode != InfoMode::view; }
    SetRecord storedSet(unsigned set) const; // 1-based
    void showStoredSet();
    bool cageAllowed(int cage) const;
    Outcome storeForm(bool withMessages, const AnswerFn& answer);

    GameBlock& m_game;
    InfoMode m_mode;
    std::array<std::uint8_t, kRestoredHeaderBytes> m_savedHeader{};
    unsigned m_savedCageCount = 1;
    unsigned m_cageCount = 1;
    InfoForm m_form;
    bool m_storeEnabled = false;
    bool m_eraseEnabled = false;
};

} // namespace karvo::game
