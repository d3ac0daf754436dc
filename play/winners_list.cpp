#include "winners_list.h"

#include "game/dates.h"
#include "prize_tickets.h"

#include <algorithm>

namespace karvo::play {

namespace {

// The ticket's numbers cage by cage, those the draw holds in the cage's sets marked.
std::string markedNumbers(const Ticket& ticket, const GameView& game, std::size_t drawIndex)
{
    const game::GameHeader& header = game.header;
    const unsigned cages = game::cageCount(header);
    const CageNumbers numbers = ticketCages(ticket, std::max(cages, 1u));
    const std::uint8_t* drawn = game.numbers(drawIndex);
    std::string text;
    for (std::size_t c = 0; c < numbers.size(); ++c) {
        if (c > 0)
            text += ", ";
        for (std::size_t i = 0; i < numbers[c].size(); ++i) {
            const std::uint8_t n = numbers[c][i];
            bool matched = false;
            for (std::size_t s = 0; s < game::setsInUse(header); ++s) {
                const std::size_t cage = cages <= 1 ? 0 : std::max<std::size_t>(header.sets[s].cageNumber, 1) - 1;
                if (cage != c)
                    continue;
                const game::SlotRange slots = game::setSlots(header, s);
                for (unsigned slot = slots.begin; slot < slots.end; ++slot)
                    matched = matched || drawn[slot] == n;
            }
            text += (i > 0 ? " " : "") + std::to_string(n) + (matched ? "*" : "");
        }
    }
    return text;
}

std::string column(std::string text, std::size_t width, bool right)
{
    if (text.size() < width)
        text.insert(right ? 0 : text.size(), width - text.size(), ' ');
    return text;
}

} // namespace

std::vector<WinnersListRow> winnersListRows(const TicketsView& tickets, const GameView& game,
                                            const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs,
                                            const PrizePayer& payer)
{
    std::vector<WinnersListRow> rows;
    for (const auto& [ticket, draw] : pairs) {
        if (ticket == 0 || ticket > tickets.count || draw == 0 || draw > game.drawCount)
            continue;
        const PrizeWin win = prizeOf(tickets, game, ticket, draw, payer);
        const std::uint8_t* record = game.draws + game::kDrawRecordSize * (draw - 1);
        const game::Date date{record[0] | (record[1] << 8), record[2], record[3]};
        rows.push_back({ticket, draw, game::formatDateText(date), markedNumbers(tickets.ticket(ticket - 1), game, draw - 1),
                        winTierName(win, payer), win.value, winPrizeText(win, payer)});
    }
    return rows;
}

std::string winnersListText(const std::string& heading, const std::vector<WinnersListRow>& rows,
                            const MoneyTotals& totals, bool priced)
{
    std::string text = heading + "\n\n";
    text += "Ticket#  Draw#  Date        Tier        Prize             Numbers (* matched)\n";
    for (const WinnersListRow& row : rows)
        text += column(std::to_string(row.ticket), 7, true) + "  " + column(std::to_string(row.draw), 5, true) + "  " +
                column(row.date, 10, false) + "  " + column(row.tier, 10, false) + "  " +
                column(row.prizeText, 16, false) + "  " + row.numbers + "\n";
    if (priced)
        text += "\n" + moneyTotalsText(totals) + "\n";
    return text;
}

} // namespace karvo::play
