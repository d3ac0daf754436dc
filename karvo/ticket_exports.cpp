/*
 * C entry points that wrap the caller's raw pointers in typed views and spans and pass the work to
 * the play code. The blocks come without a length: the extent of a ticket block is worked out from
 * its own header, which must therefore be valid before a call. New tickets are written in place,
 * into room the caller has already made.
 */
#include "ticket_exports.h"

#include "play/block_views.h"
#include "play/ticket_check.h"
#include "play/ticket_make.h"

#define KARVO_EXPORT __attribute__((visibility("default")))

using namespace karvo::play;

namespace {

void report(const KarvoOwner* owner, const karvo::Failure& failure)
{
    // A null owner or a null callback drops the message. The two strings belong to the failure, so
    // the callback must copy what it wants to keep.
    if (owner && owner->report)
        owner->report(owner->context, failure.title.c_str(), failure.text.c_str());
}

// The part of the ticket block the caller vouches for: the records and `spare` more.
std::span<std::uint8_t> ticketBlock(uint8_t* tickets, std::size_t spare)
{
    // With 10 tickets stored and a spare of 6, the span ends after the 16th record.
    const std::size_t start = storedHeaderSize(std::span<const std::uint8_t>(tickets, kTicketHeaderSize));
    const std::size_t count = storedTicketCount(std::span<const std::uint8_t>(tickets, kTicketHeaderSize));
    return {tickets, recordsEnd(start, count + spare)};
}

} // namespace

extern "C" {

KARVO_EXPORT uint32_t karvoCheckTickets(const KarvoOwner*, const uint8_t* tickets, const uint8_t* game,
                                        uint32_t* results, uint32_t minHits, uint32_t endDraw,
                                        uint32_t startDraw, uint32_t compareMode)
{
    // The end draw comes before the start draw in the parameters but after it in the request. Both
    // are plain integers, so a mix-up would compile.
    const TicketChecker checker(TicketsView::ofRaw(tickets), GameView::ofRaw(game),
                                CheckRequest{minHits, startDraw, endDraw, compareMode});
    // The span's length comes from the checker, not from the caller, so the results buffer must
    // have room for capacity() records.
    auto* records = reinterpret_cast<WinnerRecord*>(results);
    return static_cast<uint32_t>(checker.checkAll(std::span(records, checker.capacity())));
}

KARVO_EXPORT uint32_t karvoRandomTickets(const KarvoOwner*, uint8_t* tickets, const uint8_t* game,
                                         const uint8_t* pools, uint32_t count, uint32_t numbers,
                                         uint32_t cageCount, uint32_t runLimit)
{
    std::mt19937_64 random = seededRandom();
    const GameView view = GameView::ofRaw(game);
    const BucketPools bucket = decodePools(std::span<const std::uint8_t, kPoolsBytes>(pools, kPoolsBytes));
    // The count is widened before the 5 is added. In 32 bits, a count of 4294967295 would wrap to
    // 4 and give far too short a span.
    return static_cast<uint32_t>(appendRandomTickets(ticketBlock(tickets, std::size_t{count} + 5),
                                                     view.header, bucket,
                                                     {count, numbers, cageCount, runLimit}, random));
}

KARVO_EXPORT uint32_t karvoAddTicket(const KarvoOwner* owner, uint8_t* tickets, const uint8_t* game,
                                     const uint8_t* request, uint32_t, uint32_t numbers, uint32_t cageCount,
                                     const uint8_t** conflict)
{
    // Cleared first, so that a refusal without a matching ticket leaves null here.
    if (conflict)
        *conflict = nullptr;
    const std::span<std::uint8_t> block = ticketBlock(tickets, 6);
    const AddOneOutcome outcome =
        appendOneTicket(block, GameView::ofRaw(game).header, std::span<const std::uint8_t, 13>(request, 13),
                        numbers, cageCount);
    // The end of the first n records is also the start of record n, counted from 0: a conflict of
    // 2 skips the header and two records.
    if (outcome.conflict && conflict)
        *conflict = tickets + recordsEnd(storedHeaderSize(block), *outcome.conflict);
    if (outcome.failure)
        report(owner, *outcome.failure);
    return outcome.appended ? 1 : 0;
}
}
