/*
 * Turns a payer's tiers into one record of odds and expected returns, and writes that record as an
 * aligned text list or as JSON. prizeOdds does the gathering; prizeOddsText and prizeOddsJson read
 * only its result, so both show the same figures. The small text functions round and group
 * numbers, and the list is laid out with them, while the JSON takes the unrounded numbers. Without
 * prices the tiers and their chances remain, and prize, ticket price and expected return are left
 * out or null.
 */
#include "prize_report.h"

#include "base/json_text.h"
#include "prize_odds.h"

#include <cmath>
#include <cstdio>

namespace karvo::play {

std::string groupedWhole(std::uint64_t value)
{
    std::string digits = std::to_string(value);
    // Works from the right, so a comma never shifts a position still to come: 13983816 becomes
    // 13983,816 at 5, then 13,983,816 at 2, and stops there.
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

std::string moneyText(double amount)
{
    // Rounding to whole cents before the split lets a carry reach the whole part: 1.999 is 200
    // cents and shows as 2.00, not as 1 and 100 cents.
    const double cents = std::round(std::fabs(amount) * 100);
    const auto whole = static_cast<std::uint64_t>(cents / 100);
    const auto rest = static_cast<unsigned>(cents - static_cast<double>(whole) * 100);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%02u", rest);
    // The sign depends on the rounded cents, so -0.004 shows as 0.00 without a minus.
    return (amount < 0 && cents > 0 ? "\u2212" : "") + groupedWhole(whole) + fraction;
}

std::string oneInText(double chance)
{
    // Written as a negation so that a NaN ends here too, before the division.
    if (!(chance > 0))
        return "never";
    const double draws = 1.0 / chance;
    // From 9.995 up, two decimals would round to 10.00, so the whole form takes over there and
    // gives "1 in 10".
    if (draws >= 9.995)
        return "1 in " + groupedWhole(static_cast<std::uint64_t>(std::llround(draws)));
    char text[32];
    std::snprintf(text, sizeof text, "1 in %.2f", draws);
    return text;
}

std::string probabilityText(double chance)
{
    if (chance <= 0)
        return "0";
    char text[48];
    // Fixed notation down to one in a hundred million keeps the column readable; smaller chances use an
    // exponent.
    if (chance >= 1e-8) {
        // The first significant digit of a chance stands at decimal -floor(log10), and five more
        // follow it. For 7.15112e-8 the floor is -8, which gives 13 decimals: 0.0000000715112.
        const int decimals = 5 - static_cast<int>(std::floor(std::log10(chance)));
        std::snprintf(text, sizeof text, "%.*f", decimals, chance);
    } else {
        std::snprintf(text, sizeof text, "%.5e", chance);
    }
    return text;
}

PrizeOdds prizeOdds(const PrizePayer& payer)
{
    const PrizeTable& table = payer.table();
    const PrizeShape& shape = payer.shape();
    PrizeOdds odds;
    odds.priced = table.priced;
    odds.ticketPrice = table.ticketPrice;
    odds.standardPlayed = shape.standardPlayed();
    for (std::size_t i = 0; i < payer.tierCount(); ++i) {
        const PrizeTier& tier = table.tiers[i];
        // Tier i of the table and chance and value i of the payer belong together; the payer
        // stores them in the table's order. An extra of 0 here can also mean that the tier names
        // none; tier.match.extra keeps the difference.
        odds.tiers.push_back({tier, tierName(tier.match), tier.match.extra.value_or(0), payer.chance(i), payer.value(i)});
    }
    if (shape.kind == PrizeShapeKind::pickDigits) {
        // N! orders belong to a ticket whose digits all differ: 6 for pick-3.
        unsigned ways = 1;
        for (unsigned i = 2; i <= shape.digits(); ++i)
            ways *= i;
        odds.expectedValue = payer.expectedValueOfDigits(ways);
        return odds;
    }
    odds.expectedValue = payer.expectedValue(standardPlayedCounts(shape, odds.standardPlayed));
    if (shape.bySpots()) {
        const PrizeDrum& main = shape.drums.front();
        for (unsigned spots = main.minPlay; spots <= main.maxPlay; ++spots)
            odds.expectedBySpots.emplace_back(spots, payer.expectedValue(standardPlayedCounts(shape, spots)));
    }
    return odds;
}

std::string padded(std::string text, std::size_t width)
{
    // Widths count characters, not bytes (the minus sign is three bytes).
    std::size_t shown = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a minus sign adds
    // one. Text already at or over the width is returned as it is, with no blank added.
    for (unsigned char c : text)
        shown += (c & 0xC0) != 0x80;
    if (shown < width)
        text.append(width - shown, ' ');
    return text;
}

namespace {

std::string returnLine(double expected, double price)
{
    std::string line = moneyText(expected);
    // A price of 0 leaves the share out, which avoids dividing by it. An expected 0.85 at a price
    // of 1.50 gives 56.7 % and a loss of 0.65 a draw.
    if (price > 0) {
        char share[32];
        std::snprintf(share, sizeof share, "%.1f", 100.0 * expected / price);
        line += " (" + std::string(share) + " % of the price: on average a ticket loses " +
                moneyText(price - expected) + " a draw)";
    }
    return line;
}

} // namespace

std::string prizeOddsText(const PrizeOdds& odds, const std::string& gameName)
{
    std::string text = "Prize tiers of " + gameName + (odds.priced ? "" : " (no prize table: the match counts)") +
                       "\n";
    text += padded("Tier", 14) + padded("Odds", 20) + padded("Probability", 18) + (odds.priced ? "Prize" : "") + "\n";
    for (const TierOdds& tier : odds.tiers) {
        std::string line = padded(tier.name, 14) + padded(oneInText(tier.probability), 20) +
                           padded(probabilityText(tier.probability), 18);
        if (odds.priced) {
            line += moneyText(tier.value);
            if (tier.tier.pool)
                line += " (pool share of " + moneyText(tier.tier.amount) + ")";
            if (!tier.tier.note.empty())
                line += "  " + tier.tier.note;
        }
        // The last column is padded as well; without prizes this would leave blanks at the end of
        // the line.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        text += line + "\n";
    }
    if (!odds.priced)
        return text;
    text += "Ticket price: " + moneyText(odds.ticketPrice) + "\n";
    text += "Expected return of one ticket per draw: " + returnLine(odds.expectedValue, odds.ticketPrice) + "\n";
    for (const auto& [spots, expected] : odds.expectedBySpots)
        text += "  playing " + std::to_string(spots) + " numbers: " + returnLine(expected, odds.ticketPrice) + "\n";
    return text;
}

std::string prizeOddsJson(const PrizeOdds& odds)
{
    json::Array tiers;
    for (const TierOdds& tier : odds.tiers) {
        json::Object item;
        item.add("name", json::quoted(tier.name))
            .add("main", json::number(std::uint64_t{tier.tier.match.main}))
            .add("extra", json::number(std::uint64_t{tier.extra}))
            .add("probability", json::number(tier.probability))
            .add("one_in", json::number(tier.probability > 0 ? 1.0 / tier.probability : HUGE_VAL))
            .add("prize", odds.priced ? json::number(tier.value) : "null");
        if (tier.tier.match.spots)
            item.add("spots", json::number(std::uint64_t{*tier.tier.match.spots}));
        // A box without a stated number of ways gets no "ways" key, so 0 never appears as a count
        // of orders.
        if (tier.tier.match.kind == TierKind::box && tier.tier.match.ways != 0)
            item.add("ways", json::number(std::uint64_t{tier.tier.match.ways}));
        if (odds.priced) {
            item.add("pool", tier.tier.pool ? "true" : "false");
            if (tier.tier.pool)
                item.add("pool_amount", json::number(tier.tier.amount));
            if (!tier.tier.note.empty())
                item.add("note", json::quoted(tier.tier.note));
        }
        tiers.add(item.text());
    }
    json::Object root;
    root.add("tiers", tiers.text())
        .add("ticket_price", odds.priced ? json::number(odds.ticketPrice) : "null")
        .add("expected_value", odds.priced ? json::number(odds.expectedValue) : "null");
    if (!odds.expectedBySpots.empty() && odds.priced) {
        json::Array bySpots;
        for (const auto& [spots, expected] : odds.expectedBySpots)
            bySpots.add(json::Object()
                            .add("spots", json::number(std::uint64_t{spots}))
                            .add("expected_value", json::number(expected))
                            .text());
        root.add("expected_value_by_spots", bySpots.text());
    }
    return root.text() + "\n";
}

} // namespace karvo::play
