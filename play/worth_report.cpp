#include "worth_report.h"

#include "base/json_text.h"
#include "prize_report.h"

#include <cstdio>

namespace karvo::play {

namespace {

std::string chanceWithMargin(double chance, double margin)
{
    std::string text = probabilityText(chance);
    if (margin > 0)
        text += " \u00b1 " + probabilityText(margin);
    return text;
}

std::string percentOf(double part, double whole)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", whole > 0 ? 100.0 * part / whole : 0.0);
    return text;
}

std::string trimmedLine(std::string line)
{
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line + "\n";
}

} // namespace

std::string bestMatchName(const BestMatch& match, const PrizeShape& shape)
{
    if (shape.kind == PrizeShapeKind::pickDigits)
        return std::to_string(match.main) + " in place";
    if (!shape.hasExtra())
        return std::to_string(match.main);
    return std::to_string(match.main) + "+" + std::to_string(match.extra);
}

std::string wheelFactText(const std::optional<WheelFact>& wheel)
{
    if (!wheel)
        return {};
    return "Wheel guarantee: " + std::to_string(wheel->hits) + " if " + std::to_string(wheel->drawn) + " over its " +
           std::to_string(wheel->numbers) + " numbers: whenever " + std::to_string(wheel->drawn) +
           " of the drawn numbers are among them, a ticket holds " + std::to_string(wheel->hits) +
           ". It fires in " + oneInText(wheel->fireChance) + " draws (" + probabilityText(wheel->fireChance) +
           ").\n"
           "A wheel changes how the wins are spread over the draws, not the expected return: that is the sum "
           "of each ticket's own, however the tickets are chosen.\n";
}

std::string worthText(const TicketWorth& worth, const PrizePayer& payer, const std::string& ticketName,
                      const std::string& gameName)
{
    const PrizeTable& table = payer.table();
    std::string text = "Worth of " + groupedWhole(worth.tickets) + " tickets of " + ticketName + " (" + gameName +
                       ") in one draw\n";
    text += worth.exact ? "Exact: the set checked against every one of the " + groupedWhole(worth.draws) +
                              " possible draws.\n"
                        : "Estimated from " + groupedWhole(worth.draws) +
                              " draws sampled with a fixed seed; \u00b1 is the 95 % margin.\n";
    if (!table.priced)
        text += "No prize table: the tiers are the game's match counts, without amounts.\n";
    text += "\nChance of at least one prize: " + chanceWithMargin(worth.anyPrize, worth.anyPrizeMargin) + " (" +
            oneInText(worth.anyPrize) + ")\n\n";
    text += trimmedLine(padded("Tier", 12) + padded("Chance in the set", 30) + padded("Wins a draw", 16) +
                        (table.priced ? "Prize" : ""));
    for (std::size_t i = 0; i < worth.tiers.size(); ++i) {
        const TierWorth& tier = worth.tiers[i];
        std::string line = padded(tierName(table.tiers[i].match), 12) +
                           padded(chanceWithMargin(tier.chance, tier.margin), 30) +
                           padded(probabilityText(tier.expectedWins), 16);
        if (table.priced)
            line += moneyText(payer.value(i)) + (table.tiers[i].pool ? " (pool share)" : "");
        text += trimmedLine(line);
    }
    text += "\nBest match of any ticket in a draw:\n";
    for (const BestMatch& best : worth.bestMatch)
        text += trimmedLine("  " + padded(bestMatchName(best, payer.shape()), 10) + probabilityText(best.probability));
    if (table.priced) {
        const double perTicket = worth.tickets ? worth.expectedReturn / static_cast<double>(worth.tickets) : 0.0;
        text += "\nCost per draw: " + moneyText(worth.cost) + " (" + groupedWhole(worth.tickets) + " tickets at " +
                moneyText(table.ticketPrice) + ")\n";
        text += "Expected return per draw: " + moneyText(worth.expectedReturn) + " (" + moneyText(perTicket) +
                " a ticket; " + percentOf(worth.expectedReturn, worth.cost) + " of the cost)\n";
        text += "On average the set loses " + moneyText(worth.cost - worth.expectedReturn) +
                " a draw: the expected return is exact, whatever the chances above.\n";
    }
    const std::string wheel = wheelFactText(worth.wheel);
    if (!wheel.empty())
        text += "\n" + wheel;
    return text;
}

std::string worthJson(const TicketWorth& worth, const PrizePayer& payer)
{
    const PrizeTable& table = payer.table();
    json::Array best;
    for (const BestMatch& match : worth.bestMatch)
        best.add(json::Object()
                     .add("main", json::number(std::uint64_t{match.main}))
                     .add("extra", json::number(std::uint64_t{match.extra}))
                     .add("probability", json::number(match.probability))
                     .text());
    json::Array tiers;
    for (std::size_t i = 0; i < worth.tiers.size(); ++i)
        tiers.add(json::Object()
                      .add("name", json::quoted(tierName(table.tiers[i].match)))
                      .add("probability", json::number(worth.tiers[i].chance))
                      .add("margin", json::number(worth.tiers[i].margin))
                      .add("expected_wins", json::number(worth.tiers[i].expectedWins))
                      .add("prize", table.priced ? json::number(payer.value(i)) : "null")
                      .text());
    json::Object root;
    root.add("tickets", json::number(std::uint64_t{worth.tickets}))
        .add("exact", worth.exact ? "true" : "false")
        .add("draws", json::number(worth.draws))
        .add("best_match", best.text())
        .add("p_any_prize", json::number(worth.anyPrize))
        .add("p_any_prize_margin", json::number(worth.anyPrizeMargin))
        .add("tiers", tiers.text())
        .add("expected_return", table.priced ? json::number(worth.expectedReturn) : "null")
        .add("expected_return_per_ticket",
             table.priced && worth.tickets ? json::number(worth.expectedReturn / static_cast<double>(worth.tickets))
                                           : "null")
        .add("cost", table.priced ? json::number(worth.cost) : "null");
    if (worth.wheel)
        root.add("wheel", json::Object()
                              .add("numbers", json::number(std::uint64_t{worth.wheel->numbers}))
                              .add("t", json::number(std::uint64_t{worth.wheel->hits}))
                              .add("m", json::number(std::uint64_t{worth.wheel->drawn}))
                              .add("fire_probability", json::number(worth.wheel->fireChance))
                              .text());
    else
        root.add("wheel", "null");
    return root.text() + "\n";
}

} // namespace karvo::play
