/*
 * Exercises the number pools kept per cage for a game, and the checks made before tickets are
 * added from them. Game headers supply the number of cages and the range of each one, and
 * resetBucket prepares a BucketState from such a header before numbers are appended, filled in,
 * drawn, removed or restored. Cages are passed to the functions counting from 1, while the pools
 * array counts from 0. The last two tests turn to whether the pools can supply tickets and whether
 * a ticket block stays within its text limit and has room to grow.
 */
#include "play/add_tickets.h"
#include "play/bucket.h"
#include "play_games.h"

#include <gtest/gtest.h>
#include <set>

using namespace karvo;
using namespace karvo::play;
using namespace karvo::test;

namespace {

// The cage number counts from 1, so 0 would index outside the array. Only the first count places
// hold pool members; the places after them are left out, and the order in the pool is kept.
std::vector<unsigned> poolOf(const BucketState& bucket, unsigned cage)
{
    const BucketCage& pool = bucket.pools[cage - 1];
    return {pool.numbers.begin(), pool.numbers.begin() + pool.count};
}

BucketState bucketFor(const GameHeader& game)
{
    BucketState bucket;
    resetBucket(bucket, game);
    return bucket;
}

} // namespace

TEST(ClassicRandom, IsTheClassicGenerator)
{
    // Seed 1 gives 1 * 1103515245 + 12345 = 1103527590, and dividing by 65536 leaves 16838. Random
    // adds depend on the seed alone, so a change to the generator changes the numbers drawn for a
    // given seed.
    ClassicRandom random(1);
    EXPECT_EQ(random.next(), 16838u);
    EXPECT_EQ(random.next(), 5758u);
    EXPECT_EQ(random.next(), 10113u);
    EXPECT_EQ(random.next(), 17515u);
}

TEST(Bucket, ResetEmptiesTheGamesPools)
{
    const GameHeader game = fivePlusOne().header();
    BucketState bucket;
    // Written directly, so that the reset has something to clear in a cage the game does have.
    bucket.pools[0].count = 3;
    bucket.pools[0].numbers[0] = 5;
    bucket.pools[4].count = 1; // not one of the game's cages: kept
    resetBucket(bucket, game);
    EXPECT_EQ(bucket.cageCount, 2u);
    EXPECT_EQ(bucket.selectedCage, 1u);
    EXPECT_EQ(bucket.currentNumber, 1u);
    EXPECT_EQ(bucket.randomCount, 10u);
    EXPECT_EQ(bucket.pools[0], BucketCage{});
    EXPECT_EQ(bucket.pools[4].count, 1);
}

TEST(Bucket, FillThenDuplicateAndFull)
{
    const GameHeader game = lotto().header();
    BucketState bucket = bucketFor(game);
    fillCage(bucket, game, 1);
    const auto pool = poolOf(bucket, 1);
    ASSERT_EQ(pool.size(), 49u);
    EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end()));
    EXPECT_EQ(pool.front(), 1u);
    // In a full pool a number already there is reported as a duplicate, so the search for it takes
    // precedence over the full check. 50 is not in the pool and gets the full result instead. Full
    // here means the 49 numbers of the range, not the pool's 100 places.
    EXPECT_EQ(appendNumber(bucket, game, 1, 17), AppendResult::present);
    EXPECT_EQ(appendMessage(AppendResult::present)->title, "Duplicate Number");
    EXPECT_EQ(appendNumber(bucket, game, 1, 50), AppendResult::full);
    EXPECT_EQ(*appendMessage(AppendResult::full),
              (Failure{"Full Bucket", "The bucket for the selected cage is full."}));
    EXPECT_EQ(poolTotalText(bucket.pools[0]), "Total [49]");
}

TEST(Bucket, AppendAndRemoveKeepInsertionOrder)
{
    const GameHeader game = lotto().header();
    BucketState bucket = bucketFor(game);
    EXPECT_EQ(removeNumber(bucket, 1, 5), RemoveResult::empty);
    for (unsigned n : {30u, 5u, 17u})
        EXPECT_EQ(appendNumber(bucket, game, 1, n), AppendResult::appended);
    // Each number is right-aligned to two characters and followed by a space, so 5 brings its own
    // leading blank and the text ends in one.
    EXPECT_EQ(poolText(bucket.pools[0]), "30  5 17 ");
    EXPECT_EQ(removeNumber(bucket, 1, 8), RemoveResult::absent);
    EXPECT_EQ(removeMessage(RemoveResult::absent)->title, "Number Not Found");
    EXPECT_EQ(removeNumber(bucket, 1, 30), RemoveResult::removed);
    EXPECT_EQ(poolOf(bucket, 1), (std::vector<unsigned>{5, 17}));
    // Removing 30 moves 5 and 17 down one place each, and the place freed at the end goes back to
    // zero.
    EXPECT_EQ(bucket.pools[0].numbers[2], 0);
    emptyCage(bucket, 1);
    EXPECT_EQ(bucket.pools[0], BucketCage{});
}

TEST(Bucket, RandomAddWithAndWithoutRestrict)
{
    const GameHeader game = lotto().header();
    for (bool restrict : {true, false}) {
        BucketState bucket = bucketFor(game);
        bucket.restrictRandom = restrict;
        for (unsigned n : {1u, 2u, 3u, 4u})
            appendNumber(bucket, game, 1, n);
        const RandomAddOutcome outcome = randomAdd(bucket, game, 1, 12345);
        // The reset leaves a random count of 10. Restricted, that is the size to reach: 4 numbers
        // are there, so 6 are added. Unrestricted, it is the amount to add: 4 + 10 = 14.
        EXPECT_EQ(outcome.added, restrict ? 6u : 10u);
        EXPECT_FALSE(outcome.message);
        const auto pool = poolOf(bucket, 1);
        EXPECT_EQ(pool.size(), restrict ? 10u : 14u);
        // A set drops repeats, so equal sizes show that no draw repeated another or one of the
        // four numbers appended first.
        EXPECT_EQ(std::set<unsigned>(pool.begin(), pool.end()).size(), pool.size());
        EXPECT_TRUE(std::all_of(pool.begin(), pool.end(), [](unsigned n) { return n >= 1 && n <= 49; }));
        // With Restrict a pool already big enough is left alone.
        if (restrict) {
            EXPECT_EQ(randomAdd(bucket, game, 1, 1).message->title, "Random Request Satisfied");
        }
    }
}

TEST(Bucket, RandomAddStopsWhenThePoolIsFull)
{
    // The third and fourth values are the low and high number of the cage: 0 to 9, ten numbers,
    // with 0 a valid member.
    const GameHeader game = makeGame("DIGIT.KRV", {SetRecord{1, 1, 0, 9, 1, 1}}, 0).header();
    BucketState bucket = bucketFor(game);
    bucket.restrictRandom = false;
    bucket.randomCount = 5;
    for (unsigned n = 0; n < 8; ++n)
        appendNumber(bucket, game, 1, n);
    const RandomAddOutcome outcome = randomAdd(bucket, game, 1, 99);
    // Eight of the ten numbers are taken, so a request for 5 adds the remaining 2 and then reports
    // the full pool. A message therefore does not mean that nothing was added.
    EXPECT_EQ(outcome.added, 2u);
    EXPECT_EQ(outcome.message->title, "Full Bucket");
    // A full pool reports at once, and a range with its high number below its low one has nothing to add.
    EXPECT_EQ(randomAdd(bucket, game, 1, 7).message->title, "Full Bucket");
    const GameHeader broken = makeGame("BAD.KRV", {SetRecord{1, 1, 9, 3, 1, 1}}, 0).header();
    BucketState empty = bucketFor(broken);
    empty.restrictRandom = false;
    EXPECT_EQ(randomAdd(empty, broken, 1, 7).added, 0u);
    fillCage(empty, broken, 1);
    EXPECT_EQ(empty.pools[0].count, 0);
    // A damaged range wider than a pool fills the pool's 100 places and no more.
    const GameHeader wide = makeGame("WIDE.KRV", {SetRecord{1, 1, 0, 200, 1, 1}}, 0).header();
    BucketState full = bucketFor(wide);
    fillCage(full, wide, 1);
    EXPECT_EQ(full.pools[0].count, 100);
    EXPECT_EQ(appendNumber(full, wide, 1, 150), AppendResult::full);
}

TEST(Bucket, SameSeedSameNumbers)
{
    const GameHeader game = lotto().header();
    BucketState a = bucketFor(game);
    BucketState b = bucketFor(game);
    randomAdd(a, game, 1, 4242);
    randomAdd(b, game, 1, 4242);
    // Compares the order of the numbers as well as which ones were drawn.
    EXPECT_EQ(a.pools, b.pools);
}

TEST(Bucket, PoolsAsBytes)
{
    const GameHeader game = fivePlusOne().header();
    BucketState bucket = bucketFor(game);
    appendNumber(bucket, game, 1, 44);
    appendNumber(bucket, game, 2, 9);
    const auto bytes = encodePools(bucket.pools);
    // Six cages of 101 bytes each, one for the count and 100 for the numbers. The second cage
    // therefore has its count at 101 and its first number at 102.
    EXPECT_EQ(bytes.size(), 606u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 44);
    EXPECT_EQ(bytes[101], 1);
    EXPECT_EQ(bytes[102], 9);
    EXPECT_EQ(decodePools(bytes), bucket.pools);
}

// The pools a game kept come back when it opens again, with what no longer fits its cages left out.
TEST(Bucket, KeptPoolsComeBackWithinTheGamesRanges)
{
    const GameHeader game = fivePlusOne().header(); // cage 1: 1 ... 69, cage 2: 1 ... 26
    BucketState kept = bucketFor(game);
    for (unsigned n : {44u, 3u, 69u})
        appendNumber(kept, game, 1, n);
    appendNumber(kept, game, 2, 9);
    kept.pools[2].count = 2; // a cage the game does not have
    kept.pools[2].numbers[0] = 5;
    auto bytes = encodePools(kept.pools);

    BucketState opened = bucketFor(game);
    restorePools(opened, game, bytes);
    EXPECT_EQ(opened.pools[0], kept.pools[0]);
    EXPECT_EQ(opened.pools[1], kept.pools[1]);
    EXPECT_EQ(opened.pools[2].count, 0); // left as resetBucket had it
    EXPECT_EQ(opened.selectedCage, 1u);

    // A damaged or foreign value: numbers out of range, twice, or a count beyond the places.
    bytes[101] = 5;
    // The count of 5 set above makes places 102 to 106 be read: 9, 27, 9, 0, 26. Dropping what is
    // out of range or repeated leaves 9 and 26, moved together in their original order.
    bytes[102] = 9;
    bytes[103] = 27; // above cage 2's range
    bytes[104] = 9;  // twice
    bytes[105] = 0;  // below it
    bytes[106] = 26;
    // More than the 100 places a cage has, so reading must stop at the cage's end and not run on
    // into the bytes of the next one.
    bytes[0] = 255;
    BucketState damaged = bucketFor(game);
    restorePools(damaged, game, bytes);
    EXPECT_EQ(damaged.pools[1].count, 2);
    EXPECT_EQ(damaged.pools[1].numbers[0], 9);
    EXPECT_EQ(damaged.pools[1].numbers[1], 26);
    EXPECT_EQ(damaged.pools[0].count, 3); // the zeros after the three numbers are out of range
    EXPECT_FALSE(poolsEmpty(damaged));

    BucketState untouched = bucketFor(game);
    // One byte short of 606. A value of the wrong size is not restored in part: even the cages it
    // holds completely stay empty.
    restorePools(untouched, game, std::span<const std::uint8_t>(bytes.data(), 605));
    EXPECT_TRUE(poolsEmpty(untouched));
}

TEST(AddTickets, BucketCheck)
{
    const GameHeader game = fivePlusOne().header();
    BucketState bucket = bucketFor(game);
    fillCage(bucket, game, 1);
    const Status status = checkBucket(bucket, game, 6);
    ASSERT_FALSE(status.ok()); // the second pool is empty
    EXPECT_EQ(status.failure(), (Failure{"Insufficient Numbers In Bucket",
                                         "Make sure ALL cages contain enough numbers to create tickets."}));
    appendNumber(bucket, game, 2, 3);
    // One number is enough for the second cage although 6 is passed, so that figure is not
    // demanded of each pool.
    EXPECT_TRUE(checkBucket(bucket, game, 6).ok());

    const GameHeader one = lotto().header();
    BucketState small = bucketFor(one);
    for (unsigned n = 1; n <= 5; ++n)
        appendNumber(small, one, 1, n);
    // Five numbers are one too few for 6, and the sixth makes the check pass, so exactly enough is
    // accepted.
    EXPECT_FALSE(checkBucket(small, one, 6).ok());
    appendNumber(small, one, 1, 6);
    EXPECT_TRUE(checkBucket(small, one, 6).ok());
}

TEST(AddTickets, TextSizeLimitAndRoom)
{
    const GameBlock game = lotto();
    TicketBlock tickets = ticketsFor(game);
    EXPECT_EQ(
        checkTextSize(tickets, game.header(), 1500, 6).failure(),
        (Failure{"Too many tickets for this game file.", "Reduce the number of tickets and try again."}));
    EXPECT_TRUE(checkTextSize(tickets, game.header(), 1400, 6).ok());
    for (int i = 0; i < 40; ++i)
        tickets.append(ticketOf({{1, 2, 3, 4, 5, 6 + i}}));
    // The 40 tickets present count along with the new one: 41 tickets hold 246 numbers, and 7 for
    // each number plus 2 for each ticket makes 44 per ticket of six. The limit thus lies between
    // the two totals below.
    EXPECT_TRUE(checkTextSize(tickets, game.header(), 1, 6).ok());     // 7 * 246 + 2 * 41
    EXPECT_TRUE(checkTextSize(tickets, game.header(), 1407, 6).ok());  // 44 * 1447 = 63668
    EXPECT_FALSE(checkTextSize(tickets, game.header(), 1408, 6).ok()); // 44 * 1448 = 63712

    // An alteration keeps the count: beyond the limit a ticket may still change, but not grow.
    TicketBlock full = ticketsFor(game, 1510);
    // The remainder keeps the sixth number between 6 and 45, inside the range and different from
    // the first five.
    for (int i = 0; i < 1500; ++i)
        full.append(ticketOf({{1, 2, 3, 4, 5, 6 + i % 40}}));
    EXPECT_FALSE(checkTextSize(full, game.header(), 1, 6).ok());
    // 1500 tickets at 44 come to 66000, already over the limit, yet six numbers in place of six
    // add nothing. Seven would add 7 and are refused.
    EXPECT_TRUE(checkAlteredSize(full, game.header(), 700, 6).ok());
    EXPECT_FALSE(checkAlteredSize(full, game.header(), 700, 7).ok());
    // Growing from six numbers to ten is fine here, since 39 * 44 + 72 = 1788 is far below the
    // limit.
    EXPECT_TRUE(checkAlteredSize(tickets, game.header(), 3, 10).ok());

    ASSERT_TRUE(makeRoom(tickets, 1000).ok());
    // A fixed 576 plus 18 for each ticket: the 40 present, the 1000 asked for and 5 spare, 19386
    // in all. The later request for 10 needs only 50 places, so the block is neither enlarged nor
    // shrunk.
    EXPECT_EQ(tickets.capacity(), 576u + 18u * (40 + 1000 + 5));
    ASSERT_TRUE(makeRoom(tickets, 10).ok());
    EXPECT_EQ(tickets.capacity(), 576u + 18u * (40 + 1000 + 5)); // already room
}
