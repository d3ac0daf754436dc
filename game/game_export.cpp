// The game export text and the file names the import and export commands propose.

#include "file_names.h"
#include "game_text.h"

#include <algorithm>
#include <array>

namespace karvo::game {
namespace {

// Appends value in decimal, right-aligned in at least `width` characters filled with `fill`
// (what "%3u" and "%02u" write).
void appendNumber(std::string& out, unsigned value, std::size_t width, char fill)
{
    std::array<char, 10> digits{};
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (count < width)
        out.append(width - count, fill);
    while (count > 0)
        out.push_back(digits[--count]);
}

} // namespace

std::string exportGameText(const GameBlock& game)
{
    const GameHeader header = game.header();
    const std::size_t records = game.heldDraws();
    const std::size_t sets = setsInUse(header);

    // The slots that end a set followed by another one carry a ",".
    std::array<bool, kSlotCount> endsSet{};
    for (std::size_t s = 0; s + 1 < sets; ++s) {
        const SlotRange slots = setSlots(header, s);
        if (slots.size() > 0)
            endsSet[slots.end - 1] = true;
    }
    const unsigned used = usedSlots(header);

    std::string text = fieldText(header.description);
    if (text.size() < 32)
        text.append(32 - text.size(), ' ');
    text += "\r\n";
    text.reserve(text.size() + records * (22 + 4 * used) + 1);
    for (std::size_t index = 0; index < records; ++index) {
        const DrawRecord draw = game.draw(index);
        appendNumber(text, static_cast<unsigned>(index + 1), 5, ' ');
        text += ") ";
        appendNumber(text, draw.month, 2, '0');
        text += '/';
        appendNumber(text, draw.day, 2, '0');
        text += '/';
        appendNumber(text, draw.year, 0, ' ');
        for (unsigned slot = 0; slot < used; ++slot) {
            appendNumber(text, draw.numbers[slot], 3, ' ');
            if (endsSet[slot])
                text += ',';
        }
        text += " \r\n";
    }
    text += '\x1A';
    return text;
}

std::string proposedGameName(const std::string& importPath)
{
    return withExtension(importPath, "KRV");
}

std::string proposedExportName(const std::string& gamePath)
{
    return withExtension(gamePath, "EXP");
}

} // namespace karvo::game
