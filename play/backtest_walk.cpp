/*
 * Walks a strategy through past draws one at a time and measures its hits, and its money when
 * prizes are priced, against random portfolios. runBacktest works in chunks: it asks the strategy
 * for tickets, scores them on the real draw, shows it that draw, then hands the chunk to parallel
 * tasks. There scoreLanes tests the same tickets against random draws, so a random portfolio keeps
 * the tickets' sizes and overlaps. The sums pile up in LaneBlocks from chunk to chunk and end as
 * means, bands and p-values. Blocks own their generator and sums, so the thread count does not
 * change the random figures.
 */
#include "backtest_walk.h"

#include "base/task_pool.h"
#include "bit_planes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

namespace karvo::play {
namespace {

// Also the size of LaneBlock's arrays. The lanes of a block share one generator, so another value
// here gives other random figures for the same seed.
constexpr std::size_t kLaneBlock = 16;         // random portfolios per task
// Divided by the tickets per draw and held to 1..4096 draws: 1000 tickets give chunks of 262
// draws, one ticket gives 4096. Progress moves on once per chunk.
constexpr std::size_t kChunkTickets = 1 << 18; // tickets picked before the random portfolios score them

Failure walkFailure(const std::string& text)
{
    return {"Backtest", text};
}

// A small, fast generator (splitmix64) for the relabelled draws; its numbers below n by multiplying the
// top 32 bits (a bias below n / 2^32).
class LaneRandom
{
  public:
    // Streams of different blocks must not overlap: each starts at a mixed (seed, block), far from the
    // others, not at states a few steps apart.
    LaneRandom(std::uint64_t seed, std::uint64_t block) : m_state(mix(mix(seed) ^ (block + 1))) {}
    // The step is odd, so the state runs through all 2^64 values before it repeats.
    std::uint64_t next() { return mix(m_state += 0x9E3779B97F4A7C15ull); }
    static std::uint64_t mix(std::uint64_t z)
    {
        // Each shift-xor and each odd multiplication can be undone, so different inputs give
        // different outputs; two blocks of one seed therefore never start at the same state.
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // For n = 80, top bits of 2^31 (half of their range) give 40. The result stays below n, and a
    // 32-bit n cannot overflow the 64-bit product.
    unsigned below(unsigned n) { return static_cast<unsigned>(((next() >> 32) * n) >> 32); }

  private:
    std::uint64_t m_state;
};

// The tickets of a run of consecutive draws, `tickets` per draw, and how many numbers each draw holds.
struct Chunk
{
    std::size_t begin = 0; // walk index of its first draw
    std::size_t draws = 0;
    // Draw after draw without gaps: those of draw d start at d * WalkShape::tickets, so each draw
    // must add exactly that many.
    std::vector<NumberSet> tickets;
    std::vector<std::uint8_t> drawn;
};

// The random portfolios of one block, carried from chunk to chunk.
struct LaneBlock
{
    // A placeholder until runBacktest seeds it by block index. It runs on across chunks, in draw
    // and then lane order, so the chunk size does not change the numbers drawn.
    LaneRandom random{0, 0};
    // Lanes in use: kLaneBlock, or fewer in the last block.
    std::size_t lanes = 0;
    std::array<std::uint64_t, kLaneBlock> explored{};
    std::array<std::uint64_t, kLaneBlock> tail{};
    std::vector<std::uint64_t> curve; // lanes * points, cumulative hits
    // Indexed by hits. Entry 0 stays zero here; runBacktest works out the tickets without hits
    // from the total.
    std::vector<std::uint64_t> tiers; // summed over the block's lanes
    // Net money: prizes paid less the price of the tickets, so often negative.
    std::array<double, kLaneBlock> moneyExplored{};
    std::array<double, kLaneBlock> moneyTail{};
};

// What a ticket of `size` numbers is paid for h hits (prize[size][h]), and what it costs.
struct PrizeGrid
{
    std::vector<std::vector<double>> prize;
    double price = 0;
    // Sizes and hits above 20 read the last row or column, which keeps the lookup inside the 21 by
    // 21 grid.
    double paid(unsigned size, unsigned hits) const { return prize[std::min(size, 20u)][std::min(hits, 20u)]; }
};

// Asks the payer once for each size and hit count, so that the scoring loops need only a table
// lookup. Pairs without a tier keep the 0 they start with.
PrizeGrid prizeGrid(const PrizePayer& payer)
{
    PrizeGrid grid;
    grid.price = payer.table().ticketPrice;
    grid.prize.assign(21, std::vector<double>(21, 0.0));
    for (unsigned size = 0; size <= 20; ++size)
        for (unsigned hits = 0; hits <= size; ++hits)
            if (const int tier = payer.tierFor(size, hits, 0); tier != PrizePayer::kNone)
                grid.prize[size][hits] = payer.value(static_cast<std::size_t>(tier));
    return grid;
}

// What stays fixed during the walk. The tasks share it without locks, so nothing may change it
// once the first chunk is scored.
struct WalkShape
{
    PlayedNumbers played;
    std::size_t tickets = 0;
    // Rounded up: 70 tickets take 2 words, the second using 6 bits.
    std::size_t words = 0;        // 64 tickets a word
    std::size_t exploredDraws = 0; // walk indexes below this are explored, the rest held out
    std::vector<std::size_t> checkpoints; // walk index after which a curve point is taken
    // Null when no money is scored; otherwise it points to the grid held by runBacktest, which
    // must outlive the tasks.
    const PrizeGrid* prizes = nullptr;     // money scored too
};

// The hits of every ticket of one word against one relabelled draw, counted in P bit planes.
template <std::size_t P>
void scoreLanes(const WalkShape& shape, const Chunk& chunk, LaneBlock& block, std::vector<std::uint64_t>& masks,
                std::size_t& nextPoint)
{
    // Transposes the tickets of a draw into one bit row per number, once for all lanes. A lane
    // then adds up the rows of its drawn numbers, which counts the hits of 64 tickets at a time.
    const unsigned range = shape.played.count();
    const std::size_t words = shape.words;
    for (std::size_t d = 0; d < chunk.draws; ++d) {
        // masks[x * words + w]: the tickets of word w holding the number low + x.
        std::fill(masks.begin(), masks.end(), 0);
        const NumberSet* tickets = chunk.tickets.data() + d * shape.tickets;
        for (std::size_t j = 0; j < shape.tickets; ++j)
            for (unsigned half = 0; half < 2; ++half)
                for (std::uint64_t rest = half == 0 ? tickets[j].low : tickets[j].high; rest != 0;
                     rest &= rest - 1) {
                    // Bit 3 of the high half is the number 67; clearing the lowest set bit then
                    // moves on to the next number.
                    const unsigned n = half * 64 + static_cast<unsigned>(std::countr_zero(rest));
                    // With low = 1, ticket 70 holding the number 5 sets bit 6 of word 1 in row 4.
                    // The index is not checked here: runBacktest has already refused numbers
                    // outside the range.
                    masks[(n - shape.played.low) * words + j / 64] |= std::uint64_t{1} << (j % 64);
                }
        // With prizes: the tickets of each size, by word (sizes differ only in a ticket file).
        std::vector<std::pair<unsigned, std::vector<std::uint64_t>>> sizes;
        if (shape.prizes)
            for (std::size_t j = 0; j < shape.tickets; ++j) {
                // A prize depends on the ticket's size as well as its hits, so the tickets are
                // split by size before they are paid.
                const unsigned size = setSize(tickets[j]);
                auto group = std::find_if(sizes.begin(), sizes.end(), [&](const auto& g) { return g.first == size; });
                if (group == sizes.end())
                    group = sizes.insert(sizes.end(), {size, std::vector<std::uint64_t>(words, 0)});
                group->second[j / 64] |= std::uint64_t{1} << (j % 64);
            }
        // A lane plays the same number of tickets on each draw, so the cost is one sum taken off
        // up front.
        const double cost = shape.prizes ? shape.prizes->price * static_cast<double>(shape.tickets) : 0;
        const unsigned drawn = chunk.drawn[d];
        const std::size_t walkIndex = chunk.begin + d;
        const bool heldOut = walkIndex >= shape.exploredDraws;
        std::array<unsigned, game::kSlotCount> offsets{};
        for (std::size_t lane = 0; lane < block.lanes; ++lane) {
            NumberSet seen;
            // Draws offsets from `low` and tries again on a repeat, giving as many distinct
            // numbers as the real draw held. It ends only if the range holds at least `drawn`
            // numbers.
            for (unsigned taken = 0; taken < drawn;) {
                const unsigned x = block.random.below(range);
                if (!seen.has(x)) {
                    seen.add(x);
                    offsets[taken++] = x;
                }
            }
            std::uint64_t hits = 0;
            double money = -cost;
            for (std::size_t w = 0; w < words; ++w) {
                // Bit t of plane p is binary digit p of ticket t's hit count. A ticket with 5 hits
                // has its bit set in planes 0 and 2.
                std::array<std::uint64_t, P> planes{};
                for (unsigned i = 0; i < drawn; ++i)
                    addToPlanes(planes, masks[offsets[i] * words + w]);
                // A set bit in plane p is worth 2^p hits, so the word's total needs no count per
                // ticket.
                for (std::size_t p = 0; p < P; ++p)
                    hits += static_cast<std::uint64_t>(std::popcount(planes[p])) << p;
                // Shifting a 64-bit value by 64 is undefined, hence the separate case for a full
                // word. With 70 tickets the last word has 6, and the mask is 0x3F.
                const std::size_t inWord = std::min<std::size_t>(64, shape.tickets - w * 64);
                const std::uint64_t valid = inWord == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << inWord) - 1;
                for (std::size_t h = 1; h < block.tiers.size(); ++h)
                    block.tiers[h] += static_cast<unsigned>(
                        std::popcount(lanesEqual(planes, static_cast<unsigned>(h), valid)));
                // This `masks` hides the parameter of the same name: it holds the tickets of one
                // size, not the rows by number. Hits start at 0 here because a prize may be paid
                // for hitting nothing.
                for (const auto& [size, masks] : sizes)
                    if (masks[w] != 0)
                        for (unsigned h = 0; h <= std::min<unsigned>(size, drawn); ++h)
                            if (const double paid = shape.prizes->paid(size, h); paid != 0)
                                money += paid * std::popcount(lanesEqual(planes, h, masks[w]));
            }
            (heldOut ? block.tail : block.explored)[lane] += hits;
            (heldOut ? block.moneyTail : block.moneyExplored)[lane] += money;
        }
        // nextPoint belongs to the block and lives on between chunks. It only moves forward, so
        // the checkpoints must be in ascending order.
        if (nextPoint < shape.checkpoints.size() && shape.checkpoints[nextPoint] == walkIndex) {
            for (std::size_t lane = 0; lane < block.lanes; ++lane)
                block.curve[lane * shape.checkpoints.size() + nextPoint] = block.explored[lane] + block.tail[lane];
            ++nextPoint;
        }
    }
}

using ScoreLanes = void (*)(const WalkShape&, const Chunk&, LaneBlock&, std::vector<std::uint64_t>&,
                            std::size_t&);
// Indexed by planes - 1. P planes count up to 2^P - 1 hits, so five reach 31, enough for the cap
// of 20.
constexpr std::array<ScoreLanes, 5> kScoreLanes{scoreLanes<1>, scoreLanes<2>, scoreLanes<3>, scoreLanes<4>,
                                               scoreLanes<5>};

// The share q of the values (sorted), by the nearest rank below (q < 0.5) or above.
double quantile(const std::vector<double>& values, double q)
{
    if (values.empty())
        return 0;
    // Rounding outwards widens the band: for 1000 values, 0.025 falls at 24.975 and takes index
    // 24, while 0.975 falls at 974.025 and takes index 975.
    const double place = q * static_cast<double>(values.size() - 1);
    return values[static_cast<std::size_t>(q < 0.5 ? std::floor(place) : std::ceil(place))];
}

void scorePart(PartScore& part, std::uint64_t hits, const std::vector<double>& random)
{
    part.hits = hits;
    double sum = 0;
    for (double value : random) {
        sum += value;
        // A tie counts for the random side, so equal hits never make the strategy look better.
        part.randomAtLeast += value >= static_cast<double>(hits);
    }
    part.randomMean = random.empty() ? 0 : sum / static_cast<double>(random.size());
    std::vector<double> sorted = random;
    std::sort(sorted.begin(), sorted.end());
    part.randomBand = {quantile(sorted, 0.025), quantile(sorted, 0.975)};
    // The strategy counts as one more portfolio, so p is never 0: with 999 random ones, 9 of them
    // at least as good, it is 10 / 1000 = 0.01.
    part.p = static_cast<double>(part.randomAtLeast + 1) / static_cast<double>(random.size() + 1);
}

// Takes the values by copy because it sorts them in place.
void scoreMoney(PartScore& part, double money, std::vector<double> random)
{
    part.money = money;
    std::size_t atLeast = 0;
    double sum = 0;
    for (double value : random) {
        sum += value;
        // The strategy's money and a lane's are added up in different orders, so equal amounts may
        // differ in their last bits. The slack, 2e-7 for an amount of 200, still counts them as
        // ties.
        atLeast += value >= money - 1e-9 * std::max(1.0, std::abs(money));
    }
    part.randomMoneyMean = random.empty() ? 0 : sum / static_cast<double>(random.size());
    std::sort(random.begin(), random.end());
    part.randomMoneyBand = {quantile(random, 0.025), quantile(random, 0.975)};
    part.moneyP = static_cast<double>(atLeast + 1) / static_cast<double>(random.size() + 1);
}

} // namespace

// Fails on an empty range, no random portfolios, no tickets, or a strategy that breaks its
// contract during the walk. A cancelled run is no failure: it comes back with `cancelled` set and
// without its scores.
Result<StrategyRun> runBacktest(Strategy& strategy, const game::GameBlock& game, const BacktestRequest& request,
                                BacktestControl* control)
{
    const std::size_t drawCount = game.heldDraws();
    // Draws count from 1 in the request and from 0 here; 0 and 1 both mean the first. lastDraw is
    // inclusive, so it serves unchanged as the exclusive end, cut to the draws held.
    const std::size_t firstIndex = std::max<std::uint32_t>(request.firstDraw, 1) - 1;
    const std::size_t endIndex = std::min<std::size_t>(request.lastDraw, drawCount);
    if (firstIndex >= endIndex)
        return walkFailure("There are no draws to play between draw " + std::to_string(request.firstDraw) +
                           " and draw " + std::to_string(request.lastDraw) + ".");
    if (request.portfolios == 0)
        return walkFailure("The backtest needs at least one random portfolio.");
    if (strategy.tickets() == 0)
        return walkFailure(strategy.name() + " plays no tickets.");

    WalkShape shape;
    shape.played = playedNumbers(game.header());
    shape.tickets = strategy.tickets();
    shape.words = (shape.tickets + 63) / 64;
    const std::size_t walkDraws = endIndex - firstIndex;
    const double tailShare = std::clamp(request.tailShare, 0.0, 0.9);
    const auto tailDraws = static_cast<std::size_t>(std::llround(tailShare * static_cast<double>(walkDraws)));
    // At least one draw stays explored: a walk of one draw with a share of 0.9 rounds to a tail of
    // 1, which is cut to 0. With 1000 draws and 0.2, indexes 0 to 799 are explored.
    shape.exploredDraws = walkDraws - std::min(tailDraws, walkDraws - 1);
    // No more points than draws, so the checkpoints below differ from one another. 1000 draws and
    // 4 points give 249, 499, 749 and 999; the last is always the walk's last draw.
    const std::size_t points = std::clamp<std::size_t>(request.points, 1, walkDraws);
    for (std::size_t c = 1; c <= points; ++c)
        shape.checkpoints.push_back(c * walkDraws / points - 1);

    const std::size_t maxHits = std::min<std::size_t>(shape.played.picks, 20);
    // Enough planes to count up to maxHits: 6 hits need 3, 20 need 5.
    const std::size_t planes = std::clamp<std::size_t>(std::bit_width(std::max<std::size_t>(maxHits, 1)), 1, 5);

    std::optional<PrizeGrid> grid;
    if (request.prizes && request.prizes->table().priced) {
        grid = prizeGrid(*request.prizes);
        shape.prizes = &*grid;
    }

    StrategyRun run;
    run.priced = grid.has_value();
    run.name = strategy.name();
    run.tickets = shape.tickets;
    run.portfolios = request.portfolios;
    run.tiers.assign(maxHits + 1, 0);
    run.randomTiers.assign(maxHits + 1, 0);

    // Rounded up: 100 portfolios make 7 blocks, the last with 4 lanes.
    std::vector<LaneBlock> blocks((request.portfolios + kLaneBlock - 1) / kLaneBlock);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        LaneBlock& block = blocks[b];
        // Seeded by block, not by worker, so it does not matter which thread scores it.
        block.random = LaneRandom(request.seed, b);
        block.lanes = std::min(kLaneBlock, request.portfolios - b * kLaneBlock);
        block.curve.assign(block.lanes * points, 0);
        block.tiers.assign(maxHits + 1, 0);
    }
    std::vector<std::size_t> nextPoint(blocks.size(), 0);
    const unsigned threads = request.threads == 0 ? coreCount() : request.threads;

    // The draws shown so far: those before the range, then each draw of the walk once it is scored.
    std::vector<PastDraw> seen;
    seen.reserve(endIndex);
    for (std::size_t i = 0; i < firstIndex; ++i)
        seen.push_back(pastDraw(game, shape.played, i));

    if (control) {
        control->drawsTotal = walkDraws;
        control->drawsDone = 0;
    }
    std::uint64_t explored = 0;
    std::uint64_t tail = 0;
    double moneyExplored = 0;
    double moneyTail = 0;
    std::vector<std::uint64_t> ownCurve(points, 0);
    std::size_t ownPoint = 0;
    const std::size_t chunkDraws = std::clamp<std::size_t>(kChunkTickets / shape.tickets, 1, 4096);
    Chunk chunk;
    Portfolio picked;
    // One scratch table per worker, reused from block to block.
    std::vector<std::vector<std::uint64_t>> masks(threads);
    for (std::size_t begin = 0; begin < walkDraws; begin += chunkDraws) {
        if (control && control->cancel.load()) {
            run.cancelled = true;
            return run;
        }
        chunk.begin = begin;
        chunk.draws = std::min(chunkDraws, walkDraws - begin);
        chunk.tickets.clear();
        chunk.drawn.clear();
        for (std::size_t d = 0; d < chunk.draws; ++d) {
            try {
                // The strategy is asked before the draw it plays is added to `seen`. `picked`
                // still holds the previous tickets, so a pick that only appends fails the count
                // check at the second draw.
                strategy.pick(History(seen, shape.played), picked);
            } catch (const LookAhead&) {
                return walkFailure(strategy.name() + " asked for a draw it is scored on, or a later one; a "
                                                     "backtest shows a strategy only the draws before it.");
            }
            // A different count would shift the tickets of the later draws in the chunk, which
            // scoreLanes finds by position.
            if (picked.size() != shape.tickets)
                return walkFailure(strategy.name() + " states " + std::to_string(shape.tickets) +
                                   " tickets a draw but gave " + std::to_string(picked.size()) + ".");
            // scoreLanes uses the number as a row index without a check, so one outside the range
            // has to stop the run here.
            for (const NumberSet& ticket : picked)
                for (std::uint8_t n : setNumbers(ticket))
                    if (n < shape.played.low || n > shape.played.high)
                        return walkFailure(strategy.name() + " played the number " + std::to_string(n) +
                                           ", which the game does not draw.");
            const std::size_t walkIndex = begin + d;
            const PastDraw draw = pastDraw(game, shape.played, firstIndex + walkIndex);
            const NumberSet drawn = draw.set();
            std::uint64_t hits = 0;
            double money = 0;
            for (const NumberSet& ticket : picked) {
                const unsigned h = commonNumbers(ticket, drawn);
                hits += h;
                ++run.tiers[std::min<std::size_t>(h, maxHits)];
                if (grid)
                    money += grid->paid(setSize(ticket), h) - grid->price;
            }
            (walkIndex < shape.exploredDraws ? explored : tail) += hits;
            (walkIndex < shape.exploredDraws ? moneyExplored : moneyTail) += money;
            if (ownPoint < points && shape.checkpoints[ownPoint] == walkIndex)
                ownCurve[ownPoint++] = explored + tail;
            chunk.tickets.insert(chunk.tickets.end(), picked.begin(), picked.end());
            // The random draws take as many numbers as this draw really held.
            chunk.drawn.push_back(static_cast<std::uint8_t>(setSize(drawn)));
            // Must come after the pick and the scoring; from here on the strategy may see this
            // draw.
            seen.push_back(draw);
        }
        // A task writes only to its own block, its own nextPoint and its worker's scratch, and
        // reads the shape and the chunk. The chunk is refilled next round, so the tasks must be
        // done by then.
        runTasks(blocks.size(), threads, [&](std::size_t b, unsigned worker) {
            // Leaves this block short of a chunk, so the sums are no longer comparable and the run
            // has to end as cancelled.
            if (control && control->cancel.load(std::memory_order_relaxed))
                return;
            std::vector<std::uint64_t>& scratch = masks[worker];
            scratch.resize(std::size_t{shape.played.count()} * shape.words);
            kScoreLanes[planes - 1](shape, chunk, blocks[b], scratch, nextPoint[b]);
        });
        if (control)
            control->drawsDone = begin + chunk.draws;
    }
    // A cancel during the last chunk is not seen by the loop's own check; without this one, blocks
    // that skipped the chunk would be scored as if complete.
    if (control && control->cancel.load()) {
        run.cancelled = true;
        return run;
    }

    // The figures: each part against the random portfolios' same part.
    std::vector<double> randomExplored;
    std::vector<double> randomTail;
    std::vector<double> randomWhole;
    for (const LaneBlock& block : blocks)
        for (std::size_t lane = 0; lane < block.lanes; ++lane) {
            randomExplored.push_back(static_cast<double>(block.explored[lane]));
            randomTail.push_back(static_cast<double>(block.tail[lane]));
            // Added lane by lane, since the band of the whole cannot be had from the bands of its
            // parts.
            randomWhole.push_back(static_cast<double>(block.explored[lane] + block.tail[lane]));
        }
    // Takes walk indexes, `to` exclusive, and gives draw numbers from 1: with firstIndex 100,
    // part(0, 800) covers draws 101 to 900.
    auto part = [&](std::size_t from, std::size_t to) {
        PartScore score;
        score.firstDraw = static_cast<std::uint32_t>(firstIndex + from + 1);
        score.lastDraw = static_cast<std::uint32_t>(firstIndex + to);
        score.draws = to - from;
        score.ticketsPlayed = score.draws * shape.tickets;
        return score;
    };
    run.whole = part(0, walkDraws);
    run.explored = part(0, shape.exploredDraws);
    run.tail = part(shape.exploredDraws, walkDraws);
    scorePart(run.whole, explored + tail, randomWhole);
    scorePart(run.explored, explored, randomExplored);
    // Without held-out draws there is nothing to compare: all sides would tie at 0 hits.
    if (run.tail.draws != 0)
        scorePart(run.tail, tail, randomTail);
    if (grid) {
        std::vector<double> moneyExploredLanes, moneyTailLanes, moneyWholeLanes;
        for (const LaneBlock& block : blocks)
            for (std::size_t lane = 0; lane < block.lanes; ++lane) {
                moneyExploredLanes.push_back(block.moneyExplored[lane]);
                moneyTailLanes.push_back(block.moneyTail[lane]);
                moneyWholeLanes.push_back(block.moneyExplored[lane] + block.moneyTail[lane]);
            }
        scoreMoney(run.whole, moneyExplored + moneyTail, moneyWholeLanes);
        scoreMoney(run.explored, moneyExplored, moneyExploredLanes);
        if (run.tail.draws != 0)
            scoreMoney(run.tail, moneyTail, moneyTailLanes);
    }

    for (const LaneBlock& block : blocks)
        for (std::size_t h = 1; h <= maxHits; ++h)
            run.randomTiers[h] += static_cast<double>(block.tiers[h]);
    double counted = 0;
    for (std::size_t h = 1; h <= maxHits; ++h) {
        // From a sum over the portfolios to the mean for one, comparable with run.tiers.
        run.randomTiers[h] /= request.portfolios;
        counted += run.randomTiers[h];
    }
    // The tickets left over hit nothing: of 1000 played with 240 counted on average, 760 remain.
    run.randomTiers[0] = static_cast<double>(run.whole.ticketsPlayed) - counted;

    // The band is taken afresh at each checkpoint, so its edges need not follow any single
    // portfolio.
    for (std::size_t c = 0; c < points; ++c) {
        std::vector<double> values;
        values.reserve(request.portfolios);
        for (const LaneBlock& block : blocks)
            for (std::size_t lane = 0; lane < block.lanes; ++lane)
                values.push_back(static_cast<double>(block.curve[lane * points + c]));
        double sum = 0;
        for (double v : values)
            sum += v;
        std::sort(values.begin(), values.end());
        // Back to draw numbers: with firstIndex 100, checkpoint 249 is draw 350.
        run.curve.push_back({static_cast<std::uint32_t>(firstIndex + shape.checkpoints[c] + 1), ownCurve[c],
                             quantile(values, 0.025), sum / static_cast<double>(values.size()),
                             quantile(values, 0.975)});
    }
    return run;
}

} // namespace karvo::play
