#include "draw_list.h"

#include "dates.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace karvo::game {
namespace {

// Appends text at `length`, never beyond the line.
void put(std::array<char, kListLineWidth>& line, std::size_t& length, std::string_view text)
{
    const std::size_t copied = std::min(text.size(), kListLineWidth - length);
    std::memcpy(line.data() + length, text.data(), copied);
    length += copied;
}

std::string_view formatted(std::array<char, 32>& buffer, int written)
{
    return {buffer.data(), std::min(static_cast<std::size_t>(std::max(written, 0)), buffer.size() - 1)};
}

} // namespace

std::size_t drawNumberDigits(std::size_t drawCount)
{
    return drawCount >= 10000 ? 5 : 4;
}

int listWideColumn(std::size_t drawCount)
{
    return 11 + static_cast<int>(drawNumberDigits(drawCount));
}

// Columns: the draw number right-aligned in its field and ")", month abbreviation, "%2u,%u" day and year,
// "*", the numbers ("%3u", with "," after the last slot of every set but the last), " *", blanks to the end.
// The line holds at most 89 characters, and is cut at its width in any case.
std::array<char, kListLineWidth> drawListLine(const GameBlock& game, std::size_t index)
{
    std::array<char, kListLineWidth> line;
    line.fill(' ');
    const std::size_t records = game.heldDraws();
    if (index >= records)
        return line;

    const GameHeader header = game.header();
    const DrawRecord draw = game.draw(index);
    std::array<char, 32> buffer{};
    std::size_t length = 0;
    put(line, length,
        formatted(buffer, std::snprintf(buffer.data(), buffer.size(), "%*u)",
                                        static_cast<int>(drawNumberDigits(game.drawCount())),
                                        static_cast<unsigned>(index + 1))));
    put(line, length, monthAbbreviation(draw.month));
    put(line, length,
        formatted(buffer, std::snprintf(buffer.data(), buffer.size(), "%2u,%u",
                                        static_cast<unsigned>(draw.day), static_cast<unsigned>(draw.year))));
    put(line, length, "*");
    const std::size_t sets = setsInUse(header);
    for (std::size_t s = 0; s < sets; ++s) {
        const SlotRange slots = setSlots(header, s);
        for (unsigned slot = slots.begin; slot < slots.end; ++slot) {
            const bool endsSet = slot + 1 == slots.end && s + 1 < sets;
            const unsigned number = draw.numbers[slot];
            put(line, length,
                formatted(buffer, endsSet ? std::snprintf(buffer.data(), buffer.size(), "%3u,", number)
                                          : std::snprintf(buffer.data(), buffer.size(), "%3u", number)));
        }
    }
    put(line, length, " *");
    return line;
}

int listColumnCount(const GameHeader& header)
{
    return 3 * static_cast<int>(totalPicks(header)) + kListColumnsBeforeNumbers +
           static_cast<int>(drawNumberDigits(header.drawCount) - 4);
}

std::string trimmedDrawListLine(const GameBlock& game, std::size_t index)
{
    const std::array<char, kListLineWidth> line = drawListLine(game, index);
    std::size_t length = line.size();
    while (length > 0 && line[length - 1] == ' ')
        --length;
    return std::string(line.data(), length);
}

} // namespace karvo::game
