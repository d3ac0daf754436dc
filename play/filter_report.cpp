#include "filter_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace karvo::play {

std::string percentText(double share)
{
    char text[32];
    const double percent = share * 100;
    const double gap = 100 - percent;
    if (percent > 0 && percent < 0.01)
        std::snprintf(text, sizeof text, "%.2g %%", percent);
    else if (gap > 0 && gap < 0.005) // all but a few: never rounded up to all
        std::snprintf(text, sizeof text, "%.*f %%", static_cast<int>(std::ceil(-std::log10(gap))) + 1, percent);
    else
        std::snprintf(text, sizeof text, "%.2f %%", percent);
    return text;
}

std::string countText(std::uint64_t count)
{
    std::string digits = std::to_string(count);
    for (std::size_t place = digits.size(); place > 3; place -= 3)
        digits.insert(place - 3, ",");
    return digits;
}

std::string keptShareText(const KeptShare& share, unsigned size)
{
    const std::string tickets = "tickets of " + std::to_string(size) + (size == 1 ? " number" : " numbers");
    if (share.considered == 0)
        return "No ticket of " + std::to_string(size) + " numbers fits the game's range.";
    if (share.exact)
        return "These filters keep " + countText(share.kept) + " of the " + countText(share.considered) + " " +
               tickets + ": " + percentText(share.share) + ".";
    return "These filters keep about " + percentText(share.share) + " of the " + tickets + " (estimated from " +
           countText(share.considered) + " random tickets: " + percentText(share.low) + " to " +
           percentText(share.high) + " at 95 %).";
}

std::string drawsPassingText(const DrawsPassing& passing)
{
    if (passing.judged == 0)
        return "The game has no recorded draws to try the filters on.";
    return "Of the " + countText(passing.judged) + " recorded draws, " + countText(passing.passing) +
           " would have passed (" + percentText(passing.share()) + "): these filters would have thrown away " +
           percentText(1 - passing.share()) + " of the draws that actually came.";
}

std::string failuresText(unsigned failed)
{
    std::string text;
    for (unsigned k = 0; k < kFilterKinds; ++k)
        if (failed & bitOf(static_cast<FilterKind>(k)))
            text += (text.empty() ? "" : ", ") + std::string(filterName(static_cast<FilterKind>(k)));
    return text;
}

std::vector<std::uint8_t> judgedNumbers(const Ticket& ticket, unsigned cageCount)
{
    std::vector<std::uint8_t> numbers = ticketCages(ticket, std::max(1u, cageCount)).front();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<FailingTicket> failingTickets(const TicketBlock& tickets, unsigned cageCount,
                                          const TicketFilters& filters, const FilterHistory& history)
{
    std::vector<FailingTicket> failing;
    for (std::size_t i = 0; i < tickets.ticketCount(); ++i)
        if (const unsigned failed = failedFilters(filters, history, judgedNumbers(tickets.ticket(i), cageCount)))
            failing.push_back({i, failed});
    return failing;
}

std::size_t removeFailingTickets(TicketBlock& tickets, const std::vector<FailingTicket>& failing)
{
    const std::size_t count = tickets.ticketCount();
    std::size_t kept = 0;
    auto next = failing.begin();
    for (std::size_t i = 0; i < count; ++i) {
        if (next != failing.end() && next->index == i) {
            ++next;
            continue;
        }
        if (kept != i)
            tickets.setTicket(kept, tickets.ticket(i));
        ++kept;
    }
    for (std::size_t i = kept; i < count; ++i)
        tickets.setTicket(i, Ticket{});
    storeTicketCount(tickets.bytes(), static_cast<std::uint16_t>(kept));
    return kept;
}

} // namespace karvo::play
