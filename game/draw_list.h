#pragma once

#include "game_block.h"

#include <array>
#include <cstddef>
#include <string>

namespace karvo::game {

inline constexpr std::size_t kListLineWidth = 136;
// The draw-number field: four digits, or five on every line of a game of 10,000 draws or more, so that the
// columns of all its lines stay aligned.
std::size_t drawNumberDigits(std::size_t drawCount);
// The column of the last digit of the year, which the list shows one cell wider so that the numbers stand
// apart from the date (0-based).
int listWideColumn(std::size_t drawCount);
// The draw's line of the GameBox list: number, date, a star, the numbers, a star, blanks to column 135.
std::array<char, kListLineWidth> drawListLine(const GameBlock& game, std::size_t index);
// The character columns the list scrolls over: three for each number of the game, plus those of the
// number, date and star before them (one more with five-digit draw numbers); without a game the list's own
// width.
inline constexpr int kListColumnsBeforeNumbers = 22;
inline constexpr int kListColumnsWithoutGame = 82;
int listColumnCount(const GameHeader& header);
// The same line with its trailing blanks removed.
std::string trimmedDrawListLine(const GameBlock& game, std::size_t index);

} // namespace karvo::game
