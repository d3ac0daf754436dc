#pragma once

#include "game/game_block.h"
#include "ticket_block.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace karvo::play {

// The game as the ticket functions read it: the decoded header and the draw records in place.
struct GameView
{
    game::GameHeader header;
    const std::uint8_t* draws = nullptr; // the first draw record
    std::size_t drawCount = 0;

    // The 20 number slots of draw index i (0-based; draw number d is index d - 1).
    const std::uint8_t* numbers(std::size_t index) const
    {
        return draws + game::kDrawRecordSize * index + game::offset::drawNumbers;
    }

    // Only the records the block holds.
    static GameView of(const game::GameBlock& block);
    // A raw game block as the companion library receives it: it holds 160 + 24 * drawCount bytes.
    static GameView ofRaw(const std::uint8_t* block);
};

// The records of a ticket set, read in place.
struct TicketsView
{
    const std::uint8_t* records = nullptr;
    std::size_t count = 0;

    Ticket ticket(std::size_t index) const
    {
        return decodeTicket(std::span<const std::uint8_t, kTicketRecordSize>(
            records + kTicketRecordSize * index, kTicketRecordSize));
    }

    static TicketsView of(const TicketBlock& block);
    // A raw ticket block: it holds headerSize + 18 * ticketCount bytes.
    static TicketsView ofRaw(const std::uint8_t* block);
};

} // namespace karvo::play
