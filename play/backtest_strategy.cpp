/*
 * Reads a strategy from its text form, checks it against the game and builds the object that picks
 * tickets draw by draw. parseStrategy() settles only the syntax; makeStrategy() checks the
 * numbers, and the strategy classes rely on those checks when they index rankings and pools. In a
 * walk, pick() gets a growing History and refills the portfolio. The strategies that rank numbers
 * share RankTracker, which adds just the new draws at each call, and both it and the random
 * strategy take a history that has not grown as expected for a new walk.
 */
#include "backtest_strategy.h"

#include "bucket.h"
#include "ticket_make.h"
#include "wheel_tickets.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <numeric>
#include <random>

namespace karvo::play {

std::vector<std::uint8_t> setNumbers(const NumberSet& set)
{
    std::vector<std::uint8_t> out;
    // Goes through the low word and then the high one, which gives ascending order. Each step
    // takes the lowest set bit and clears it with rest & (rest - 1); bit 6 of the high word is 64
    // + 6 = 70.
    for (unsigned w = 0; w < 2; ++w)
        for (std::uint64_t rest = w == 0 ? set.low : set.high; rest != 0; rest &= rest - 1)
            out.push_back(static_cast<std::uint8_t>(w * 64 + static_cast<unsigned>(std::countr_zero(rest))));
    return out;
}

PlayedNumbers playedNumbers(const game::GameHeader& header)
{
    const game::SetRecord& set = header.sets[0];
    // The limit of 99 keeps each number inside the 100-entry tables of RankTracker. The upper end
    // is not allowed below the lower, so count() is at least 1. A range of 1 to 49 with 6 slots
    // gives {1, 49, 6}.
    const unsigned low = std::min<unsigned>(set.lowNumber, 99);
    const unsigned high = std::clamp<unsigned>(set.highNumber, low, 99);
    return {low, high, std::min<unsigned>(game::setSlots(header, 0).size(), high - low + 1)};
}

NumberSet PastDraw::set() const
{
    return numberSet(numbers());
}

PastDraw pastDraw(const game::GameBlock& game, const PlayedNumbers& played, std::size_t index)
{
    const game::SlotRange slots = game::setSlots(game.header(), 0);
    const auto numbers = game.numbers(index);
    PastDraw draw;
    // Values outside the played range are skipped and the rest close up, still in slot order.
    // RankTracker uses that order to tell which number of a draw came last.
    for (unsigned s = slots.begin; s < slots.end; ++s)
        if (numbers[s] >= played.low && numbers[s] <= played.high)
            draw.held[draw.count++] = numbers[s];
    return draw;
}

namespace {

Failure strategyFailure(const std::string& text)
{
    return {"Backtest", text};
}

// Counts over the last W draws and the last appearance of every number, brought up to a history one
// draw at a time (a history shorter than the one counted starts the count again: a new walk).
class RankTracker
{
  public:
    RankTracker(PlayedNumbers played, std::size_t window) : m_played(played), m_window(window) { reset(); }

    void update(const History& past)
    {
        // A shorter history belongs to a new walk, and counts from the old one would leak draws
        // the strategy has not been shown.
        if (past.size() < m_seen)
            reset();
        for (; m_seen < past.size(); ++m_seen) {
            const PastDraw& draw = past.draw(m_seen);
            for (std::size_t s = 0; s < draw.count; ++s) {
                ++m_count[draw.held[s]];
                // Places each appearance on one time line: later draws rank higher, and within a
                // draw later slots do. The + 1 keeps 0 free for a number that has not been drawn,
                // as the very first slot of the first draw gives 1.
                m_last[draw.held[s]] = m_seen * game::kSlotCount + s + 1;
            }
            // m_seen is still the index of the draw just added. With a window of 50, adding draw
            // 50 removes draw 0 and leaves draws 1 to 50 counted. Only counts are taken back;
            // m_last keeps appearances older than the window.
            if (m_window != 0 && m_seen >= m_window) {
                const PastDraw& leaving = past.draw(m_seen - m_window);
                for (std::uint8_t n : leaving.numbers())
                    --m_count[n];
            }
        }
    }

    std::vector<std::uint8_t> hottest() const
    {
        std::vector<std::uint8_t> order = numbers();
        // The higher count goes first, and equal counts go to the number seen more recently.
        // Numbers with no count in the window compare as equal, even if drawn long ago, and the
        // stable sort leaves them in ascending order.
        std::stable_sort(order.begin(), order.end(), [&](std::uint8_t a, std::uint8_t b) {
            if (m_count[a] != m_count[b])
                return m_count[a] > m_count[b];
            return m_count[a] != 0 && m_last[a] > m_last[b];
        });
        return order;
    }

    std::vector<std::uint8_t> longestSkip() const
    {
        std::vector<std::uint8_t> order = numbers();
        // The oldest last appearance goes first. Numbers not drawn so far hold 0 and so lead the
        // list, in ascending order.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::uint8_t a, std::uint8_t b) { return m_last[a] < m_last[b]; });
        return order;
    }

  private:
    void reset()
    {
        m_seen = 0;
        m_count.fill(0);
        m_last.fill(0);
    }
    // Ascending order here is part of the result: the stable sorts above keep it wherever two
    // numbers tie.
    std::vector<std::uint8_t> numbers() const
    {
        std::vector<std::uint8_t> all(m_played.count());
        std::iota(all.begin(), all.end(), static_cast<std::uint8_t>(m_played.low));
        return all;
    }

    PlayedNumbers m_played;
    std::size_t m_window; // 0: every past draw
    std::size_t m_seen = 0;
    // Indexed by the number itself, 0 to 99.
    std::array<std::uint32_t, 100> m_count{};
    std::array<std::size_t, 100> m_last{}; // 0: never drawn
};

// Tickets of k from a ranking: ticket i holds the numbers at places i * k ... i * k + k - 1.
class RankedStrategy : public Strategy
{
  public:
    // The ranking by absence reads only last appearances, so it needs no window, and 0 skips the
    // work of removing old draws.
    RankedStrategy(StrategyKind kind, const StrategySpec& spec, PlayedNumbers played)
        : m_kind(kind), m_spec(spec), m_tracker(played, kind == StrategyKind::due ? 0 : spec.window)
    {
    }
    std::string name() const override
    {
        char text[160];
        // The opening bracket is printed with the pattern and the closing one comes in the
        // appended text, giving "Hottest 6 of the last 50 (3 tickets)". A single ticket gets
        // neither.
        const char* tickets = m_spec.tickets > 1 ? " (" : "";
        std::string more = m_spec.tickets > 1 ? std::to_string(m_spec.tickets) + " tickets)" : "";
        switch (m_kind) {
        case StrategyKind::hot:
            std::snprintf(text, sizeof text, "Hottest %u of the last %u%s", m_spec.numbers, m_spec.window,
                          tickets);
            break;
        case StrategyKind::cold:
            std::snprintf(text, sizeof text, "Coldest %u of the last %u%s", m_spec.numbers, m_spec.window,
                          tickets);
            break;
        default:
            std::snprintf(text, sizeof text, "The %u longest absent%s", m_spec.numbers, tickets);
            break;
        }
        return text + more;
    }
    std::size_t tickets() const override { return m_spec.tickets; }
    void pick(const History& past, Portfolio& out) override
    {
        m_tracker.update(past);
        std::vector<std::uint8_t> order = m_kind == StrategyKind::due ? m_tracker.longestSkip()
                                                                       : m_tracker.hottest();
        // Coldest is the hottest order turned round, ties included: of two equal counts the one
        // seen longer ago comes first, and among numbers with no count the highest does.
        if (m_kind == StrategyKind::cold)
            std::reverse(order.begin(), order.end());
        out.clear();
        // Two tickets of 6 take places 0 to 5 and 6 to 11, so no number is on two tickets.
        // makeStrategy() has made sure that tickets times numbers does not pass the range; without
        // that check subspan() would run past the end.
        for (unsigned t = 0; t < m_spec.tickets; ++t)
            out.push_back(numberSet(std::span(order).subspan(t * m_spec.numbers, m_spec.numbers)));
    }

  private:
    StrategyKind m_kind;
    StrategySpec m_spec;
    RankTracker m_tracker;
};

// Random tickets from the pool, made by the Ticket Builder's own Random; its generator starts again with
// every walk, so a run can be repeated.
class BucketStrategy : public Strategy
{
  public:
    // The block is sized for the tickets of one draw plus five spare records, the same reserve
    // makeRoom() keeps. pick() empties and refills it, so it does not need to grow.
    BucketStrategy(const StrategySpec& spec, const game::GameHeader& game, std::vector<std::uint8_t> pool)
        : m_spec(spec), m_game(game),
          m_block(TicketBlock::forGame(game, "", ticketImageSize(kTicketHeaderSize, spec.tickets + 5))),
          m_random(spec.seed)
    {
        // The whole pool goes into the first entry of the pools; the others stay empty. A pool
        // holds at most 100 different numbers, so its size fits the byte.
        m_pools[0].count = static_cast<std::uint8_t>(pool.size());
        std::copy(pool.begin(), pool.end(), m_pools[0].numbers.begin());
        m_poolSize = pool.size();
    }
    std::string name() const override
    {
        return "Bucket at random, " + std::to_string(m_spec.tickets) + " ticket" +
               (m_spec.tickets == 1 ? "" : "s") + " of " + std::to_string(m_spec.numbers) + " from " +
               std::to_string(m_poolSize);
    }
    std::size_t tickets() const override { return m_spec.tickets; }
    void pick(const History& past, Portfolio& out) override
    {
        // Within a walk the history grows from one pick to the next, so a size that has not grown
        // means a new walk. A first pick with no history also lands here, which only repeats the
        // seed set by the constructor.
        if (past.size() <= m_lastSize)
            m_random.seed(m_spec.seed);
        m_lastSize = past.size();
        // The random tickets are appended, so those of the previous draw have to go first. The new
        // ones are then read back from the block as number sets.
        m_block.clearTickets();
        const RandomRequest request{m_spec.tickets, m_spec.numbers, 1, m_spec.numbers};
        appendRandomTickets(m_block.bytes(), m_game, m_pools, request, m_random);
        out.clear();
        for (std::size_t i = 0; i < m_block.ticketCount(); ++i)
            out.push_back(numberSet(ticketNumbers(m_block.ticket(i), 1)));
    }

  private:
    StrategySpec m_spec;
    game::GameHeader m_game;
    TicketBlock m_block;
    BucketPools m_pools{};
    std::size_t m_poolSize = 0;
    std::mt19937_64 m_random;
    std::size_t m_lastSize = 0;
};

// Plays the same tickets at each draw and takes no notice of the history.
class FileStrategy : public Strategy
{
  public:
    FileStrategy(std::string name, Portfolio tickets) : m_name(std::move(name)), m_tickets(std::move(tickets)) {}
    std::string name() const override { return m_name; }
    std::size_t tickets() const override { return m_tickets.size(); }
    void pick(const History&, Portfolio& out) override { out = m_tickets; }

  private:
    std::string m_name;
    Portfolio m_tickets;
};

// The wheel is built once over places 0 ... v - 1; every draw puts the v hottest numbers in those places.
class WheelStrategy : public Strategy
{
  public:
    WheelStrategy(const StrategySpec& spec, PlayedNumbers played, std::vector<NumberMask> wheel)
        : m_spec(spec), m_tracker(played, spec.window), m_wheel(std::move(wheel))
    {
    }
    std::string name() const override
    {
        char text[160];
        std::snprintf(text, sizeof text, "Wheel of the hottest %u of the last %u (%zu tickets of %u, %u if %u)",
                      m_spec.wheeled, m_spec.window, m_wheel.size(), m_spec.numbers, m_spec.hits, m_spec.hits);
        return text;
    }
    std::size_t tickets() const override { return m_wheel.size(); }
    void pick(const History& past, Portfolio& out) override
    {
        m_tracker.update(past);
        const std::vector<std::uint8_t> order = m_tracker.hottest();
        out.clear();
        // Bit i of a mask stands for place i of the hot order: a mask with bits 0, 1 and 4 plays
        // the hottest, second hottest and fifth hottest numbers. The places hold different
        // numbers, so what the wheel guarantees for places carries over to them. makeStrategy()
        // keeps the places within the range, so each has a number.
        for (NumberMask mask : m_wheel) {
            NumberSet ticket;
            for (NumberMask rest = mask; rest != 0; rest &= rest - 1)
                ticket.add(order[static_cast<unsigned>(std::countr_zero(rest))]);
            out.push_back(ticket);
        }
    }

  private:
    StrategySpec m_spec;
    RankTracker m_tracker;
    std::vector<NumberMask> m_wheel;
};

bool readUnsigned(std::string_view text, unsigned& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits: an empty text, a sign, "12x" and a value too large for
    // unsigned are all refused.
    return error == std::errc() && end == text.data() + text.size();
}

std::vector<std::string_view> splitAt(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    // Empty parts are kept, so "a::b" gives three and an empty text gives one; the result is not
    // empty, and parseStrategy() can read its first part unchecked. The parts are views into the
    // text, which must outlive them.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// "1-20,25,31": numbers and runs of numbers.
bool readPool(std::string_view text, std::vector<std::uint8_t>& pool)
{
    for (std::string_view part : splitAt(text, ',')) {
        const std::size_t dash = part.find('-');
        unsigned first = 0;
        unsigned last = 0;
        // Without a dash the part is one number; with one, both sides must be numbers. An empty
        // part, as in "1,,2", fails here.
        if (dash == std::string_view::npos ? !readUnsigned(part, first)
                                           : !readUnsigned(part.substr(0, dash), first) ||
                                                 !readUnsigned(part.substr(dash + 1), last))
            return false;
        if (dash == std::string_view::npos)
            last = first;
        // Checked before the loop, so that a huge end such as 4000000000 is refused and not
        // counted up to, and the cast to a byte below loses nothing.
        if (first > last || last > 99)
            return false;
        // A number given twice enters once: "1-5,3" gives five numbers. makeStrategy() relies on
        // this when it counts the possible tickets from the pool's size.
        for (unsigned n = first; n <= last; ++n)
            if (std::find(pool.begin(), pool.end(), n) == pool.end())
                pool.push_back(static_cast<std::uint8_t>(n));
    }
    return true;
}

std::string rangeText(unsigned low, unsigned high)
{
    return std::to_string(low) + " ... " + std::to_string(high);
}

} // namespace

// Only the form is checked here. "hot:0:0" passes and is refused by makeStrategy(), which knows
// the game.
Result<StrategySpec> parseStrategy(const std::string& text)
{
    const Failure unknown = strategyFailure(
        "\"" + text +
        "\" is not a strategy. Write hot:K:W, cold:K:W, due:K, bucket:K[:NUMBERS], file:PATH or wheel:V:K:T:W.");
    const std::vector<std::string_view> parts = splitAt(text, ':');
    StrategySpec spec;
    // The count of fields must match exactly, and they are filled in the order written: "hot:6:50"
    // sets numbers to 6 and window to 50. Too few or too many fields make the text unknown.
    auto numbersAt = [&](std::initializer_list<unsigned*> fields) {
        if (parts.size() != fields.size() + 1)
            return false;
        std::size_t i = 1;
        for (unsigned* field : fields)
            if (!readUnsigned(parts[i++], *field))
                return false;
        return true;
    };
    const std::string_view kind = parts[0];
    if (kind == "hot" || kind == "cold") {
        spec.kind = kind == "hot" ? StrategyKind::hot : StrategyKind::cold;
        if (!numbersAt({&spec.numbers, &spec.window}))
            return unknown;
    } else if (kind == "due") {
        spec.kind = StrategyKind::due;
        if (!numbersAt({&spec.numbers}))
            return unknown;
    } else if (kind == "bucket") {
        spec.kind = StrategyKind::bucket;
        // The pool is optional, as in "bucket:6" or "bucket:6:1-20,25". When it is left out,
        // spec.pool stays empty and makeStrategy() takes the game's whole range.
        if (parts.size() < 2 || parts.size() > 3 || !readUnsigned(parts[1], spec.numbers) ||
            (parts.size() == 3 && !readPool(parts[2], spec.pool)))
            return unknown;
    } else if (kind == "file") {
        spec.kind = StrategyKind::file;
        spec.ticketFile = text.substr(5);
        if (spec.ticketFile.empty())
            return unknown;
    } else if (kind == "wheel") {
        spec.kind = StrategyKind::wheel;
        if (!numbersAt({&spec.wheeled, &spec.numbers, &spec.hits, &spec.window}))
            return unknown;
    } else {
        return unknown;
    }
    return spec;
}

std::string strategyText(const StrategySpec& spec)
{
    // The colon goes before each part but the first, so "hot", "6" and "50" become "hot:6:50".
    auto join = [](std::initializer_list<std::string> parts) {
        std::string text;
        for (const std::string& part : parts)
            text += (text.empty() ? "" : ":") + part;
        return text;
    };
    using std::to_string;
    switch (spec.kind) {
    case StrategyKind::hot:
        return join({"hot", to_string(spec.numbers), to_string(spec.window)});
    case StrategyKind::cold:
        return join({"cold", to_string(spec.numbers), to_string(spec.window)});
    case StrategyKind::due:
        return join({"due", to_string(spec.numbers)});
    case StrategyKind::bucket:
        return join({"bucket", to_string(spec.numbers)});
    case StrategyKind::file:
        return "file:" + spec.ticketFile;
    case StrategyKind::wheel:
        return join({"wheel", to_string(spec.wheeled), to_string(spec.numbers), to_string(spec.hits),
                     to_string(spec.window)});
    }
    return {};
}

Result<std::unique_ptr<Strategy>> makeStrategy(const StrategySpec& spec, const game::GameHeader& game,
                                               const TicketBlock* ticketFile)
{
    const PlayedNumbers played = playedNumbers(game);
    const unsigned range = played.count();
    // A file brings its own tickets, so its spec has no count to check. For the others the smaller
    // of the range and 20 is the limit: a game of 15 numbers allows 1 to 15.
    if (spec.kind != StrategyKind::file && (spec.numbers == 0 || spec.numbers > std::min(range, 20u)))
        return strategyFailure("A ticket takes 1 to " + std::to_string(std::min(range, 20u)) +
                               " numbers in this game; the strategy asks for " + std::to_string(spec.numbers) +
                               ".");
    const bool windowed = spec.kind == StrategyKind::hot || spec.kind == StrategyKind::cold ||
                          spec.kind == StrategyKind::wheel;
    // RankTracker takes a window of 0 as "every past draw", so a zero given for a windowed
    // strategy is refused here and does not turn into that.
    if (windowed && (spec.window == 0 || spec.window > 65535))
        return strategyFailure("The strategy counts over the last 1 to 65535 draws, not " +
                               std::to_string(spec.window) + ".");
    switch (spec.kind) {
    case StrategyKind::hot:
    case StrategyKind::cold:
    case StrategyKind::due:
        // The ranked tickets share no number, so together they must fit the range: of 49 numbers,
        // 8 tickets of 6 take 48, while 9 would need 54. The product is taken in 64 bits so that
        // it cannot wrap round and pass.
        if (spec.tickets == 0 || std::uint64_t{spec.tickets} * spec.numbers > range)
            return strategyFailure(std::to_string(spec.tickets) + " tickets of " + std::to_string(spec.numbers) +
                                   " different numbers do not fit in the " + std::to_string(range) +
                                   " numbers " + rangeText(played.low, played.high) + ".");
        return std::unique_ptr<Strategy>(std::make_unique<RankedStrategy>(spec.kind, spec, played));
    case StrategyKind::bucket: {
        std::vector<std::uint8_t> pool;
        for (std::uint8_t n : spec.pool)
            if (n >= played.low && n <= played.high)
                pool.push_back(n);
        // This tests the pool as asked for, not the filtered one. A given pool that lies wholly
        // outside the range stays empty and is refused below; it is not replaced by the full
        // range.
        if (spec.pool.empty())
            for (unsigned n = played.low; n <= played.high; ++n)
                pool.push_back(static_cast<std::uint8_t>(n));
        // Enough different tickets that the random ones are found quickly: twice as many as are played.
        double different = 1;
        // Builds the number of possible tickets factor by factor: 8 numbers taken 6 at a time give
        // 8, 28, 56, 70, 56 and at last 28, enough for 14 tickets. A double holds the large counts
        // that would overflow an integer.
        for (unsigned i = 0; i < spec.numbers; ++i)
            different = different * (static_cast<double>(pool.size()) - i) / (i + 1);
        if (spec.tickets == 0 || spec.tickets > 1000 || pool.size() < spec.numbers ||
            different < 2.0 * spec.tickets)
            return strategyFailure("The Bucket's " + std::to_string(pool.size()) + " numbers of the range " +
                                   rangeText(played.low, played.high) + " cannot make " +
                                   std::to_string(spec.tickets) + " different tickets of " +
                                   std::to_string(spec.numbers) + " (1 to 1000 tickets).");
        return std::unique_ptr<Strategy>(std::make_unique<BucketStrategy>(spec, game, std::move(pool)));
    }
    case StrategyKind::file: {
        // The ticket file may be null for the other kinds; only this one reads it.
        if (!ticketFile || ticketFile->ticketCount() == 0)
            return strategyFailure("The ticket file " + baseName(spec.ticketFile) + " holds no tickets.");
        Portfolio tickets;
        for (std::size_t i = 0; i < ticketFile->ticketCount(); ++i) {
            // Only the first cage is used, since a backtest plays the main numbers. At least one
            // cage is asked for, so that front() has something to return.
            const CageNumbers cages = ticketCages(ticketFile->ticket(i), std::max(game::cageCount(game), 1u));
            NumberSet ticket;
            for (std::uint8_t n : cages.front())
                if (n >= played.low && n <= played.high)
                    ticket.add(n);
            // A ticket left with no number in the range refuses the whole file, and the message
            // counts tickets from 1.
            if (setSize(ticket) == 0)
                return strategyFailure("Ticket " + std::to_string(i + 1) + " of " + baseName(spec.ticketFile) +
                                       " plays none of the numbers " + rangeText(played.low, played.high) +
                                       ".");
            tickets.push_back(ticket);
        }
        return std::unique_ptr<Strategy>(std::make_unique<FileStrategy>(
            "Tickets of " + baseName(spec.ticketFile) + " (" + std::to_string(tickets.size()) + ")",
            std::move(tickets)));
    }
    case StrategyKind::wheel: {
        // Each wheeled place needs a number in the ranking and a bit in the ticket masks, hence
        // the limits of the range and 64. The guaranteed hits cannot exceed what a ticket holds or
        // what a draw gives.
        if (spec.wheeled > range || spec.wheeled > 64 || spec.numbers > spec.wheeled || spec.hits == 0 ||
            spec.hits > spec.numbers || spec.hits > played.picks)
            return strategyFailure("A wheel of " + std::to_string(spec.wheeled) + " numbers with tickets of " +
                                   std::to_string(spec.numbers) + " guaranteeing " + std::to_string(spec.hits) +
                                   " does not fit this game.");
        WheelRequest request;
        // The wheel is built over places, not numbers, so one search serves the whole walk while
        // the hot numbers change from draw to draw.
        for (unsigned i = 0; i < spec.wheeled; ++i)
            request.numbers.push_back(static_cast<std::uint8_t>(i));
        request.ticketSize = spec.numbers;
        request.hits = spec.hits;
        // Equal to the hits: when that many of the wheeled numbers are drawn, one ticket is to
        // hold them all, the "3 if 3" of the strategy's name.
        request.drawn = spec.hits;
        WheelSearchOptions options;
        // The search gets the same moves, seed and single thread each time, whatever machine it
        // runs on. The ticket limit matches the 1000 allowed to the random strategy.
        options.movesPerThread = 20000;
        options.seed = 1;
        options.threads = 1;
        options.ticketLimit = 1000;
        auto built = buildWheel(request, options);
        if (!built)
            return built.failure();
        return std::unique_ptr<Strategy>(
            std::make_unique<WheelStrategy>(spec, played, std::move(built.value().wheel)));
    }
    }
    // Each case above returns, so this is reached only by a kind outside the enumeration.
    return strategyFailure("Unknown strategy.");
}

std::vector<std::uint8_t> hotOrder(const History& past, std::size_t window)
{
    // A fresh tracker replays the whole history at each call, so the cost grows with the number of
    // draws; the strategies keep their tracker to avoid that. A window of 0 counts all draws here.
    RankTracker tracker(past.played(), window);
    tracker.update(past);
    return tracker.hottest();
}

std::vector<std::uint8_t> dueOrder(const History& past)
{
    // Last appearances do not depend on the window, so 0 gives the same order as any other value.
    RankTracker tracker(past.played(), 0);
    tracker.update(past);
    return tracker.longestSkip();
}

} // namespace karvo::play
