#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace karvo::play {

// One ticket record: 18 bytes, a count and 17 entries. The entries hold the numbers cage by cage (cage 1
// first); one separator byte stands between the numbers of two consecutive cages.
inline constexpr std::size_t kTicketRecordSize = 18;
inline constexpr std::size_t kEntryCount = 17;
inline constexpr std::uint8_t kCageSeparator = 0xFF;
inline constexpr unsigned kMaxCages = 6;

struct Ticket
{
    std::uint8_t numberCount = 0;
    std::array<std::uint8_t, kEntryCount> entries{};

    friend bool operator==(const Ticket&, const Ticket&) = default;
};

Ticket decodeTicket(std::span<const std::uint8_t, kTicketRecordSize> bytes);
void encodeTicket(const Ticket& ticket, std::span<std::uint8_t, kTicketRecordSize> bytes);

// The entries a ticket uses: numberCount + cageCount - 1, never more than the record holds.
std::size_t usedEntries(const Ticket& ticket, unsigned cageCount);

// The ticket's numbers split at the separators: element k holds cage k + 1's numbers in stored order.
// Always cageCount groups; entries after further separators (a damaged record) fall into the last one.
using CageNumbers = std::vector<std::vector<std::uint8_t>>;
CageNumbers ticketCages(const Ticket& ticket, unsigned cageCount);

// The ticket's numbers in position order, separators skipped.
std::vector<std::uint8_t> ticketNumbers(const Ticket& ticket, unsigned cageCount);

// Builds a record from numbers by cage (separators between the groups). The caller keeps the total within
// the 17 entries; extra entries are dropped.
Ticket makeTicket(const CageNumbers& cages);

// Two tickets are equal when every cage holds the same numbers, whatever their stored order: the key is the
// record with each cage's numbers sorted.
using TicketKey = std::array<std::uint8_t, kTicketRecordSize>;
TicketKey ticketKey(const Ticket& ticket, unsigned cageCount);

} // namespace karvo::play
