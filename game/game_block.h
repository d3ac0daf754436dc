#pragma once

#include "base/failure.h"
#include "game_header.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace karvo::game {

// Capacities of the game block.
inline constexpr std::size_t kNewGameCapacity = kHeaderSize + 5 * kDrawRecordSize; // 280
constexpr std::size_t imageSize(std::size_t drawCount)
{
    return kHeaderSize + kDrawRecordSize * drawCount;
}
constexpr std::size_t importCapacity(std::size_t lines)
{
    return imageSize(lines + 5);
}
// Adding a draw to a full block grows it by room for ten records beyond the present ones.
constexpr std::size_t grownCapacity(std::size_t drawCount)
{
    return imageSize(drawCount) + 240;
}

// The game in memory: one zero-filled block whose first 160 + 24 * drawCount bytes are exactly the file
// image. Fields are read and written explicitly at their offsets, little-endian. Draws are addressed by
// 0-based index here; draw number d everywhere else in the program is index d - 1.
class GameBlock
{
  public:
    GameBlock() = default;
    explicit GameBlock(std::size_t capacity); // zero-filled; at least the header
    static GameBlock fromBytes(std::span<const std::uint8_t> bytes, std::size_t capacity);
    // The same, taking over the bytes (their vector grows in place when it has the room reserved).
    static GameBlock fromBytes(std::vector<std::uint8_t>&& bytes, std::size_t capacity);

    bool empty() const { return m_bytes.empty(); }
    std::size_t capacity() const { return m_bytes.size(); }
    // The file image: header plus drawCount records (never more than the block holds).
    std::size_t imageLength() const;
    // The draw records the image holds: drawCount, or fewer when the block's bytes end before them.
    std::size_t heldDraws() const;
    std::span<const std::uint8_t> image() const { return {m_bytes.data(), imageLength()}; }
    std::span<const std::uint8_t> bytes() const { return m_bytes; }
    std::span<std::uint8_t> bytes() { return m_bytes; }

    GameHeader header() const;
    void setHeader(const GameHeader& header);

    std::uint16_t setCount() const;
    std::uint16_t drawCount() const;
    void setDrawCount(std::uint16_t count);
    // Whether the block has room for `count` draw records.
    bool holds(std::size_t count) const { return imageSize(count) <= capacity(); }

    // The draw at a 0-based index. Every read of a draw goes through here: an index at or past the draws
    // the block holds (heldDraws) reads as a blank record, never as bytes the game does not hold.
    DrawRecord draw(std::size_t index) const;
    // Writes a record anywhere the block has room for it (a new draw is written before drawCount counts it).
    void setDraw(std::size_t index, const DrawRecord& draw);
    // The 20 number slots of a draw, read in place (the hot path of the statistics); a record the block
    // has no room for reads as 20 zeros.
    std::span<const std::uint8_t, kSlotCount> numbers(std::size_t index) const
    {
        if (!holds(index + 1))
            return kNoNumbers;
        return std::span<const std::uint8_t, kSlotCount>(
            m_bytes.data() + kHeaderSize + kDrawRecordSize * index + offset::drawNumbers, kSlotCount);
    }

    // Makes the block the current game: headerSize is always written as 160.
    void attach();
    // Replaces the block by a zero-filled one of the new capacity keeping its first `keep` bytes.
    Status grow(std::size_t newCapacity, std::size_t keep);

  private:
    static constexpr std::array<std::uint8_t, kSlotCount> kNoNumbers{};
    // A default block holds no bytes; writing a header field gives it one.
    void ensureHeader();

    std::vector<std::uint8_t> m_bytes;
};

// Header and draw records as bytes (used by the block and by tests that build files by hand).
GameHeader decodeHeader(std::span<const std::uint8_t, kHeaderSize> bytes);
void encodeHeader(const GameHeader& header, std::span<std::uint8_t, kHeaderSize> bytes);
DrawRecord decodeDraw(std::span<const std::uint8_t, kDrawRecordSize> bytes);
void encodeDraw(const DrawRecord& draw, std::span<std::uint8_t, kDrawRecordSize> bytes);

} // namespace karvo::game
