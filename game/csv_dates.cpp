/*
 * Reads the date in a CSV cell in two stages. tokens() first reduces the text to exactly three
 * tokens, numbers or month names in the order written; then the digit counts and places of the
 * tokens tell which one is year, month and day. dateClues() reports what a text shows about the
 * order of day and month, while parseCsvDate() gives the date once that order is known or not
 * needed. Both build their dates through checked(), which lets only real calendar days pass.
 */
#include "csv_dates.h"

#include <array>
#include <cctype>
#include <cstring>
#include <string>

namespace karvo::game {
namespace {

// One part of a date. The digit count, leading zeros included, is what later separates a year from
// a day: "07" has 2 and "2024" has 4.
struct Token
{
    bool number = false;
    int value = 0; // a number's value, a month name's month
    std::size_t digits = 0;
};

constexpr std::array<const char*, 12> kMonths{"january",   "february", "march",    "april",
                                              "may",       "june",     "july",     "august",
                                              "september", "october",  "november", "december"};
constexpr std::array<const char*, 7> kWeekdays{"sunday",   "monday", "tuesday", "wednesday",
                                               "thursday", "friday", "saturday"};

// A word that abbreviates `name` by at least three of its letters ("Sep", "Sept", "Thurs").
bool abbreviates(const std::string& word, const char* name)
{
    // The word must be in lower case already, as tokens() makes it. Three letters are enough to
    // tell the names apart, such as "mar" from "may"; "ma" is refused.
    return word.size() >= 3 && word.size() <= std::strlen(name) &&
           std::strncmp(word.c_str(), name, word.size()) == 0;
}

int monthOfWord(const std::string& word)
{
    for (std::size_t m = 0; m < kMonths.size(); ++m)
        if (abbreviates(word, kMonths[m]))
            return static_cast<int>(m + 1);
    return 0;
}

bool isWeekdayWord(const std::string& word)
{
    for (const char* name : kWeekdays)
        if (abbreviates(word, name))
            return true;
    return false;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Splits the text into numbers and month names, dropping weekday names, ordinal endings ("7th") and
// everything from a time on. Empty when something else stands in it.
std::optional<std::array<Token, 3>> tokens(std::string_view text)
{
    std::array<Token, 3> found{};
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (isDigit(c)) {
            std::size_t end = pos;
            long value = 0;
            while (end < text.size() && isDigit(text[end])) {
                value = value * 10 + (text[end] - '0');
                // Checked after each digit, so that a long run of digits can overflow neither the
                // long here nor the int in the token.
                if (value > 99'999'999)
                    return std::nullopt;
                ++end;
            }
            if (end < text.size() && text[end] == ':')
                break; // a time of day: the date is over
            if (count == found.size()) {
                // "20240307": year, month and day in one number.
                return std::nullopt;
            }
            found[count++] = Token{true, static_cast<int>(value), end - pos};
            pos = end;
            // An ordinal ending right after a number ("7th", "1st"), or the "T" before an ISO time.
            if (pos + 1 < text.size() && isLetter(text[pos]) && isLetter(text[pos + 1])) {
                // Two letters that are no ordinal ending stay where they are and are read as a
                // word in the next round, so "07Mar2024" works too.
                const std::string ending{static_cast<char>(std::tolower(text[pos])),
                                         static_cast<char>(std::tolower(text[pos + 1]))};
                if (ending == "st" || ending == "nd" || ending == "rd" || ending == "th")
                    pos += 2;
            } else if (pos + 1 < text.size() && (text[pos] == 'T' || text[pos] == 't') &&
                       isDigit(text[pos + 1])) {
                // "20240307T210000" stops here with one token, which is still split after the
                // loop.
                break;
            }
        } else if (isLetter(c)) {
            std::string word;
            while (pos < text.size() && isLetter(text[pos]))
                word += static_cast<char>(std::tolower(text[pos++]));
            // Dropped without using up one of the three places, wherever in the text it stands.
            if (isWeekdayWord(word))
                continue;
            const int month = monthOfWord(word);
            if (month == 0 || count == found.size())
                return std::nullopt;
            found[count++] = Token{false, month, 0};
        } else if (c == ' ' || c == '/' || c == '-' || c == '.' || c == ',' || c == '\t') {
            ++pos;
        } else {
            return std::nullopt;
        }
    }
    if (count == 1 && found[0].number && found[0].digits == 8) {
        // "20240307"
        const int v = found[0].value;
        // 20240307 gives 2024, 202403 % 100 = 3 and 7. Setting four digits on the first marks it
        // as a year; "03072024" would give the year 307, which checked() refuses.
        return std::array<Token, 3>{Token{true, v / 10000, 4}, Token{true, v / 100 % 100, 2},
                                    Token{true, v % 100, 2}};
    }
    if (count != 3)
        return std::nullopt;
    return found;
}

int fullYear(const Token& year)
{
    if (year.digits <= 2)
        return year.value < 49 ? 2000 + year.value : 1900 + year.value;
    return year.value;
}

bool yearToken(const Token& token)
{
    // One digit or three make no year, so "3/7/4" is not a date.
    return token.number && (token.digits == 4 || token.digits == 2);
}

std::optional<Date> checked(int year, int month, int day)
{
    // The month is tested before daysInMonth() is called, which therefore gets only 1 to 12.
    if (year < 1000 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    return Date{year, month, day};
}

} // namespace

DateClues dateClues(std::string_view text)
{
    const auto found = tokens(text);
    if (!found)
        return {};
    const Token& a = (*found)[0];
    const Token& b = (*found)[1];
    const Token& c = (*found)[2];
    DateClues clues;
    if (a.number && b.number && c.number) {
        if (a.digits == 4) {
            clues.shape = checked(a.value, b.value, c.value) ? DateShape::yearFirst : DateShape::none;
            return clues;
        }
        if (!yearToken(c) || a.digits > 2 || b.digits > 2)
            return clues;
        const int year = fullYear(c);
        // Both readings are tried. "13/07/2024" fails month first, as there is no month 13, and so
        // sets firstAbove12; "03/07/2024" passes both and sets neither flag. A date that fails
        // both, such as "02/30/2024", returns before the flags, so they are not both set.
        const bool monthFirst = checked(year, a.value, b.value).has_value();
        const bool dayFirst = checked(year, b.value, a.value).has_value();
        if (!monthFirst && !dayFirst)
            return clues;
        clues.shape = DateShape::numeric;
        clues.firstAbove12 = !monthFirst;
        clues.secondAbove12 = !dayFirst;
        return clues;
    }
    // A month name is among the tokens here, so the parser needs no order.
    clues.shape = parseCsvDate(text, DateOrder::unknown) ? DateShape::named : DateShape::none;
    return clues;
}

std::optional<Date> parseCsvDate(std::string_view text, DateOrder order)
{
    const auto found = tokens(text);
    if (!found)
        return std::nullopt;
    const Token& a = (*found)[0];
    const Token& b = (*found)[1];
    const Token& c = (*found)[2];
    if (a.number && b.number && c.number) {
        // A leading four-digit year settles the order, and the one given is ignored.
        if (a.digits == 4)
            return checked(a.value, b.value, c.value);
        if (!yearToken(c) || a.digits > 2 || b.digits > 2)
            return std::nullopt;
        switch (order) {
        case DateOrder::monthFirst:
            return checked(fullYear(c), a.value, b.value);
        case DateOrder::dayFirst:
            return checked(fullYear(c), b.value, a.value);
        case DateOrder::unknown:
            return std::nullopt;
        }
        return std::nullopt;
    }
    if (!a.number && b.number && yearToken(c) && b.digits <= 2) // Mar 7, 2024
        return checked(fullYear(c), a.value, b.value);
    // "24 Mar 07" is taken here as March 24, 2007, because a leading year needs four digits.
    if (a.number && !b.number && yearToken(c) && a.digits <= 2) // 07-Mar-2024
        return checked(fullYear(c), b.value, a.value);
    if (a.number && a.digits == 4 && !b.number && c.number && c.digits <= 2) // 2024 Mar 07
        return checked(a.value, b.value, c.value);
    return std::nullopt;
}

const char* dateOrderName(DateOrder order)
{
    switch (order) {
    case DateOrder::monthFirst:
        return "month first";
    case DateOrder::dayFirst:
        return "day first";
    case DateOrder::unknown:
        break;
    }
    return "not decided";
}

} // namespace karvo::game
