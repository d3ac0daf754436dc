#pragma once

#include "game_block.h"

#include <array>
#include <cstddef>
#include <string>

namespace karvo::game {

inline constexpr std::size_t kListLineWidth = 136;
// The draw's line of the GameBox list: number, date, a star, the numbers, a star, blanks to column 135.
std::array<char, kListLineWidth> drawListLine(const GameBlock& game, std::size_t index);
// The character columns the list scrolls over: three for each number of the game, plus those of the
// number, date and star before them; without a game the list's own width.
inline constexpr int kListColumnsBeforeNumbers = 22;
inline constexpr int kListColumnsWithoutGame = 82;
int listColumnCount(const GameHeader& header);
// The same line with its trailing blanks removed.
std::string trimmedDrawListLine(const GameBlock& game, std::size_t index);

} // namespace karvo::game
