#pragma once

// The three ticket functions of the companion library, over the raw blocks the program holds: the ticket
// block (header, then the records; as many bytes as its header's counts say, plus the room the caller made)
// and the game block (header, then drawCount draw records).

#include <stdint.h>

extern "C" {

// The window a function reports to: the library's own messages go through report (may be null).
struct KarvoOwner
{
    void* context;
    void (*report)(void* context, const char* title, const char* text);
};

// Compares every ticket with draws start ... end and writes a (ticket, draw, hits) record of three 32-bit
// values for each pair with at least minHits hits: in ticket order, within a ticket in draw order. The
// buffer holds (end - start + 1) * ticketCount records. Returns the records written (0: no wins).
uint32_t karvoCheckTickets(const KarvoOwner* owner, const uint8_t* tickets, const uint8_t* game,
                           uint32_t* results, uint32_t minHits, uint32_t endDraw, uint32_t startDraw,
                           uint32_t compareMode);

// Appends up to count random tickets of `numbers` numbers from the six Bucket pools (606 bytes) and raises
// the ticket count. The block has room for count + 5 more records.
uint32_t karvoRandomTickets(const KarvoOwner* owner, uint8_t* tickets, const uint8_t* game,
                            const uint8_t* pools, uint32_t count, uint32_t numbers, uint32_t cageCount,
                            uint32_t runLimit);

// Appends the ticket of a 13-byte request (count, then up to 12 numbers). Nonzero: appended as the last
// record. Zero: refused; *conflict points at the existing ticket with the same numbers, or is null when a
// number was wrong (reported to the owner).
uint32_t karvoAddTicket(const KarvoOwner* owner, uint8_t* tickets, const uint8_t* game,
                        const uint8_t* request, uint32_t ticketCount, uint32_t numbers, uint32_t cageCount,
                        const uint8_t** conflict);
}
