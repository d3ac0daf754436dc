#pragma once

#include "play/manual_ticket.h"
#include "play/ticket_make.h"

#include <cstddef>
#include <optional>
#include <vector>

class QWidget;

namespace karvo::play::ui {
struct PlayServices;
}

namespace karvo::play::ui {

class PlayBox;

// The gate through which random tickets enter the PlayBox's set: the Bucket and size checks, the room,
// the comment field into the header, the companion library's ticket making, then the list and the fields
// rebuilt. Messages are owned by `owner`, the growth failure by the PlayBox. True when tickets were added.
bool addRandomTickets(PlayServices& app, PlayBox& playBox, QWidget* owner, const RandomRequest& request);

// The same gate with filters: only tickets whose cage 1 numbers pass them are added (made here rather than by
// the companion library, whose ticket function knows no filters). When fewer pass than were asked for, a
// message owned by `owner` says how many the Bucket's numbers let through. Without filters it is
// addRandomTickets.
struct ScreenedAdd
{
    bool added = false;
    std::size_t appended = 0;
    std::uint64_t rejected = 0; // candidates the filters turned away
};
ScreenedAdd addScreenedTickets(PlayServices& app, PlayBox& playBox, QWidget* owner,
                               const RandomRequest& request, const TicketFilters& filters);

// The same gate for the tickets of a wheel already built: the text-size limit and the room are checked (the
// refusal shown, owned by `owner`), tickets the set holds already are left out, then the comment, the list
// and the fields as for random tickets. How many were appended; nothing when refused.
// With `replace` the set's tickets give way to the wheel (kept when the wheel is refused).
std::optional<std::size_t> addWheelTickets(PlayServices& app, PlayBox& playBox, QWidget* owner,
                                           const std::vector<Ticket>& tickets, bool replace = false);

// The same gate for one ticket typed into the ticket editor: the size check, the room, the comment field
// into the header, then the companion library checks and appends it. `alters` is the ticket (1-based) the
// request is to replace, 0 for a new one: a new ticket is then shown in the PlayBox; an alteration is left
// as the last record for the editor to move into its place, and is held to the size limit only by the
// numbers it adds.
struct ManualOutcome
{
    bool added = false;
    std::optional<std::size_t> conflict; // 0-based index of the ticket that already has these numbers
};
ManualOutcome addManualTicket(PlayServices& app, PlayBox& playBox, QWidget* owner,
                              const TicketRequest& request, std::size_t alters = 0);

} // namespace karvo::play::ui
