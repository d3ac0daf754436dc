#pragma once

// A wheel meets the ticket filters: the tickets they turn away can be left out, but then the wheel's plain
// guarantee no longer holds. The user is asked; leaving them out proves the guarantee over the draws that
// pass the filters instead, and says how it stands.

#include "game/game_block.h"
#include "play/ticket_filter.h"
#include "play/wheel_tickets.h"

#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace karvo::platform {
class MessageService;
}

namespace karvo::play::ui {

struct ScreenedWheel
{
    std::vector<Ticket> tickets; // to add
    QString report;              // what became of the guarantee, for the wheel's report; empty: unchanged
};

// The tickets to add: the whole wheel when every ticket passes or the user keeps it whole, the passing ones
// when the user leaves the others out; nothing when the user then declines a wheel whose filtered proof
// fails (or cannot be made).
std::optional<ScreenedWheel> screenWheel(platform::MessageService& messages, QWidget* owner,
                                         const std::vector<Ticket>& tickets, const std::vector<NumberMask>& wheel,
                                         const WheelRequest& request, const game::GameBlock& game,
                                         const TicketFilters& filters);

} // namespace karvo::play::ui
