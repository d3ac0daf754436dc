#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace karvo::game {

// Layout of a game file: a 160-byte header, then 24-byte draw records, oldest first.
inline constexpr std::size_t kHeaderSize = 160;
inline constexpr std::size_t kDrawRecordSize = 24;
inline constexpr std::size_t kMaxSets = 6;
inline constexpr std::size_t kSlotCount = 20;
inline constexpr std::size_t kMaxDraws = 65535;
inline constexpr std::size_t kDescriptionSize = 64;
inline constexpr std::size_t kGameNameSize = 33;  // 32 characters and a NUL
inline constexpr std::size_t kSignatureSize = 12; // 11 characters and a NUL
inline constexpr char kSignature[kSignatureSize] = "wlpztrenSQB";
inline constexpr std::uint8_t kHighestNumber = 99;

// Header field offsets.
namespace offset {
inline constexpr std::size_t headerSize = 0;
inline constexpr std::size_t setCount = 2;
inline constexpr std::size_t drawDays = 4;
inline constexpr std::size_t drawCount = 6;
inline constexpr std::size_t description = 8;
inline constexpr std::size_t gameName = 72;
inline constexpr std::size_t sets = 105;
inline constexpr std::size_t setRecordSize = 6;
inline constexpr std::size_t signature = 141;
inline constexpr std::size_t reserved = 153;
// Within a draw record.
inline constexpr std::size_t drawYear = 0;
inline constexpr std::size_t drawMonth = 2;
inline constexpr std::size_t drawDay = 3;
inline constexpr std::size_t drawNumbers = 4;
} // namespace offset

struct SetRecord
{
    std::uint8_t cageNumber = 1;
    std::uint8_t picks = 0;
    std::uint8_t lowNumber = 0;
    std::uint8_t highNumber = 0;
    std::uint8_t minPlay = 0;
    std::uint8_t maxPlay = 0;

    friend bool operator==(const SetRecord&, const SetRecord&) = default;
};

struct GameHeader
{
    std::uint16_t headerSize = kHeaderSize;
    std::uint16_t setCount = 0;
    std::uint16_t drawDays = 0; // weekday w has the bit 0x80 >> w (Sunday 0x80 ... Saturday 0x02)
    std::uint16_t drawCount = 0;
    std::array<char, kDescriptionSize> description{}; // NUL-terminated, zero-padded
    std::array<char, kGameNameSize> gameName{};       // NUL-terminated, zero-padded
    std::array<SetRecord, kMaxSets> sets{};
    std::array<char, kSignatureSize> signature{};
    std::array<std::uint8_t, 7> reserved{};

    friend bool operator==(const GameHeader&, const GameHeader&) = default;
};

struct DrawRecord
{
    std::uint16_t year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::array<std::uint8_t, kSlotCount> numbers{}; // set by set; unused slots are 0

    friend bool operator==(const DrawRecord&, const DrawRecord&) = default;
};

// Derived values: computed from the header wherever they are needed, never stored.
// Only the first setCount sets (clamped to 1 ... 6) are in use.
std::size_t setsInUse(const GameHeader& header);
// The number of cages: the highest cageNumber among the sets in use.
unsigned cageCount(const GameHeader& header);
// The number of used slots per draw: the sum of picks over the sets in use (may exceed 20 in a damaged file).
unsigned totalPicks(const GameHeader& header);
// First slot of set s: the sum of picks of sets 0 ... s - 1.
unsigned slotOffset(const GameHeader& header, std::size_t set);
// The slots of set s that exist in a draw record: [begin, end), clamped to the 20 slots so that a damaged
// header never leads a reader outside the record.
struct SlotRange
{
    unsigned begin = 0;
    unsigned end = 0;
    unsigned size() const { return end - begin; }
};
SlotRange setSlots(const GameHeader& header, std::size_t set);
// The used slots per draw, clamped to 20.
unsigned usedSlots(const GameHeader& header);
// The bit of weekday w (0 = Sunday) in drawDays.
constexpr std::uint16_t dayBit(unsigned weekday)
{
    return static_cast<std::uint16_t>(0x80u >> weekday);
}

// Text fields: read up to the first NUL (8-bit text: UTF-8 with a Latin-1 fallback is the windows' business).
std::string fieldText(const char* field, std::size_t width);
template <std::size_t N> std::string fieldText(const std::array<char, N>& field)
{
    return fieldText(field.data(), N);
}
// Stores text cut to width - 1 characters, NUL-terminated and zero-padded.
void setFieldText(char* field, std::size_t width, const std::string& text);
template <std::size_t N> void setFieldText(std::array<char, N>& field, const std::string& text)
{
    setFieldText(field.data(), N, text);
}

bool signatureMatches(const GameHeader& header);
void writeSignature(GameHeader& header);

} // namespace karvo::game
