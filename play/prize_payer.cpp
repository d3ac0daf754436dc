/*
 * Picks the one tier of a prize table that pays an outcome and works out what a ticket returns on
 * average. Construction values the tiers first and then tabulates the outcomes of a matches game,
 * so tierFor is a plain lookup; digit outcomes are searched when asked for. Both ways choose
 * through best, and the expected values weight the chosen tier's value by the chance of its
 * outcome. gamePrizes builds the payer from a game header and the table beside the game.
 */
#include "prize_payer.h"

#include "prize_odds.h"

namespace karvo::play {

PrizePayer::PrizePayer(PrizeTable table, PrizeShape shape) : m_table(std::move(table)), m_shape(std::move(shape))
{
    // m_values has to be complete before the lookup below is filled, because best compares tiers
    // by it.
    for (const PrizeTier& tier : m_table.tiers) {
        m_chances.push_back(tierChance(tier.match, m_shape));
        m_values.push_back(m_table.priced ? tierValue(tier, m_chances.back(), m_table.ticketsSold) : 0.0);
    }
    constexpr unsigned n = kMaxCount + 1;
    m_lookup.assign(n * n * n, kNone);
    if (m_shape.kind != PrizeShapeKind::matches)
        return;
    // A tier that names no extra or no spots holds for any count there. Playing 6 and matching 5+1
    // is stored at (6 * 21 + 5) * 21 + 1 = 2752.
    for (unsigned played = 0; played < n; ++played)
        for (unsigned main = 0; main < n; ++main)
            for (unsigned extra = 0; extra < n; ++extra)
                m_lookup[(played * n + main) * n + extra] = static_cast<std::int16_t>(best([&](const TierMatch& m) {
                    return m.kind == TierKind::matches && m.main == main && (!m.extra || *m.extra == extra) &&
                           (!m.spots || *m.spots == played);
                }));
}

int PrizePayer::best(auto&& reaches) const
{
    int chosen = kNone;
    // The strict comparison keeps the first of equal tiers. In an unpriced table all values are 0,
    // so the order of the list alone decides.
    for (std::size_t i = 0; i < m_table.tiers.size(); ++i)
        if (reaches(m_table.tiers[i].match) && (chosen == kNone || m_values[i] > m_values[chosen]))
            chosen = static_cast<int>(i);
    return chosen;
}

int PrizePayer::tierForDigits(bool inOrder, bool anyOrder, unsigned ways) const
{
    if (m_shape.kind != PrizeShapeKind::pickDigits || !anyOrder)
        return kNone;
    return best([&](const TierMatch& m) {
        return (m.kind == TierKind::straight && inOrder) ||
               (m.kind == TierKind::box && (m.ways == 0 || m.ways == ways));
    });
}

double PrizePayer::expectedValue(const std::vector<unsigned>& played) const
{
    if (m_shape.kind != PrizeShapeKind::matches || played.empty())
        return 0.0;
    const MatchChances chances = matchChances(m_shape, played);
    double sum = 0;
    for (unsigned main = 0; main < chances.size(); ++main)
        for (unsigned extra = 0; extra < chances[main].size(); ++extra)
            if (const int tier = tierFor(played.front(), main, extra); tier != kNone)
                sum += chances[main][extra] * m_values[tier];
    return sum;
}

double PrizePayer::expectedValueOfDigits(unsigned ways) const
{
    if (m_shape.kind != PrizeShapeKind::pickDigits)
        return 0.0;
    const double inOrder = straightChance(m_shape);
    const double anyOrder = boxChance(m_shape, ways);
    double sum = 0;
    // In order and in another order are counted as separate outcomes, so a draw pays once. Pick-3
    // on ten digits with 6 ways: 0.001 in order, 0.006 - 0.001 = 0.005 otherwise.
    if (const int tier = tierForDigits(true, true, ways); tier != kNone)
        sum += inOrder * m_values[tier];
    if (const int tier = tierForDigits(false, true, ways); tier != kNone)
        sum += (anyOrder - inOrder) * m_values[tier];
    return sum;
}

Result<GamePrizes> gamePrizes(const std::string& gamePath, const game::GameHeader& header)
{
    auto shape = prizeShapeOf(header);
    if (!shape)
        return shape.failure();
    auto table = gamePath.empty() ? Result<std::optional<PrizeTable>>(std::optional<PrizeTable>())
                                  : loadPrizeTable(gamePath, shape.value());
    std::optional<Failure> refused;
    PrizeTable used = shapeTiers(shape.value());
    if (!table)
        refused = table.failure();
    else if (table.value())
        used = std::move(*table.value());
    return GamePrizes{PrizePayer(std::move(used), std::move(shape).value()), std::move(refused)};
}

} // namespace karvo::play
