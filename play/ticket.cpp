#include "ticket.h"

#include <algorithm>

namespace karvo::play {

Ticket decodeTicket(std::span<const std::uint8_t, kTicketRecordSize> bytes)
{
    Ticket ticket;
    ticket.numberCount = bytes[0];
    std::copy_n(bytes.begin() + 1, kEntryCount, ticket.entries.begin());
    return ticket;
}

void encodeTicket(const Ticket& ticket, std::span<std::uint8_t, kTicketRecordSize> bytes)
{
    bytes[0] = ticket.numberCount;
    std::copy(ticket.entries.begin(), ticket.entries.end(), bytes.begin() + 1);
}

std::size_t usedEntries(const Ticket& ticket, unsigned cageCount)
{
    const std::size_t separators = cageCount > 0 ? cageCount - 1 : 0;
    return std::min<std::size_t>(ticket.numberCount + separators, kEntryCount);
}

CageNumbers ticketCages(const Ticket& ticket, unsigned cageCount)
{
    CageNumbers cages(std::max(cageCount, 1u));
    std::size_t cage = 0;
    const std::size_t used = usedEntries(ticket, cageCount);
    for (std::size_t i = 0; i < used; ++i) {
        const std::uint8_t entry = ticket.entries[i];
        if (entry == kCageSeparator)
            cage = std::min(cage + 1, cages.size() - 1);
        else
            cages[cage].push_back(entry);
    }
    return cages;
}

std::vector<std::uint8_t> ticketNumbers(const Ticket& ticket, unsigned cageCount)
{
    std::vector<std::uint8_t> numbers;
    const std::size_t used = usedEntries(ticket, cageCount);
    for (std::size_t i = 0; i < used; ++i)
        if (ticket.entries[i] != kCageSeparator)
            numbers.push_back(ticket.entries[i]);
    return numbers;
}

Ticket makeTicket(const CageNumbers& cages)
{
    Ticket ticket;
    std::size_t at = 0;
    unsigned count = 0;
    auto put = [&](std::uint8_t entry) {
        if (at < kEntryCount)
            ticket.entries[at++] = entry;
    };
    for (std::size_t k = 0; k < cages.size(); ++k) {
        if (k > 0)
            put(kCageSeparator);
        for (std::uint8_t n : cages[k]) {
            if (at < kEntryCount)
                ++count;
            put(n);
        }
    }
    ticket.numberCount = static_cast<std::uint8_t>(count);
    return ticket;
}

TicketKey ticketKey(const Ticket& ticket, unsigned cageCount)
{
    CageNumbers cages = ticketCages(ticket, cageCount);
    for (auto& cage : cages)
        std::sort(cage.begin(), cage.end());
    const Ticket sorted = makeTicket(cages);
    TicketKey key{};
    encodeTicket(sorted, key);
    return key;
}

} // namespace karvo::play
