#include "ticket_block.h"

#include "base/byte_order.h"
#include "base/file_read.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace karvo::play {

std::uint16_t storedHeaderSize(std::span<const std::uint8_t> block)
{
    return readU16(block.data() + ticket_offset::headerSize);
}

std::uint16_t storedTicketCount(std::span<const std::uint8_t> block)
{
    return readU16(block.data() + ticket_offset::ticketCount);
}

void storeTicketCount(std::span<std::uint8_t> block, std::uint16_t count)
{
    writeU16(block.data() + ticket_offset::ticketCount, count);
}

Ticket ticketAt(std::span<const std::uint8_t> block, std::size_t index)
{
    const std::size_t at = recordsEnd(storedHeaderSize(block), index);
    return decodeTicket(block.subspan(at).first<kTicketRecordSize>());
}

void storeTicket(std::span<std::uint8_t> block, std::size_t index, const Ticket& ticket)
{
    const std::size_t at = recordsEnd(storedHeaderSize(block), index);
    encodeTicket(ticket, block.subspan(at).first<kTicketRecordSize>());
}

std::size_t recordRoom(std::span<const std::uint8_t> block)
{
    const std::size_t start = storedHeaderSize(block);
    if (block.size() < start + kTrailerSize)
        return 0;
    return (block.size() - start - kTrailerSize) / kTicketRecordSize;
}

TicketBlock::TicketBlock(std::size_t capacity)
    : m_bytes(std::max(capacity, ticketImageSize(kTicketHeaderSize, 0)), 0)
{
    writeU16(m_bytes.data() + ticket_offset::headerSize, static_cast<std::uint16_t>(kTicketHeaderSize));
}

TicketBlock TicketBlock::forGame(const game::GameHeader& game, const std::string& gameFilePath,
                                 std::size_t capacity)
{
    TicketBlock block(capacity);
    std::memcpy(block.m_bytes.data() + ticket_offset::gameName, game.gameName.data(), game::kGameNameSize);
    // The game name field is NUL-terminated whatever the game header held.
    block.m_bytes[ticket_offset::gameName + game::kGameNameSize - 1] = 0;
    std::memcpy(block.m_bytes.data() + ticket_offset::signature, game::kSignature, game::kSignatureSize);
    block.setComment(newSetComment(gameFilePath));
    return block;
}

std::string TicketBlock::comment() const
{
    return game::fieldText(reinterpret_cast<const char*>(m_bytes.data() + ticket_offset::comment),
                           kCommentSize);
}

void TicketBlock::setComment(const std::string& text)
{
    // The comment may fill all 512 bytes: the reader stops at a NUL or at the field's end.
    std::uint8_t* field = m_bytes.data() + ticket_offset::comment;
    std::memset(field, 0, kCommentSize);
    std::memcpy(field, text.data(), std::min(text.size(), kCommentSize));
}

std::string TicketBlock::gameName() const
{
    return game::fieldText(reinterpret_cast<const char*>(m_bytes.data() + ticket_offset::gameName),
                           game::kGameNameSize);
}

void TicketBlock::append(const Ticket& ticket)
{
    const std::size_t count = ticketCount();
    setTicket(count, ticket);
    storeTicketCount(m_bytes, static_cast<std::uint16_t>(count + 1));
}

std::uint64_t TicketBlock::numberTotal() const
{
    std::uint64_t total = 0;
    const std::size_t start = headerSize();
    for (std::size_t i = 0; i < ticketCount(); ++i)
        total += m_bytes[recordsEnd(start, i)];
    return total;
}

std::size_t TicketBlock::removeTicket(std::size_t n)
{
    const std::size_t count = ticketCount();
    if (n < 1 || n > count)
        return count;
    const std::size_t start = headerSize();
    std::uint8_t* removed = m_bytes.data() + recordsEnd(start, n - 1);
    std::memmove(removed, removed + kTicketRecordSize, kTicketRecordSize * (count - n));
    std::memset(m_bytes.data() + recordsEnd(start, count - 1), 0, kTicketRecordSize);
    storeTicketCount(m_bytes, static_cast<std::uint16_t>(count - 1));
    return count - 1;
}

std::size_t TicketBlock::replaceTicket(std::size_t n)
{
    const std::size_t count = ticketCount();
    if (n < 1 || n > count)
        return count;
    const std::size_t start = headerSize();
    std::uint8_t* last = m_bytes.data() + recordsEnd(start, count - 1);
    if (n != count)
        std::memcpy(m_bytes.data() + recordsEnd(start, n - 1), last, kTicketRecordSize);
    std::memset(last, 0, kTicketRecordSize);
    storeTicketCount(m_bytes, static_cast<std::uint16_t>(count - 1));
    return count - 1;
}

void TicketBlock::clearTickets()
{
    const std::size_t start = headerSize();
    std::memset(m_bytes.data() + start, 0, kTicketRecordSize * ticketCount());
    storeTicketCount(m_bytes, 0);
}

Status TicketBlock::grow(std::size_t newCapacity)
{
    try {
        std::vector<std::uint8_t> bigger(std::max(newCapacity, imageLength()), 0);
        std::copy_n(m_bytes.begin(), std::min(m_bytes.size(), bigger.size()), bigger.begin());
        m_bytes = std::move(bigger);
    } catch (const std::bad_alloc&) {
        return Failure{"Generate Random", "Cannot allocate memory."};
    }
    return {};
}

namespace {

Failure openFailure(const char* text)
{
    return Failure{"Play Open", text};
}

const Failure kInvalidPlayFile{"Incorrect Play File!", "Play file is invalid or is for another game."};

} // namespace

Result<TicketBlock> openTicketBytes(std::span<const std::uint8_t> bytes, const game::GameHeader& game,
                                    RecordShortfall* shortfall)
{
    // A file must hold the whole signature, its NUL included; bytes it does not contain read as zero.
    if (bytes.size() < ticket_offset::reserved)
        return kInvalidPlayFile;
    std::array<std::uint8_t, kTicketHeaderSize> header{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), header.size()), header.begin());
    if (std::memcmp(header.data() + ticket_offset::signature, game::kSignature, game::kSignatureSize) != 0)
        return kInvalidPlayFile;
    const std::string name = game::fieldText(
        reinterpret_cast<const char*>(header.data() + ticket_offset::gameName), game::kGameNameSize);
    if (name != game::fieldText(game.gameName))
        return kInvalidPlayFile;
    const std::size_t start = readU16(header.data() + ticket_offset::headerSize);
    if (start < kTicketHeaderSize)
        return kInvalidPlayFile; // the records would overlap the header
    const std::size_t claimed = readU16(header.data() + ticket_offset::ticketCount);
    const std::size_t held = bytes.size() > start ? (bytes.size() - start) / kTicketRecordSize : 0;
    const std::size_t count = std::min(claimed, held);

    TicketBlock block;
    try {
        block = TicketBlock(std::max(bytes.size(), ticketImageSize(start, count)));
    } catch (const std::bad_alloc&) {
        return openFailure("Cannot allocate play file memory.");
    }
    std::copy(bytes.begin(), bytes.end(), block.bytes().begin());
    // Records beyond the count are not part of the set: they read as zero, as in every block we write.
    auto tail = block.bytes().subspan(recordsEnd(start, count));
    std::fill(tail.begin(), tail.end(), 0);
    storeTicketCount(block.bytes(), static_cast<std::uint16_t>(count));
    if (shortfall)
        *shortfall = {claimed, count};
    return block;
}

Result<TicketBlock> loadTicketFile(const std::string& path, const game::GameHeader& game,
                                   RecordShortfall* shortfall, FileStamp* stamp)
{
    const Failure cannotOpen = openFailure("Cannot open play file.");
    const auto file = readWholeFile(path, kLargestTicketFile,
                                    {cannotOpen, cannotOpen, openFailure("Cannot allocate play file memory."),
                                     openFailure("Cannot read play file.")});
    if (!file)
        return file.failure();
    if (stamp)
        *stamp = stampOf(file.value().bytes, file.value().modified);
    return openTicketBytes(file.value().bytes, game, shortfall);
}

std::string shortTicketText(const RecordShortfall& shortfall)
{
    return "The ticket file holds " + std::to_string(shortfall.held) + " tickets, but its header claims " +
           std::to_string(shortfall.claimed) +
           ". The file is damaged or was cut short; only the tickets it " + "holds are shown.";
}

std::string newSetComment(const std::string& gameFilePath)
{
    return "Game File: " + baseName(gameFilePath) + "\n";
}

} // namespace karvo::play
