#pragma once

#include "game/game_header.h"
#include "play/ticket_filter.h"

namespace karvo::platform {
class ProfileStore;
}

namespace karvo::play::ui {

// The filters kept in the profile for a game (by its name): none when nothing is kept or the text is not
// readable any more.
TicketFilters storedFilters(platform::ProfileStore& profile, const game::GameHeader& game);
void storeFilters(platform::ProfileStore& profile, const game::GameHeader& game, const TicketFilters& filters);

} // namespace karvo::play::ui
