#include "ticket_check.h"

#include <algorithm>
#include <array>
#include <bit>

namespace karvo::play {
namespace {

// A number keyed by its group. Draw groups stay below 21 (positions of 20 slots, six sets), so ticket
// numbers in higher groups can never match and are left out.
constexpr unsigned kGroups = 24;
constexpr unsigned kValues = 256;

struct Token
{
    std::uint8_t group;
    std::uint8_t value;
    unsigned index() const { return group * kValues + value; }
};

struct Tokens
{
    std::array<Token, 24> items;
    std::size_t size = 0;
    void add(unsigned group, std::uint8_t value)
    {
        if (group < kGroups && size < items.size())
            items[size++] = Token{static_cast<std::uint8_t>(group), value};
    }
};

// Which slots of a draw take part, and in which group.
struct DrawSlot
{
    std::uint8_t slot;
    std::uint8_t group;
};

std::vector<DrawSlot> drawSlots(const game::GameHeader& header, unsigned mode)
{
    std::vector<DrawSlot> slots;
    auto addSet = [&](std::size_t set, unsigned group) {
        if (set >= game::setsInUse(header))
            return;
        const game::SlotRange range = game::setSlots(header, set);
        for (unsigned s = range.begin; s < range.end; ++s)
            slots.push_back({static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(group)});
    };
    auto addPosition = [&](unsigned position) {
        if (position >= 1 && position <= game::usedSlots(header))
            slots.push_back({static_cast<std::uint8_t>(position - 1), static_cast<std::uint8_t>(position)});
    };
    const unsigned cages = game::cageCount(header);
    switch (mode) {
    case kMainNumbers:
        addSet(0, 0);
        break;
    case kWithAlternate:
    case kAnyOrder:
        for (unsigned s = 0; s < game::usedSlots(header); ++s)
            slots.push_back({static_cast<std::uint8_t>(s), 0});
        break;
    case kExactOrder:
        if (cages > 1)
            for (std::size_t set = 0; set < cages; ++set)
                addSet(set, static_cast<unsigned>(set));
        else
            addSet(0, 0);
        break;
    case kFrontPairExact:
        addPosition(1);
        addPosition(2);
        break;
    case kBackPairExact:
        if (cages >= 2)
            addPosition(cages - 1);
        addPosition(std::max(cages, 1u));
        break;
    default:
        break;
    }
    return slots;
}

Tokens ticketTokens(const Ticket& ticket, unsigned cages, unsigned mode)
{
    Tokens tokens;
    const std::size_t used = usedEntries(ticket, cages);
    unsigned cage = 0;
    unsigned position = 0;
    for (std::size_t i = 0; i < used; ++i) {
        const std::uint8_t entry = ticket.entries[i];
        if (entry == kCageSeparator) {
            cage = std::min(cage + 1, std::max(cages, 1u) - 1);
            continue;
        }
        ++position;
        switch (mode) {
        case kMainNumbers:
        case kWithAlternate:
        case kAnyOrder:
            tokens.add(0, entry);
            break;
        case kExactOrder:
            tokens.add(cage, entry);
            break;
        case kFrontPairExact:
            if (position <= 2)
                tokens.add(position, entry);
            break;
        case kBackPairExact:
            if (position == cages || (cages >= 2 && position == cages - 1) || (cages < 2 && position == 1))
                tokens.add(position, entry);
            break;
        default:
            break;
        }
    }
    return tokens;
}

// The n-th occurrence of each token (1-based), counted within one ticket or one draw.
template <class Visit> void forEachOccurrence(const Tokens& tokens, Visit visit)
{
    for (std::size_t i = 0; i < tokens.size; ++i) {
        unsigned occurrence = 1;
        for (std::size_t j = 0; j < i; ++j)
            if (tokens.items[j].group == tokens.items[i].group &&
                tokens.items[j].value == tokens.items[i].value)
                ++occurrence;
        visit(tokens.items[i], occurrence);
    }
}

// G tickets at once against every draw: each draw's mask is read once for the group, and one branch per
// draw sees whether any of the G pairs wins. Ticket g writes its records into its own region of the output,
// out + g * draws, and counts[g] of them; the caller closes the gaps afterwards.
template <std::size_t W, std::size_t G>
void scanGroup(const std::uint64_t* ticketMasks, const std::uint64_t* drawMasks, std::size_t draws,
               std::uint32_t firstTicket, std::uint32_t firstDraw, unsigned minHits, WinnerRecord* out,
               std::size_t* counts)
{
    std::array<std::uint64_t, W * G> mask;
    std::copy_n(ticketMasks, W * G, mask.begin());
    std::array<std::size_t, G> written{};
    for (std::size_t d = 0; d < draws; ++d) {
        std::array<unsigned, G> hits{};
        bool anyWin = false;
        for (std::size_t g = 0; g < G; ++g) {
            for (std::size_t w = 0; w < W; ++w)
                hits[g] += static_cast<unsigned>(std::popcount(mask[g * W + w] & drawMasks[d * W + w]));
            anyWin |= hits[g] >= minHits;
        }
        if (anyWin) [[unlikely]] {
            for (std::size_t g = 0; g < G; ++g)
                if (hits[g] >= minHits)
                    out[g * draws + written[g]++] = {firstTicket + static_cast<std::uint32_t>(g),
                                                     firstDraw + static_cast<std::uint32_t>(d), hits[g]};
        }
    }
    std::copy(written.begin(), written.end(), counts);
}

std::size_t scanDrawsWide(const std::uint64_t* ticketMask, const std::uint64_t* drawMasks, std::size_t words,
                          std::size_t draws, std::uint32_t ticketNumber, std::uint32_t firstDraw,
                          unsigned minHits, WinnerRecord* out, std::size_t room)
{
    std::size_t written = 0;
    for (std::size_t d = 0; d < draws && written < room; ++d) {
        unsigned hits = 0;
        for (std::size_t w = 0; w < words; ++w)
            hits += static_cast<unsigned>(std::popcount(ticketMask[w] & drawMasks[d * words + w]));
        if (hits >= minHits)
            out[written++] = {ticketNumber, firstDraw + static_cast<std::uint32_t>(d), hits};
    }
    return written;
}

} // namespace

TicketChecker::TicketChecker(const TicketsView& tickets, const GameView& game, const CheckRequest& request)
    : m_ticketCount(tickets.count), m_draws(comparedDraws(request, game.drawCount)),
      m_minHits(request.minHits), m_comparable(isCompareMode(request.compareMode))
{
    if (!m_comparable)
        m_draws = {};
    const unsigned mode = request.compareMode;
    const unsigned cages = game::cageCount(game.header);

    // Bits: every token gets as many as the most occurrences any one ticket has of it.
    std::vector<std::uint8_t> mostOccurrences(kGroups * kValues, 0);
    std::vector<Tokens> ticketTokenLists(m_ticketCount);
    for (std::size_t t = 0; t < m_ticketCount; ++t) {
        ticketTokenLists[t] = ticketTokens(tickets.ticket(t), cages, mode);
        forEachOccurrence(ticketTokenLists[t], [&](Token token, unsigned occurrence) {
            auto& most = mostOccurrences[token.index()];
            most = std::max<std::uint8_t>(most, static_cast<std::uint8_t>(occurrence));
        });
    }
    std::vector<std::uint32_t> firstBit(kGroups * kValues, 0);
    unsigned bits = 0;
    for (std::size_t i = 0; i < firstBit.size(); ++i) {
        firstBit[i] = bits;
        bits += mostOccurrences[i];
    }
    m_words = std::max<std::size_t>(1, (bits + 63) / 64);

    m_ticketMasks.assign(m_ticketCount * m_words, 0);
    for (std::size_t t = 0; t < m_ticketCount; ++t) {
        std::uint64_t* mask = &m_ticketMasks[t * m_words];
        forEachOccurrence(ticketTokenLists[t], [&](Token token, unsigned occurrence) {
            const unsigned bit = firstBit[token.index()] + occurrence - 1;
            mask[bit / 64] |= std::uint64_t{1} << (bit % 64);
        });
    }

    const std::vector<DrawSlot> slots = drawSlots(game.header, mode);
    m_drawMasks.assign(m_draws.size() * m_words, 0);
    std::vector<std::uint8_t> seen(kGroups * kValues, 0);
    for (std::size_t d = 0; d < m_draws.size(); ++d) {
        const std::uint8_t* numbers = game.numbers(m_draws.first + d);
        std::uint64_t* mask = &m_drawMasks[d * m_words];
        for (const DrawSlot& s : slots) {
            const unsigned index = s.group * kValues + numbers[s.slot];
            const unsigned occurrence = ++seen[index];
            if (occurrence <= mostOccurrences[index]) {
                const unsigned bit = firstBit[index] + occurrence - 1;
                mask[bit / 64] |= std::uint64_t{1} << (bit % 64);
            }
        }
        for (const DrawSlot& s : slots)
            seen[s.group * kValues + numbers[s.slot]] = 0;
    }
}

std::size_t TicketChecker::checkGroup(std::size_t first, std::size_t count, WinnerRecord* out) const
{
    const std::uint64_t* masks = &m_ticketMasks[first * m_words];
    const auto firstTicket = static_cast<std::uint32_t>(first + 1);
    const auto firstDraw = static_cast<std::uint32_t>(m_draws.first + 1);
    const std::size_t draws = m_draws.size();
    std::array<std::size_t, kGroupSize> counts{};
    if (count == kGroupSize && m_words == 1)
        scanGroup<1, kGroupSize>(masks, m_drawMasks.data(), draws, firstTicket, firstDraw, m_minHits, out,
                                 counts.data());
    else if (count == kGroupSize && m_words == 2)
        scanGroup<2, kGroupSize>(masks, m_drawMasks.data(), draws, firstTicket, firstDraw, m_minHits, out,
                                 counts.data());
    else if (m_words == 1)
        scanGroup<1, 1>(masks, m_drawMasks.data(), draws, firstTicket, firstDraw, m_minHits, out,
                        counts.data());
    else if (m_words == 2)
        scanGroup<2, 1>(masks, m_drawMasks.data(), draws, firstTicket, firstDraw, m_minHits, out,
                        counts.data());
    else // wider masks: one ticket at a time
        return scanDrawsWide(masks, m_drawMasks.data(), m_words, draws, firstTicket, firstDraw, m_minHits,
                             out, draws);
    // Close the gaps between the tickets' regions.
    std::size_t written = counts[0];
    for (std::size_t g = 1; g < count; ++g) {
        std::copy_n(out + g * draws, counts[g], out + written);
        written += counts[g];
    }
    return written;
}

std::size_t TicketChecker::check(std::size_t first, std::size_t last, std::span<WinnerRecord> out) const
{
    std::size_t written = 0;
    last = std::min(last, m_ticketCount);
    const std::size_t draws = m_draws.size();
    std::size_t t = first;
    while (t < last && written < out.size()) {
        const std::size_t room = out.size() - written;
        const std::size_t group = std::min(last - t, kGroupSize);
        if (room >= group * draws) {
            // Every pair of the group fits: the fast path, a whole group or one ticket at a time.
            const std::size_t count = group == kGroupSize && m_words <= 2 ? kGroupSize : 1;
            written += checkGroup(t, count, out.data() + written);
            t += count;
        } else {
            written += scanDrawsWide(&m_ticketMasks[t * m_words], m_drawMasks.data(), m_words, draws,
                                     static_cast<std::uint32_t>(t + 1),
                                     static_cast<std::uint32_t>(m_draws.first + 1), m_minHits,
                                     out.data() + written, room);
            ++t;
        }
    }
    return written;
}

std::vector<WinnerRecord> checkTickets(const TicketsView& tickets, const GameView& game,
                                       const CheckRequest& request)
{
    const TicketChecker checker(tickets, game, request);
    std::vector<WinnerRecord> wins;
    const std::size_t draws = checker.drawsCompared();
    if (draws == 0)
        return wins;
    // One group's buffer, reused: only the records written are appended.
    std::vector<WinnerRecord> group(draws * TicketChecker::kGroupSize);
    for (std::size_t t = 0; t < checker.ticketCount(); t += TicketChecker::kGroupSize) {
        const std::size_t written = checker.check(t, t + TicketChecker::kGroupSize, group);
        wins.insert(wins.end(), group.begin(), group.begin() + static_cast<std::ptrdiff_t>(written));
    }
    return wins;
}

} // namespace karvo::play
