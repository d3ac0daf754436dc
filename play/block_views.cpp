/*
 * Gives read access to game and ticket blocks, either from their classes or from raw bytes. The
 * views point into the block's memory and must not outlive it.
 */
#include "block_views.h"

#include "base/byte_order.h"

namespace karvo::play {

GameView GameView::of(const game::GameBlock& block)
{
    GameView view;
    // A block too small for a header yields the default view.
    if (block.capacity() < game::kHeaderSize)
        return view;
    view.header = block.header();
    view.draws = block.bytes().data() + game::kHeaderSize;
    view.drawCount = block.heldDraws();
    return view;
}

GameView GameView::ofRaw(const std::uint8_t* block)
{
    GameView view;
    view.header =
        game::decodeHeader(std::span<const std::uint8_t, game::kHeaderSize>(block, game::kHeaderSize));
    view.draws = block + game::kHeaderSize;
    // Raw bytes carry no size, so the header's own count is used.
    view.drawCount = view.header.drawCount;
    return view;
}

TicketsView TicketsView::of(const TicketBlock& block)
{
    return {block.bytes().data() + block.headerSize(), block.ticketCount()};
}

TicketsView TicketsView::ofRaw(const std::uint8_t* block)
{
    return {block + readU16(block + ticket_offset::headerSize), readU16(block + ticket_offset::ticketCount)};
}

} // namespace karvo::play
