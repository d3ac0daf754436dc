#include "game_info.h"

#include "draw_entry.h"

#include <algorithm>

namespace karvo::game {
namespace {

constexpr int kMostPicks = 20;

Failure incorrectData(const char* text)
{
    return Failure{"Incorrect Data", text};
}

// The description field holds 63 bytes and its NUL; a longer text is cut without splitting a UTF-8
// character.
std::string descriptionText(const std::string& text)
{
    std::size_t length = std::min(text.size(), kDescriptionSize - 1);
    if (length < text.size())
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0u) == 0x80u)
            --length;
    return text.substr(0, length);
}

std::uint8_t byteOf(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

SetRecord recordOf(const SetFields& f)
{
    return SetRecord{byteOf(f.cage), byteOf(f.picks),   byteOf(f.low),
                     byteOf(f.high), byteOf(f.minPlay), byteOf(f.maxPlay)};
}

unsigned setCountOf(const GameHeader& header)
{
    return static_cast<unsigned>(std::max<std::size_t>(setsInUse(header), 1));
}

} // namespace

Result<GameBlock> newGameBlock()
{
    GameBlock block;
    if (Status grown = block.grow(kNewGameCapacity, 0); !grown)
        return grown.failure();
    GameHeader header = block.header();
    header.setCount = 1;
    header.sets.fill(SetRecord{1, 1, 0, 9, 1, 1});
    writeSignature(header);
    block.setHeader(header);
    return block;
}

Question changeWarningQuestion()
{
    return Question{"Warning!",
                    "Changing game parameters may cause wild results later.\n Continue with Change?"};
}

Question startingDateQuestion()
{
    return Question{"Warning!", "The starting date does not fall on any of the checked day's of the week. "
                                "Continue with processing?"};
}

SetFields fieldsOf(const SetRecord& set)
{
    return SetFields{set.cageNumber, set.picks, set.lowNumber, set.highNumber, set.minPlay, set.maxPlay};
}

GameInfoEditor::GameInfoEditor(GameBlock& game, InfoMode mode, std::optional<Date> today)
    : m_game(game), m_mode(mode)
{
    std::copy_n(game.bytes().begin(), kRestoredHeaderBytes, m_savedHeader.begin());
    const GameHeader header = game.header();
    m_cageCount = m_savedCageCount = game::cageCount(header);

    const bool creating = mode == InfoMode::create;
    m_form.description = creating ? std::string(kNewGameDescription) : fieldText(header.description);
    m_form.drawDays = static_cast<std::uint16_t>(header.drawDays & 0xFEu);
    m_form.startDate = creating && today ? *today : kNewGameStartDate;
    if (!creating && game.drawCount() > 0)
        m_form.startDate = drawDate(game.draw(0));
    m_form.setCount = setCountOf(header);
    m_form.shownSet = 1;
    m_form.set = fieldsOf(header.sets[0]);
    m_storeEnabled = mode == InfoMode::import;
    m_eraseEnabled = mode == InfoMode::change && m_form.setCount >= 2;
}

Limits GameInfoEditor::setCountLimits() const
{
    const int count = static_cast<int>(setCountOf(m_game.header()));
    if (!modal())
        return {count, count};
    return {count, std::min<int>(count + 1, kMaxSets)};
}

Limits GameInfoEditor::shownSetLimits() const
{
    return {1, static_cast<int>(setCountOf(m_game.header()))};
}

Limits GameInfoEditor::fieldLimits(SetField field) const
{
    const SetFields& f = m_form.set;
    if (!modal()) {
        const int values[] = {f.cage, f.picks, f.low, f.high, f.minPlay, f.maxPlay};
        const int value = values[static_cast<int>(field)];
        return {value, value};
    }
    switch (field) {
    case SetField::cage:
        return {1, m_form.shownSet <= 1 ? 1 : storedSet(m_form.shownSet - 1).cageNumber + 1};
    case SetField::picks:
        return {1, kMostPicks};
    case SetField::low:
        return {0, kHighestNumber};
    case SetField::high:
        return {1, kHighestNumber};
    case SetField::minPlay:
    case SetField::maxPlay:
        return {1, m_mode == InfoMode::create ? kMostPicks : std::max(f.picks, 1)};
    }
    return {};
}

Limits GameInfoEditor::dateLimits(DateField field) const
{
    const Date& d = m_form.startDate;
    if (m_mode != InfoMode::create) {
        const int value = field == DateField::month ? d.month : field == DateField::day ? d.day : d.year;
        return {value, value};
    }
    switch (field) {
    case DateField::month:
        return {1, 12};
    case DateField::day:
        return {1, daysInMonth(d.year, d.month)};
    case DateField::year:
        return {1, 9999}; // a draw never carries year 0
    }
    return {};
}

void GameInfoEditor::setDescription(const std::string& text)
{
    if (!modal())
        return;
    m_form.description = text;
    m_storeEnabled = true;
}

bool GameInfoEditor::setDrawDays(std::uint16_t days)
{
    if (!modal()) {
        m_form.drawDays = static_cast<std::uint16_t>(m_game.header().drawDays & 0xFEu);
        return false;
    }
    m_form.drawDays = static_cast<std::uint16_t>(days & 0xFEu);
    m_storeEnabled = true;
    return true;
}

void GameInfoEditor::setStartDate(DateField field, int value)
{
    // The starting date of an existing game cannot change: the form keeps draw 1's date.
    if (m_mode != InfoMode::create)
        return;
    Date& d = m_form.startDate;
    (field == DateField::month ? d.month : field == DateField::day ? d.day : d.year) = value;
    d.year = std::clamp(d.year, 1, 9999);
    d.month = std::clamp(d.month, 1, 12);
    d.day = std::clamp(d.day, 1, daysInMonth(d.year, d.month));
}

void GameInfoEditor::showSet(int set)
{
    const int count = static_cast<int>(setCountOf(m_game.header()));
    m_form.setCount = static_cast<unsigned>(count);
    m_form.shownSet = static_cast<unsigned>(std::clamp(set, 1, count));
    showStoredSet();
    if (!modal())
        return;
    m_eraseEnabled = count > 1;
    m_storeEnabled = true;
}

void GameInfoEditor::setSetCount(int count)
{
    const unsigned current = setCountOf(m_game.header());
    // Each raise adds one set, a copy of the set shown, which the form then shows.
    const int raised = std::min<int>(count, std::min<int>(current + 1, kMaxSets));
    if (!modal() || raised <= static_cast<int>(current)) {
        m_form.setCount = current;
        return;
    }
    m_form.setCount = static_cast<unsigned>(raised);
    m_form.shownSet = static_cast<unsigned>(raised);
    m_eraseEnabled = true;
    storeForm(false, nullptr);
    m_storeEnabled = true;
}

void GameInfoEditor::setField(SetField field, int value)
{
    if (!modal()) {
        showSet(static_cast<int>(m_form.shownSet));
        return;
    }
    SetFields& f = m_form.set;
    switch (field) {
    case SetField::cage:
        f.cage = cageAllowed(value) ? value : storedSet(m_form.shownSet).cageNumber;
        break;
    case SetField::picks:
        f.picks = std::clamp(value, 1, kMostPicks);
        break;
    case SetField::low:
        f.low = std::min(std::max(value, 0), f.high);
        break;
    case SetField::high:
        f.high = std::clamp(value, 1, static_cast<int>(kHighestNumber));
        f.low = std::min(f.low, f.high);
        break;
    case SetField::minPlay:
        f.minPlay = std::min(std::max(value, 1), f.maxPlay);
        break;
    case SetField::maxPlay:
        f.maxPlay = std::min(std::max(value, 1), f.picks);
        f.minPlay = std::min(f.minPlay, f.maxPlay);
        break;
    }
    storeForm(false, nullptr);
    m_storeEnabled = true;
}

void GameInfoEditor::eraseSet()
{
    GameHeader header = m_game.header();
    const unsigned count = setCountOf(header);
    if (!modal() || count < 2)
        return;
    const unsigned erased = std::clamp<unsigned>(m_form.shownSet, 1, count);
    const unsigned shownAfter = erased == count ? erased - 1 : erased;
    // The later sets move down whole; a moved set's cage goes down to its new number when it was higher.
    for (unsigned set = erased; set < count; ++set) {
        SetRecord& moved = header.sets[set - 1];
        moved = header.sets[set];
        moved.cageNumber = static_cast<std::uint8_t>(std::min<unsigned>(moved.cageNumber, set));
    }
    header.setCount = static_cast<std::uint16_t>(count - 1);
    m_game.setHeader(header);
    // The cages of the sets that remain.
    m_cageCount = game::cageCount(header);
    m_form.setCount = count - 1;
    m_form.shownSet = shownAfter;
    showStoredSet();
    m_eraseEnabled = count - 1 > 1;
    m_storeEnabled = true;
}

Outcome GameInfoEditor::store(const AnswerFn& answer)
{
    if (!modal())
        return {};
    return storeForm(true, answer);
}

void GameInfoEditor::cancel()
{
    if (!modal())
        return;
    std::copy(m_savedHeader.begin(), m_savedHeader.end(), m_game.bytes().begin());
    m_cageCount = m_savedCageCount;
}

SetRecord GameInfoEditor::storedSet(unsigned set) const
{
    return m_game.header().sets[std::clamp<unsigned>(set, 1, kMaxSets) - 1];
}

void GameInfoEditor::showStoredSet()
{
    m_form.set = fieldsOf(storedSet(m_form.shownSet));
}

bool GameInfoEditor::cageAllowed(int cage) const
{
    const int set = static_cast<int>(m_form.shownSet);
    const int count = static_cast<int>(setCountOf(m_game.header()));
    if (cage < 1 || cage > set)
        return false;
    if (set > 1 && cage > storedSet(static_cast<unsigned>(set - 1)).cageNumber + 1)
        return false;
    return set >= count || storedSet(static_cast<unsigned>(set + 1)).cageNumber <= cage + 1;
}

Outcome GameInfoEditor::storeForm(bool withMessages, const AnswerFn& answer)
{
    GameHeader header = m_game.header();
    setFieldText(header.description, descriptionText(m_form.description));
    header.drawDays = m_form.drawDays;
    if (withMessages && header.drawDays == 0) {
        m_game.setHeader(header);
        return incorrectData("At least one day of the week must be checked.");
    }
    if (withMessages && hasStartDate() &&
        (header.drawDays & dayBit(static_cast<unsigned>(m_form.startWeekday()))) == 0) {
        m_game.setHeader(header);
        if (!answer || !answer(startingDateQuestion()))
            return Outcome::declinedByUser();
    }

    const unsigned shown = std::clamp<unsigned>(m_form.shownSet, 1, kMaxSets);
    if (header.setCount < shown)
        header.setCount = static_cast<std::uint16_t>(shown);
    m_form.setCount = setCountOf(header);
    header.sets[shown - 1] = recordOf(m_form.set);
    m_cageCount = std::max<unsigned>(m_cageCount, header.sets[shown - 1].cageNumber);
    m_game.setHeader(header);

    if (withMessages) {
        // Every set in use is checked, the one shown first; when another set is at fault, the form shows it,
        // so that the message is about the fields in view.
        const unsigned count = setCountOf(header);
        auto firstFailing = [&](auto fails) -> unsigned {
            if (fails(shown, header.sets[shown - 1]))
                return shown;
            for (unsigned set = 1; set <= count; ++set)
                if (set != shown && fails(set, header.sets[set - 1]))
                    return set;
            return 0;
        };
        auto refuse = [&](unsigned set, const char* title, const char* text) -> Outcome {
            if (set != shown) {
                m_form.shownSet = set;
                showStoredSet();
            }
            return Failure{title, text};
        };
        if (unsigned set = firstFailing([](unsigned, const SetRecord& r) { return r.maxPlay < r.minPlay; }))
            return refuse(set, "Incorrect Data",
                          "The maximum play total must equal or be greater than the minimum play total.");
        if (totalPicks(header) > kSlotCount)
            return Failure{"Too Many Picks", "KARVO found more than 20 picks in the game. Please reenter"};
        if (unsigned set =
                firstFailing([](unsigned, const SetRecord& r) { return r.highNumber <= r.lowNumber; }))
            return refuse(set, "Incorrect Data",
                          "The high number in the range cannot be less than or equal to the low number.");
        m_eraseEnabled = count >= 2;
        if (m_cageCount >= 2)
            if (unsigned set = firstFailing([](unsigned s, const SetRecord& r) { return r.cageNumber != s; }))
                return refuse(set, "Incorrect Data",
                              "A game with more than one cage cannot have more than one set in any cage");
    } else {
        m_eraseEnabled = setCountOf(header) >= 2;
    }

    if (m_mode == InfoMode::create) {
        if (!m_game.holds(1))
            if (Status grown = m_game.grow(kNewGameCapacity, m_game.capacity()); !grown)
                return grown.failure();
        DrawRecord first = m_game.draw(0);
        first.year = static_cast<std::uint16_t>(m_form.startDate.year);
        first.month = static_cast<std::uint8_t>(m_form.startDate.month);
        first.day = static_cast<std::uint8_t>(m_form.startDate.day);
        m_game.setDraw(0, first);
        m_game.setDrawCount(1);
    }
    return {};
}

} // namespace karvo::game
