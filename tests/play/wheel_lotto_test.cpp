// Lotto designs over a whole game: the split into groups, and designs proven again here by brute force.

#include "play/wheel_bounds.h"
#include "play/wheel_lotto.h"

#include <bit>
#include <gtest/gtest.h>

using namespace karvo::play;

namespace {

// Every m of the v numbers, by plain enumeration: does some ticket hold t of them?
bool everyDrawMatches(const std::vector<NumberMask>& tickets, unsigned v, unsigned t, unsigned m)
{
    for (NumberMask draw = 0; draw < (NumberMask{1} << v); ++draw) {
        if (std::popcount(draw) != static_cast<int>(m))
            continue;
        bool matched = false;
        for (const NumberMask ticket : tickets)
            matched = matched || std::popcount(ticket & draw) >= static_cast<int>(t);
        if (!matched)
            return false;
    }
    return true;
}

} // namespace

TEST(LottoGroups, AsFewGroupsAsPutTOfAnyMTogether)
{
    struct Case
    {
        unsigned v, t, m, k;
        std::vector<unsigned> groups;
    };
    const std::vector<Case> cases = {
        {49, 2, 6, 6, {10, 10, 10, 10, 9}}, // 6 numbers in 5 groups: two share one
        {49, 3, 6, 6, {25, 24}},
        {15, 2, 6, 6, {8, 7}}, // five groups would be smaller than a ticket
        {12, 2, 4, 3, {4, 4, 4}},
        {10, 1, 6, 6, {10}},
        {10, 4, 4, 6, {10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lottoGroups(c.v, c.t, c.m, c.k), c.groups) << c.v << " " << c.t << " if " << c.m;
}

TEST(LottoDesign, SmallDesignsHoldOverEveryDrawAndMeetTheirGroupsBounds)
{
    struct Case
    {
        unsigned v, t, m, k;
        std::size_t size; // the groups' coverings at their Schoenheim bounds
    };
    const std::vector<Case> cases = {
        {15, 2, 6, 6, 3 + 3},     // C(8,6,2) + C(7,6,2)
        {12, 2, 4, 3, 3 + 3 + 3}, // three C(4,3,2)
        {14, 3, 5, 5, 5 + 5},     // C(7,5,3) twice
    };
    WheelSearchOptions options;
    options.movesPerThread = 20000;
    for (const Case& c : cases) {
        const auto design = lottoDesign({c.v, c.t, c.m}, c.k, options);
        ASSERT_TRUE(design) << design.failure().text;
        EXPECT_TRUE(design.value().proof.holds());
        EXPECT_EQ(design.value().tickets.size(), c.size) << c.v << " " << c.t << " if " << c.m;
        EXPECT_GE(design.value().tickets.size(), countingBound(c.v, c.k, c.t, c.m));
        for (const NumberMask ticket : design.value().tickets)
            EXPECT_EQ(std::popcount(ticket), static_cast<int>(c.k));
        EXPECT_TRUE(everyDrawMatches(design.value().tickets, c.v, c.t, c.m));
    }
}

TEST(LottoDesign, ATicketSmallerThanTIsRefused)
{
    EXPECT_FALSE(lottoDesign({15, 4, 6}, 3, {}));
    EXPECT_FALSE(lottoDesign({15, 2, 6}, 16, {}));
}
