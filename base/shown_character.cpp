#include "shown_character.h"

#include <cstdio>

namespace karvo {

std::string shownCharacter(std::uint8_t c)
{
    if (c >= 0x20 && c < 0x7F)
        return std::string(1, static_cast<char>(c));
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(c));
    return escaped;
}

} // namespace karvo
