#include "bucket.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace karvo::play {
namespace {

const Failure kFullBucket{"Full Bucket", "The bucket for the selected cage is full."};

BucketCage* poolOf(BucketState& bucket, unsigned cage)
{
    return cage >= 1 && cage <= kPoolCount ? &bucket.pools[cage - 1] : nullptr;
}

// The set whose range a Bucket cage takes: set k for cage k (not the first set drawn from cage k, as tickets
// use; see setOfCage in ticket_make.h).
const game::SetRecord& rangeOfCage(const game::GameHeader& game, unsigned cage)
{
    return game.sets[cage - 1];
}

} // namespace

std::array<std::uint8_t, kPoolsBytes> encodePools(const BucketPools& pools)
{
    std::array<std::uint8_t, kPoolsBytes> bytes{};
    for (std::size_t k = 0; k < kPoolCount; ++k) {
        bytes[k * kPoolBytes] = pools[k].count;
        std::copy(pools[k].numbers.begin(), pools[k].numbers.end(), bytes.begin() + k * kPoolBytes + 1);
    }
    return bytes;
}

BucketPools decodePools(std::span<const std::uint8_t, kPoolsBytes> bytes)
{
    BucketPools pools;
    for (std::size_t k = 0; k < kPoolCount; ++k) {
        pools[k].count = bytes[k * kPoolBytes];
        std::copy_n(bytes.begin() + k * kPoolBytes + 1, kPoolPlaces, pools[k].numbers.begin());
    }
    return pools;
}

std::uint32_t millisecondCounter()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void resetBucket(BucketState& bucket, const game::GameHeader& game)
{
    bucket.cageCount = game::cageCount(game);
    bucket.selectedCage = 1;
    bucket.currentNumber = game.sets[0].lowNumber;
    bucket.randomCount = 10;
    for (unsigned k = 1; k <= std::min<unsigned>(bucket.cageCount, kPoolCount); ++k)
        bucket.pools[k - 1] = BucketCage{};
}

void restorePools(BucketState& bucket, const game::GameHeader& game, std::span<const std::uint8_t> bytes)
{
    if (bytes.size() != kPoolsBytes)
        return;
    const BucketPools kept = decodePools(std::span<const std::uint8_t, kPoolsBytes>(bytes.data(), kPoolsBytes));
    for (unsigned k = 1; k <= std::min<unsigned>(bucket.cageCount, kPoolCount); ++k) {
        const BucketCage& from = kept[k - 1];
        BucketCage pool;
        const game::SetRecord& set = rangeOfCage(game, k);
        const unsigned room = cageRangeSize(game, k);
        for (unsigned i = 0; i < std::min<unsigned>(from.count, kPoolPlaces) && pool.count < room; ++i) {
            const std::uint8_t number = from.numbers[i];
            const auto end = pool.numbers.begin() + pool.count;
            if (number < set.lowNumber || number > set.highNumber || std::find(pool.numbers.begin(), end, number) != end)
                continue;
            pool.numbers[pool.count++] = number;
        }
        bucket.pools[k - 1] = pool;
    }
}

bool poolsEmpty(const BucketState& bucket)
{
    return std::all_of(bucket.pools.begin(), bucket.pools.end(), [](const BucketCage& pool) { return pool.count == 0; });
}

unsigned cageRangeSize(const game::GameHeader& game, unsigned cage)
{
    if (cage < 1 || cage > kPoolCount)
        return 0;
    const game::SetRecord& set = rangeOfCage(game, cage);
    if (set.highNumber < set.lowNumber)
        return 0;
    return std::min<unsigned>(set.highNumber - set.lowNumber + 1u, kPoolPlaces);
}

AppendResult appendNumber(BucketState& bucket, const game::GameHeader& game, unsigned cage, unsigned number)
{
    BucketCage* pool = poolOf(bucket, cage);
    if (!pool)
        return AppendResult::present;
    const auto end = pool->numbers.begin() + pool->count;
    if (std::find(pool->numbers.begin(), end, number) != end)
        return AppendResult::present;
    if (pool->count >= cageRangeSize(game, cage) || number > 0xFF)
        return AppendResult::full;
    pool->numbers[pool->count++] = static_cast<std::uint8_t>(number);
    return AppendResult::appended;
}

RemoveResult removeNumber(BucketState& bucket, unsigned cage, unsigned number)
{
    BucketCage* pool = poolOf(bucket, cage);
    if (!pool || pool->count == 0)
        return RemoveResult::empty;
    const auto end = pool->numbers.begin() + pool->count;
    const auto found = std::find(pool->numbers.begin(), end, number);
    if (found == end)
        return RemoveResult::absent;
    std::copy(found + 1, end, found);
    pool->numbers[--pool->count] = 0;
    return RemoveResult::removed;
}

void fillCage(BucketState& bucket, const game::GameHeader& game, unsigned cage)
{
    BucketCage* pool = poolOf(bucket, cage);
    if (!pool)
        return;
    *pool = BucketCage{};
    const unsigned size = cageRangeSize(game, cage);
    for (unsigned i = 0; i < size; ++i)
        pool->numbers[i] = static_cast<std::uint8_t>(rangeOfCage(game, cage).lowNumber + i);
    pool->count = static_cast<std::uint8_t>(size);
}

void emptyCage(BucketState& bucket, unsigned cage)
{
    if (BucketCage* pool = poolOf(bucket, cage))
        *pool = BucketCage{};
}

RandomAddOutcome randomAdd(BucketState& bucket, const game::GameHeader& game, unsigned cage,
                           std::uint32_t seed)
{
    RandomAddOutcome outcome;
    BucketCage* pool = poolOf(bucket, cage);
    if (!pool)
        return outcome;
    const unsigned wanted = bucket.randomCount;
    if (bucket.restrictRandom && pool->count >= wanted) {
        outcome.message =
            Failure{"Random Request Satisfied", "The Bucket already contains at least the total requested."};
        return outcome;
    }
    // The loop ends when the pool is full: once every number of the range is in it, no draw could add one.
    const unsigned rangeSize = cageRangeSize(game, cage);
    ClassicRandom random(seed);
    unsigned successes = 0;
    while (successes < wanted) {
        if (pool->count >= rangeSize) {
            outcome.message = kFullBucket;
            break;
        }
        const unsigned n = rangeOfCage(game, cage).lowNumber + random.next() % rangeSize;
        const AppendResult result = appendNumber(bucket, game, cage, n);
        if (result == AppendResult::appended)
            ++outcome.added;
        if (bucket.restrictRandom && pool->count >= wanted)
            break;
        if (result != AppendResult::present)
            ++successes;
    }
    return outcome;
}

std::optional<Failure> appendMessage(AppendResult result)
{
    if (result == AppendResult::present)
        return Failure{"Duplicate Number", "The bucket for the selected cage already contains this number."};
    if (result == AppendResult::full)
        return kFullBucket;
    return std::nullopt;
}

std::optional<Failure> removeMessage(RemoveResult result)
{
    if (result == RemoveResult::absent)
        return Failure{"Number Not Found", "The number to be removed was not found in the selected cage"};
    if (result == RemoveResult::empty)
        return Failure{"Empty Bucket", "The bucket for the selected cage is empty."};
    return std::nullopt;
}

std::string poolText(const BucketCage& pool)
{
    std::string text;
    char number[8];
    for (unsigned i = 0; i < pool.count && i < kPoolPlaces; ++i) {
        std::snprintf(number, sizeof number, "%2u ", static_cast<unsigned>(pool.numbers[i]));
        text += number;
    }
    return text;
}

std::string poolTotalText(const BucketCage& pool)
{
    char text[32];
    std::snprintf(text, sizeof text, "Total [%u]", static_cast<unsigned>(pool.count));
    return text;
}

} // namespace karvo::play
