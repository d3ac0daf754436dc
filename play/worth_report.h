#pragma once

// The worth of a ticket set as text (`karvo worth`, the Ticket Set Worth window and its export) and JSON.

#include "prize_payer.h"
#include "ticket_worth.h"

#include <string>

namespace karvo::play {

// "Wheel: ..." and the plain fact beside it, or nothing without a guarantee.
std::string wheelFactText(const std::optional<WheelFact>& wheel);

std::string worthText(const TicketWorth& worth, const PrizePayer& payer, const std::string& ticketName,
                      const std::string& gameName);
// {"tickets", "exact", "draws", "best_match": [{"main", "extra", "probability"}], "p_any_prize",
//  "p_any_prize_margin", "tiers": [...], "expected_return", "expected_return_per_ticket", "cost", "wheel"}
std::string worthJson(const TicketWorth& worth, const PrizePayer& payer);

// The name of a best match: "5+1", "4" (no extra set), pick-N "3 in order".
std::string bestMatchName(const BestMatch& match, const PrizeShape& shape);

} // namespace karvo::play
