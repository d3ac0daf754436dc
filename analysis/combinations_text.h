#pragma once

#include "base/failure.h"
#include "combinations.h"
#include "draw_range.h"
#include "game/game_header.h"

#include <span>
#include <string>

namespace karvo::analysis {

// The text Calculate Combinations saves: a heading with the game's name, the range current at the time of
// saving and the minimum, then the results two to a line. Line ends are LF CR; with an odd number of
// results the last line holds one column and no line end. No results: the "No combinations" failure.
// The extension the list is saved with, its own: the game's export text takes "EXP".
inline constexpr char kCombinationListExtension[] = "CMB";

Result<std::string> combinationsText(const game::GameHeader& header, const DrawRange& range,
                                     std::uint32_t minimumHits, std::span<const CombinationRecord> results);

Failure noCombinationsFailure();

} // namespace karvo::analysis
