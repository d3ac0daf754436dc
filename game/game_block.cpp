#include "game_block.h"

#include "base/byte_order.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace karvo::game {

GameHeader decodeHeader(std::span<const std::uint8_t, kHeaderSize> b)
{
    GameHeader h;
    h.headerSize = readU16(&b[offset::headerSize]);
    h.setCount = readU16(&b[offset::setCount]);
    h.drawDays = readU16(&b[offset::drawDays]);
    h.drawCount = readU16(&b[offset::drawCount]);
    std::memcpy(h.description.data(), &b[offset::description], kDescriptionSize);
    std::memcpy(h.gameName.data(), &b[offset::gameName], kGameNameSize);
    for (std::size_t k = 0; k < kMaxSets; ++k) {
        const std::uint8_t* r = &b[offset::sets + offset::setRecordSize * k];
        h.sets[k] = SetRecord{r[0], r[1], r[2], r[3], r[4], r[5]};
    }
    std::memcpy(h.signature.data(), &b[offset::signature], kSignatureSize);
    std::memcpy(h.reserved.data(), &b[offset::reserved], h.reserved.size());
    return h;
}

void encodeHeader(const GameHeader& h, std::span<std::uint8_t, kHeaderSize> b)
{
    writeU16(&b[offset::headerSize], h.headerSize);
    writeU16(&b[offset::setCount], h.setCount);
    writeU16(&b[offset::drawDays], h.drawDays);
    writeU16(&b[offset::drawCount], h.drawCount);
    std::memcpy(&b[offset::description], h.description.data(), kDescriptionSize);
    std::memcpy(&b[offset::gameName], h.gameName.data(), kGameNameSize);
    for (std::size_t k = 0; k < kMaxSets; ++k) {
        std::uint8_t* r = &b[offset::sets + offset::setRecordSize * k];
        const SetRecord& s = h.sets[k];
        r[0] = s.cageNumber;
        r[1] = s.picks;
        r[2] = s.lowNumber;
        r[3] = s.highNumber;
        r[4] = s.minPlay;
        r[5] = s.maxPlay;
    }
    std::memcpy(&b[offset::signature], h.signature.data(), kSignatureSize);
    std::memcpy(&b[offset::reserved], h.reserved.data(), h.reserved.size());
}

DrawRecord decodeDraw(std::span<const std::uint8_t, kDrawRecordSize> b)
{
    DrawRecord d;
    d.year = readU16(&b[offset::drawYear]);
    d.month = b[offset::drawMonth];
    d.day = b[offset::drawDay];
    std::memcpy(d.numbers.data(), &b[offset::drawNumbers], kSlotCount);
    return d;
}

void encodeDraw(const DrawRecord& d, std::span<std::uint8_t, kDrawRecordSize> b)
{
    writeU16(&b[offset::drawYear], d.year);
    b[offset::drawMonth] = d.month;
    b[offset::drawDay] = d.day;
    std::memcpy(&b[offset::drawNumbers], d.numbers.data(), kSlotCount);
}

GameBlock::GameBlock(std::size_t capacity) : m_bytes(std::max(capacity, kHeaderSize), 0) {}

GameBlock GameBlock::fromBytes(std::span<const std::uint8_t> bytes, std::size_t capacity)
{
    GameBlock block(std::max(capacity, bytes.size()));
    std::copy(bytes.begin(), bytes.end(), block.m_bytes.begin());
    return block;
}

GameBlock GameBlock::fromBytes(std::vector<std::uint8_t>&& bytes, std::size_t capacity)
{
    GameBlock block;
    block.m_bytes = std::move(bytes);
    block.m_bytes.resize(std::max({capacity, block.m_bytes.size(), kHeaderSize}), 0);
    return block;
}

std::size_t GameBlock::imageLength() const
{
    return m_bytes.size() < kHeaderSize ? m_bytes.size() : imageSize(heldDraws());
}

std::size_t GameBlock::heldDraws() const
{
    if (m_bytes.size() < kHeaderSize)
        return 0;
    return std::min<std::size_t>(drawCount(), (m_bytes.size() - kHeaderSize) / kDrawRecordSize);
}

void GameBlock::ensureHeader()
{
    if (m_bytes.size() < kHeaderSize)
        m_bytes.resize(kHeaderSize, 0);
}

GameHeader GameBlock::header() const
{
    if (m_bytes.size() < kHeaderSize)
        return {}; // no game: an empty header, never a read outside the block
    return decodeHeader(std::span<const std::uint8_t, kHeaderSize>(m_bytes.data(), kHeaderSize));
}

void GameBlock::setHeader(const GameHeader& header)
{
    ensureHeader();
    encodeHeader(header, std::span<std::uint8_t, kHeaderSize>(m_bytes.data(), kHeaderSize));
}

std::uint16_t GameBlock::setCount() const
{
    if (m_bytes.size() < kHeaderSize)
        return 0;
    return readU16(m_bytes.data() + offset::setCount);
}

std::uint16_t GameBlock::drawCount() const
{
    if (m_bytes.size() < kHeaderSize)
        return 0;
    return readU16(m_bytes.data() + offset::drawCount);
}

void GameBlock::setDrawCount(std::uint16_t count)
{
    ensureHeader();
    writeU16(m_bytes.data() + offset::drawCount, count);
}

DrawRecord GameBlock::draw(std::size_t index) const
{
    if (index >= heldDraws())
        return {};
    return decodeDraw(std::span<const std::uint8_t, kDrawRecordSize>(
        m_bytes.data() + kHeaderSize + kDrawRecordSize * index, kDrawRecordSize));
}

void GameBlock::setDraw(std::size_t index, const DrawRecord& draw)
{
    if (!holds(index + 1))
        return;
    encodeDraw(draw, std::span<std::uint8_t, kDrawRecordSize>(
                         m_bytes.data() + kHeaderSize + kDrawRecordSize * index, kDrawRecordSize));
}

void GameBlock::attach()
{
    ensureHeader();
    writeU16(m_bytes.data() + offset::headerSize, static_cast<std::uint16_t>(kHeaderSize));
}

Status GameBlock::grow(std::size_t newCapacity, std::size_t keep)
{
    try {
        std::vector<std::uint8_t> bigger(std::max(newCapacity, kHeaderSize), 0);
        const std::size_t kept = std::min({keep, m_bytes.size(), bigger.size()});
        std::copy_n(m_bytes.begin(), kept, bigger.begin());
        m_bytes = std::move(bigger);
    } catch (const std::bad_alloc&) {
        return Failure{"Memory Allocation Error", "Cannot Get Additional Memory for New Entry"};
    }
    attach();
    return {};
}

} // namespace karvo::game
