#pragma once

#include "base/failure.h"
#include "base/file_identity.h"
#include "base/record_shortfall.h"
#include "game/file_names.h"
#include "game/game_header.h"
#include "ticket.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace karvo::play {

// Layout of a ticket file: a 576-byte header, ticketCount 18-byte records, then 16 zero bytes.
inline constexpr std::size_t kTicketHeaderSize = 576;
inline constexpr std::size_t kTrailerSize = 16;
inline constexpr std::size_t kCommentSize = 512;
inline constexpr std::size_t kNewSetCapacity = kTicketHeaderSize + 1800; // room for 100 tickets
inline constexpr std::size_t kMaxTickets = 65535;                        // ticketCount is 16 bits wide

namespace ticket_offset {
inline constexpr std::size_t headerSize = 0;
inline constexpr std::size_t ticketCount = 2;
inline constexpr std::size_t comment = 4;
inline constexpr std::size_t gameName = 516;
inline constexpr std::size_t signature = 549;
inline constexpr std::size_t reserved = 561;
} // namespace ticket_offset

// Sizes in the block, computed wide so that no count can overflow them.
constexpr std::size_t recordsEnd(std::size_t headerSize, std::size_t count)
{
    return headerSize + kTicketRecordSize * count;
}
constexpr std::size_t ticketImageSize(std::size_t headerSize, std::size_t count)
{
    return recordsEnd(headerSize, count) + kTrailerSize;
}
// Adding k tickets needs room for them and five spare records after them.
constexpr std::size_t roomFor(std::size_t headerSize, std::size_t count, std::size_t k)
{
    return recordsEnd(headerSize, count + k + 5);
}
constexpr std::size_t importCapacity(std::size_t lines)
{
    return roomFor(kTicketHeaderSize, lines, 0);
}
// The largest file the format can describe: the widest stored header and every ticket the count allows.
inline constexpr std::size_t kLargestTicketFile = ticketImageSize(0xFFFF, kMaxTickets);

// Fields of a ticket block, read and written in place. The block must hold the header; records are
// located with the stored headerSize, and the caller keeps them inside the block.
std::uint16_t storedHeaderSize(std::span<const std::uint8_t> block);
std::uint16_t storedTicketCount(std::span<const std::uint8_t> block);
void storeTicketCount(std::span<std::uint8_t> block, std::uint16_t count);
Ticket ticketAt(std::span<const std::uint8_t> block, std::size_t index);
void storeTicket(std::span<std::uint8_t> block, std::size_t index, const Ticket& ticket);
// How many records the block has room for, after its header and before the trailer.
std::size_t recordRoom(std::span<const std::uint8_t> block);

// The ticket set in memory: one zero-filled block whose first headerSize + 18 * ticketCount + 16 bytes are
// exactly the file image. The block always holds that image.
class TicketBlock
{
  public:
    TicketBlock() = default;
    explicit TicketBlock(std::size_t capacity); // zero-filled, never smaller than an empty set's image

    // An empty set for the game: header, game name, signature and the first comment line.
    static TicketBlock forGame(const game::GameHeader& game, const std::string& gameFilePath,
                               std::size_t capacity = kNewSetCapacity);

    bool empty() const { return m_bytes.empty(); }
    std::size_t capacity() const { return m_bytes.size(); }
    std::span<const std::uint8_t> bytes() const { return m_bytes; }
    std::span<std::uint8_t> bytes() { return m_bytes; }
    // What Save writes: header, records and the 16-byte trailer.
    std::span<const std::uint8_t> image() const { return {m_bytes.data(), imageLength()}; }
    std::size_t imageLength() const { return ticketImageSize(headerSize(), ticketCount()); }

    std::size_t headerSize() const { return storedHeaderSize(m_bytes); }
    std::size_t ticketCount() const { return storedTicketCount(m_bytes); }
    std::string comment() const;
    void setComment(const std::string& text); // cut to 512 bytes, zero-padded
    std::string gameName() const;

    Ticket ticket(std::size_t index) const { return ticketAt(m_bytes, index); }
    void setTicket(std::size_t index, const Ticket& ticket) { storeTicket(m_bytes, index, ticket); }
    // Appends one record; the block must have room (see roomFor and grow).
    void append(const Ticket& ticket);
    // The sum of numberCount over all tickets.
    std::uint64_t numberTotal() const;

    // Ticket n (1-based) removed: the later tickets move down, the record that was last is zeroed.
    // A number outside 1 ... ticketCount changes nothing. Returns the new count.
    std::size_t removeTicket(std::size_t n);
    // The last record copied over ticket n (1-based), then removed from the end. Returns the new count.
    std::size_t replaceTicket(std::size_t n);
    // Zeroes every record and sets the count to 0.
    void clearTickets();
    // A zero-filled block of the new size keeping the old bytes ("Cannot allocate memory." on failure).
    Status grow(std::size_t newCapacity);

  private:
    std::vector<std::uint8_t> m_bytes;
};

// Accepts a ticket file only when it holds the signature (561 bytes at least) and its game name is right. The
// records are located with the stored headerSize (one smaller than the standard header is refused). A
// ticketCount that claims more records than the file holds is lowered to the whole records it holds, so
// nothing is read past the file's bytes.
// When `shortfall` is given it receives the count the header claimed and the count kept.
Result<TicketBlock> openTicketBytes(std::span<const std::uint8_t> bytes, const game::GameHeader& game,
                                    RecordShortfall* shortfall = nullptr);
// `stamp` receives what was read, for the check before saving that the file is still so.
Result<TicketBlock> loadTicketFile(const std::string& path, const game::GameHeader& game,
                                   RecordShortfall* shortfall = nullptr, FileStamp* stamp = nullptr);
// The warning for a ticket file that holds fewer tickets than its header claims.
std::string shortTicketText(const RecordShortfall& shortfall);

// "Game File: " and the game file's name without its folder, then a line feed.
std::string newSetComment(const std::string& gameFilePath);
// The part of a path after its last '/', and the path with its file name's extension replaced.
using game::baseName;
using game::withExtension;

} // namespace karvo::play
