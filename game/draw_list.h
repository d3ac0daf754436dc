#pragma once

#include "game_block.h"

#include <array>
#include <cstddef>
#include <string>

namespace karvo::game {

inline constexpr std::size_t kListLineWidth = 136;
// The draw's line of the GameBox list: number, date, a star, the numbers, a star, blanks to column 135.
std::array<char, kListLineWidth> drawListLine(const GameBlock& game, std::size_t index);
// The same line with its trailing blanks removed.
std::string trimmedDrawListLine(const GameBlock& game, std::size_t index);

} // namespace karvo::game
