#pragma once

#include "draw_range.h"
#include "game/game_header.h"
#include "statistics_list.h"

#include <array>
#include <cstdint>

namespace karvo::analysis {

// The number General Statistics shows for each set. The marker in the first entry means that no number
// was chosen for this game yet: the next time the window fills, every set starts at its lowest number.
inline constexpr std::uint32_t kNoNumberChosen = 255;

struct ShownNumbers
{
    std::array<std::uint32_t, game::kMaxSets> numbers{kNoNumberChosen};

    bool chosen() const { return numbers[0] != kNoNumberChosen; }
    void forget() { numbers[0] = kNoNumberChosen; }
    // Every set's entry becomes its lowest number.
    void startAtLowest(const game::GameHeader& header);
};

// What the analysis windows share for the whole run: the one draw range, the numbers General Statistics
// shows, and its tables with the rank history.
struct AnalysisState
{
    DrawRange range;
    ShownNumbers shownNumbers;
    GeneralStatistics statistics;

    // The draws were (re)loaded (open, new, import, and every completed add, alter or erase): the range
    // goes back to its defaults.
    void drawsLoaded(std::uint32_t drawCount) { range = defaultRange(drawCount); }
    // A game was opened, created or imported: General Statistics starts again at each set's lowest number.
    void gameLoaded() { shownNumbers.forget(); }
    // The game was closed: its rank history goes with it.
    void gameClosed() { statistics.history().release(); }
};

} // namespace karvo::analysis
