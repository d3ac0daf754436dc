#pragma once

#include <cstdint>
#include <string>

namespace karvo {

// A byte as a message quotes it: a printable ASCII character as itself, any other byte (a control
// character, an 8-bit byte) as \xNN, so the message shows what the file holds.
std::string shownCharacter(std::uint8_t c);

} // namespace karvo
