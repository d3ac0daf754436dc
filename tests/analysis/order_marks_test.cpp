/*
 * Runs 2000 random cases from a fixed seed through markPositions and compactOrder and through
 * their plain versions. The marks are checked first, since both compactions then work from them.
 */
#include "analysis/order_marks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

using namespace karvo::analysis;

// The block versions of the order helpers against their plain versions, on random orders and sets.
TEST(OrderMarks, BlockVersionsAgreeWithThePlainOnes)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 2000; ++round) {
        const unsigned count = 1 + rng() % 100;
        Order order;
        order.fill(kNoNumber);
        // A shuffled 0 ... count - 1, so each number stands once; the rest stays kNoNumber.
        std::iota(order.begin(), order.begin() + count, std::uint8_t{0});
        std::shuffle(order.begin(), order.begin() + count, rng);
        Bits128 numbers;
        for (unsigned i = 0, picks = rng() % 25; i < picks; ++i)
            numbers.set(rng() % count);
        const Bits128 marks = markPositions(order, count, numbers);
        ASSERT_EQ(marks, markPositionsPlain(order, count, numbers)) << count;
        Order fast{}, plain{};
        const unsigned kept = compactOrder(order, count, marks, fast);
        ASSERT_EQ(kept, compactOrderPlain(order, count, marks, plain));
        // Only the kept entries are compared, not what lies beyond them.
        ASSERT_TRUE(std::equal(fast.begin(), fast.begin() + kept, plain.begin()));
    }
}
