#pragma once

#include "base/failure.h"
#include "bucket.h"
#include "game/game_header.h"
#include "ticket_block.h"

namespace karvo::play {

// The checks of the gate through which new tickets enter the set.

// Random tickets need the Bucket to hold at least N numbers over the game's cages, and with several cages
// at least set k's picks in every cage k.
Status checkBucket(const BucketState& bucket, const game::GameHeader& game, unsigned numbers);

// T more tickets of N numbers must keep the set within the text-size limit.
Status checkTextSize(const TicketBlock& tickets, const game::GameHeader& game, unsigned count,
                     unsigned numbers);

// Ticket n (1-based) altered to N numbers: the set keeps its count, so only numbers it gains can pass the
// limit; a set already beyond it stays alterable as long as the ticket does not grow.
Status checkAlteredSize(const TicketBlock& tickets, const game::GameHeader& game, std::size_t n,
                        unsigned numbers);

// Grows the block when it has no room for T more tickets and five spare records.
Status makeRoom(TicketBlock& tickets, unsigned count);

} // namespace karvo::play
