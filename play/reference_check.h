#pragma once

#include "block_views.h"
#include "check_request.h"

#include <vector>

namespace karvo::play {

// The plain statement of the compare rules, one ticket and one draw at a time. Slow; the yardstick the
// production checker is tested and measured against.
unsigned referenceHits(const Ticket& ticket, const GameView& game, std::size_t drawIndex, unsigned mode);
std::vector<WinnerRecord> referenceCheck(const TicketsView& tickets, const GameView& game,
                                         const CheckRequest& request);

} // namespace karvo::play
