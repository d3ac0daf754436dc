/*
 * Checks the numbers a combination selection starts with and how a typed number is brought back
 * into the set. Both functions take only a header, so firstSet builds one with a single set and no
 * draws are needed. The defaults count up from the lowest number, and a number beyond either end
 * becomes that end and is flagged as corrected.
 */
#include "analysis/combination_selection.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::analysis;

namespace {

game::GameHeader firstSet(std::uint8_t low, std::uint8_t high)
{
    game::GameHeader header;
    header.setCount = 1;
    header.sets[0] = game::SetRecord{1, 1, low, high, 1, 1};
    return header;
}

} // namespace

TEST(CombinationSelection, DefaultsFollowTheFirstSet)
{
    struct Case
    {
        std::uint8_t low, high;
        std::array<unsigned, 3> numbers;
    };
    const Case cases[] = {
        {1, 49, {1, 2, 3}},
        {0, 9, {0, 1, 2}},
        {1, 2, {1, 2, 2}}, // low + 2 is above the highest number: the third is low + 1
        {5, 6, {5, 6, 6}},
    };
    for (const Case& c : cases) {
        const CombinationSelection selection = defaultSelection(firstSet(c.low, c.high));
        EXPECT_EQ(selection.numbers, c.numbers) << int(c.low) << "..." << int(c.high);
        EXPECT_EQ(selection.groupSize, 2u);
    }
}

TEST(CombinationSelection, NumbersOutsideTheFirstSetAreCorrected)
{
    const game::GameHeader header = firstSet(1, 49);
    struct Case
    {
        int typed;
        unsigned value;
        bool corrected;
    };
    // The limits themselves pass unflagged; 50 becomes 49 and -3 becomes 1, which is why typed is
    // signed.
    const Case cases[] = {{1, 1, false}, {49, 49, false}, {50, 49, true}, {99, 49, true},
                          {0, 1, true},  {-3, 1, true},   {25, 25, false}};
    for (const Case& c : cases) {
        const SelectedNumber number = selectedNumber(header, c.typed);
        EXPECT_EQ(number.value, c.value) << c.typed;
        EXPECT_EQ(number.corrected, c.corrected) << c.typed;
    }
}
