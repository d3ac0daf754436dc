#pragma once

#include "combination_selection.h"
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
// shows, its tables with the rank history, and the numbers Select Combinations compares.
struct AnalysisState
{
    DrawRange range;
    ShownNumbers shownNumbers;
    GeneralStatistics statistics;
    CombinationSelection selection;

    // The draws were (re)loaded (open, new, import, and every completed add, alter or erase): the range
    // and the numbers Select Combinations compares go back to their defaults.
    void drawsLoaded(const game::GameHeader& header, std::uint32_t drawCount)
    {
        range = defaultRange(drawCount);
        selection = defaultSelection(header);
    }
    // A game was opened, created or imported: General Statistics starts again at each set's lowest number.
    void gameLoaded() { shownNumbers.forget(); }
    // The game was closed: its rank history goes with it.
    void gameClosed() { statistics.history().release(); }
};

} // namespace karvo::analysis
