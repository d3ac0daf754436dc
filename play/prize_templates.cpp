#include "prize_templates.h"

#include "prize_odds.h"

#include <cmath>

namespace karvo::play {

const std::vector<PrizeTemplate>& prizeTemplates()
{
    static const std::vector<PrizeTemplate> templates{
        {"6 of 49 with bonus",
         "# 6 of 49 and a bonus ball from the same drum\n"
         "price = 2.00\nsold = 5000000\n"
         "6 = pool 8000000 jackpot, shared by its winners\n"
         "5+1 = 100000\n5+0 = 2000\n4 = 50\n3 = 10\n"},
        {"5 + 1 from two drums",
         "# 5 of 69 from one drum and 1 of 26 from another\n"
         "price = 2.00\nsold = 10000000\n"
         "5+1 = pool 100000000 jackpot, shared by its winners\n"
         "5+0 = 1000000\n4+1 = 50000\n4+0 = 100\n3+1 = 100\n3+0 = 7\n2+1 = 7\n1+1 = 4\n0+1 = 4\n"},
        {"Pick-3",
         "# three digits: in order (straight) or in any order (box)\n"
         "price = 1.00\n"
         "straight = 500\nbox 6-way = 40\nbox 3-way = 80\n"},
        {"Pick-4",
         "# four digits: in order (straight) or in any order (box)\n"
         "price = 1.00\n"
         "straight = 5000\nbox 24-way = 200\nbox 12-way = 400\nbox 6-way = 800\nbox 4-way = 1200\n"},
        {"Keno 20 of 80, 1 to 10 spots",
         "# 20 of 80 drawn; a ticket plays 1 to 10 numbers (spots)\n"
         "price = 1.00\n"
         "1 of 1 = 2\n"
         "2 of 2 = 10\n"
         "3 of 3 = 25\n2 of 3 = 2\n"
         "4 of 4 = 50\n3 of 4 = 5\n2 of 4 = 1\n"
         "5 of 5 = 300\n4 of 5 = 15\n3 of 5 = 2\n"
         "6 of 6 = 1000\n5 of 6 = 50\n4 of 6 = 5\n3 of 6 = 1\n"
         "7 of 7 = 5000\n6 of 7 = 100\n5 of 7 = 20\n4 of 7 = 2\n3 of 7 = 1\n"
         "8 of 8 = 10000\n7 of 8 = 1000\n6 of 8 = 50\n5 of 8 = 10\n4 of 8 = 2\n"
         "9 of 9 = 30000\n8 of 9 = 3000\n7 of 9 = 150\n6 of 9 = 25\n5 of 9 = 5\n4 of 9 = 1\n"
         "10 of 10 = 100000\n9 of 10 = 5000\n8 of 10 = 500\n7 of 10 = 50\n6 of 10 = 10\n5 of 10 = 2\n"
         "0 of 10 = 2\n"},
    };
    return templates;
}

namespace {

double roundedAmount(double amount)
{
    if (amount < 1)
        return 1;
    const double scale = std::pow(10.0, std::floor(std::log10(amount)) - 1);
    return std::round(amount / scale) * scale;
}

// Which named template a game's shape is: -1 when none.
int templateIndexFor(const PrizeShape& shape)
{
    if (shape.kind == PrizeShapeKind::pickDigits)
        return shape.digits() == 3 ? 2 : shape.digits() == 4 ? 3 : -1;
    const PrizeDrum& main = shape.drums.front();
    if (shape.bySpots())
        return main.size() == 80 && main.mainPicks == 20 ? 4 : -1;
    if (shape.drums.size() == 1 && main.mainPicks == 6 && main.extraPicks == 1)
        return 0;
    if (shape.drums.size() == 2 && main.mainPicks == 5 && shape.drums[1].extraPicks == 1)
        return 1;
    return -1;
}

} // namespace

PrizeTable matchCountTemplate(const PrizeShape& shape, double ticketPrice)
{
    PrizeTable table = shapeTiers(shape);
    table.priced = true;
    table.ticketPrice = ticketPrice;
    if (table.tiers.empty())
        return table;
    const double share = ticketPrice / 12;
    for (PrizeTier& tier : table.tiers)
        tier.amount = roundedAmount(share / tierChance(tier.match, shape));
    // The top tier a pool of what it would pay, shared by as many tickets as would make one winner a draw.
    PrizeTier& top = table.tiers.front();
    top.pool = true;
    top.note = "jackpot, shared by its winners";
    table.ticketsSold = std::round(1.0 / tierChance(top.match, shape));
    return table;
}

PrizeTable templateFor(const PrizeShape& shape)
{
    if (const int index = templateIndexFor(shape); index >= 0)
        if (auto table = readPrizeTableText(prizeTemplates()[static_cast<std::size_t>(index)].text); table)
            return possibleTiers(std::move(table).value(), shape);
    return matchCountTemplate(shape);
}

} // namespace karvo::play
