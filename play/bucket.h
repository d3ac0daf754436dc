#pragma once

#include "base/failure.h"
#include "game/game_header.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace karvo::play {

// One cage's pool of candidate numbers: a count and 100 places, in insertion order. 101 bytes.
inline constexpr std::size_t kPoolPlaces = 100;
inline constexpr std::size_t kPoolCount = 6;
inline constexpr std::size_t kPoolBytes = 1 + kPoolPlaces;
inline constexpr std::size_t kPoolsBytes = kPoolCount * kPoolBytes; // 606, the copy handed to ticket making

struct BucketCage
{
    std::uint8_t count = 0;
    std::array<std::uint8_t, kPoolPlaces> numbers{};

    friend bool operator==(const BucketCage&, const BucketCage&) = default;
};
using BucketPools = std::array<BucketCage, kPoolCount>;

std::array<std::uint8_t, kPoolsBytes> encodePools(const BucketPools& pools);
BucketPools decodePools(std::span<const std::uint8_t, kPoolsBytes> bytes);

// The classic linear congruential generator: values 0 ... 32767.
class ClassicRandom
{
  public:
    explicit ClassicRandom(std::uint32_t seed) : m_state(seed) {}
    unsigned next()
    {
        m_state = m_state * 1103515245u + 12345u;
        return (m_state >> 16) & 0x7FFFu;
    }

  private:
    std::uint32_t m_state;
};

// The system's millisecond counter, the seed of Random Add.
std::uint32_t millisecondCounter();

enum class AppendResult
{
    present = 0,
    appended = 1,
    full = 2
};
enum class RemoveResult
{
    absent = 0,
    removed = 1,
    empty = 3
};

// The Bucket's model: the pools of the game's cages and the values its window edits. Cage k (1-based) takes
// its range from the game's set k.
struct BucketState
{
    BucketPools pools{};
    unsigned cageCount = 0;
    unsigned selectedCage = 0;
    unsigned currentNumber = 0;
    unsigned randomCount = 0;
    bool restrictRandom = true;
};

// A game was opened, imported or created: cage 1 selected, Random 10, the game's pools emptied.
void resetBucket(BucketState& bucket, const game::GameHeader& game);

// The pools kept for a game (encodePools' bytes), put back after resetBucket when that game opens again: a
// pool of a cage the game has comes back with its numbers in their order, leaving out any outside the
// cage's range, any repeated and any beyond the range's size; bytes of another length put nothing back.
void restorePools(BucketState& bucket, const game::GameHeader& game, std::span<const std::uint8_t> bytes);
// Whether no pool holds a number (nothing worth keeping).
bool poolsEmpty(const BucketState& bucket);

// How many numbers cage k's range holds (0 when its high number is below its low one), never more than a
// pool's places.
unsigned cageRangeSize(const game::GameHeader& game, unsigned cage);

// Cage k is 1 ... 6; another cage changes nothing (present / absent).
AppendResult appendNumber(BucketState& bucket, const game::GameHeader& game, unsigned cage, unsigned number);
RemoveResult removeNumber(BucketState& bucket, unsigned cage, unsigned number);
void fillCage(BucketState& bucket, const game::GameHeader& game, unsigned cage);
void emptyCage(BucketState& bucket, unsigned cage);

struct RandomAddOutcome
{
    unsigned added = 0;
    std::optional<Failure> message; // "Random Request Satisfied" or "Full Bucket"
};
// Adds randomCount new numbers of the cage's range (with restrictRandom: tops the pool up to randomCount).
RandomAddOutcome randomAdd(BucketState& bucket, const game::GameHeader& game, unsigned cage,
                           std::uint32_t seed);

// The messages of Append and Remove; nothing when the number went in or out.
std::optional<Failure> appendMessage(AppendResult result);
std::optional<Failure> removeMessage(RemoveResult result);
// The pool view's text ("%2u " per number) and the total field ("Total [%u]").
std::string poolText(const BucketCage& pool);
std::string poolTotalText(const BucketCage& pool);

} // namespace karvo::play
