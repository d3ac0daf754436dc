/*
 * Builds games for the analysis tests, either from given sets and draws or at random. randomGame
 * chooses the sets for a shape, fills every draw from one seeded generator, spoils some draws for
 * the damaged shapes and passes the result to makeGame, which writes it through GameBuilder. Each
 * random value depends on all those taken before it, so adding or moving a call changes the games
 * that follow from a seed. The shuffles and distributions are also left to the standard library,
 * so a seed may give other games with another one.
 */
#include "test_games.h"

#include "testing/game_builder.h"

#include <algorithm>
#include <numeric>

namespace karvo::test {

game::GameBlock makeGame(const std::vector<SetSpec>& sets, const std::vector<std::vector<unsigned>>& draws,
                         const std::string& name, const std::string& description)
{
    GameBuilder game;
    game.days(game::dayBit(3)).named(name).described(description).attached();
    for (const SetSpec& s : sets)
        game.set(game::SetRecord{s.cage, s.picks, s.low, s.high, 1, s.picks});
    game.draws(draws.size(), [&draws](std::size_t d) {
        // Days stop at 28 so that every month accepts them. The dates are not in time order: d =
        // 11 gives day 12 of month 12, and d = 12 gives day 13 of month 1 in the same year.
        game::DrawRecord record{static_cast<std::uint16_t>(1990 + d / 300),
                                static_cast<std::uint8_t>(1 + d % 12),
                                static_cast<std::uint8_t>(1 + d % 28),
                                {}};
        // Numbers past the last slot are dropped, and slots without a number keep their 0.
        for (std::size_t i = 0; i < draws[d].size() && i < game::kSlotCount; ++i)
            record.numbers[i] = static_cast<std::uint8_t>(draws[d][i]);
        return record;
    });
    return game.build();
}

namespace {

// Shuffles the whole range and keeps its front, so no number repeats. `low` must not exceed
// `high`, or the pool size wraps around; more picks than numbers return just the whole range.
std::vector<unsigned> distinct(std::mt19937& rng, unsigned low, unsigned high, unsigned picks)
{
    std::vector<unsigned> pool(high - low + 1);
    std::iota(pool.begin(), pool.end(), low);
    std::shuffle(pool.begin(), pool.end(), rng);
    pool.resize(std::min<std::size_t>(picks, pool.size()));
    return pool;
}

// Both bounds can come up, so (0, 9) has ten outcomes.
unsigned uniform(std::mt19937& rng, unsigned low, unsigned high)
{
    return std::uniform_int_distribution<unsigned>(low, high)(rng);
}

} // namespace

game::GameBlock randomGame(Shape shape, unsigned draws, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<SetSpec> sets;
    switch (shape) {
    case Shape::keno:
        sets = {{1, 20, 1, 80}};
        break;
    case Shape::lotto:
        sets = {{1, 6, 1, 49}};
        break;
    case Shape::pick3:
        sets = {{1, 1, 0, 9}, {2, 1, 0, 9}, {3, 1, 0, 9}};
        break;
    case Shape::bonusCage:
        sets = {{1, 5, 1, 39}, {2, 1, 1, 15}};
        break;
    case Shape::bonusSameCage:
        sets = {{1, 6, 1, 45}, {1, 1, 1, 45}};
        break;
    case Shape::damaged:
        sets = {{1, 5, 1, 30}};
        break;
    case Shape::digitsDamaged:
        sets = {{1, 1, 1, 9}, {2, 1, 1, 9}, {3, 1, 1, 9}, {4, 1, 1, 9}};
        break;
    case Shape::randomSets: {
        const unsigned count = uniform(rng, 1, 6);
        const bool oneCage = uniform(rng, 0, 1) == 0;
        // All sets of a draw share these 20 slots, so the loop can end before `count` sets are
        // made.
        unsigned slotsLeft = 20;
        for (unsigned s = 0; s < count && slotsLeft > 0; ++s) {
            const unsigned low = uniform(rng, 0, 20);
            // The range holds at least two numbers and ends at 99: low 20 plus 80 is cut from 100
            // to 99.
            const unsigned high = std::min(99u, low + uniform(rng, 1, 80));
            // Capped by the slots left, which keeps the subtraction below from wrapping, and by
            // the size of the range.
            const unsigned picks = std::min({slotsLeft, uniform(rng, 1, 8), high - low + 1});
            sets.push_back({static_cast<std::uint8_t>(oneCage ? 1 : s + 1), static_cast<std::uint8_t>(picks),
                            static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high)});
            slotsLeft -= picks;
        }
        break;
    }
    }
    // A single set needs no bookkeeping across sets, so it takes the simpler branch below even
    // when its cage is 1.
    const bool oneCage =
        std::all_of(sets.begin(), sets.end(), [](const SetSpec& s) { return s.cage == 1; }) &&
        sets.size() > 1;
    std::vector<std::vector<unsigned>> numbers(draws);
    for (auto& draw : numbers) {
        if (oneCage) {
            // One cage: no number repeats within the draw, across its sets either.
            std::vector<unsigned> used;
            for (const SetSpec& s : sets) {
                std::vector<unsigned> pool;
                for (unsigned n = s.low; n <= s.high; ++n)
                    if (std::find(used.begin(), used.end(), n) == used.end())
                        pool.push_back(n);
                std::shuffle(pool.begin(), pool.end(), rng);
                pool.resize(std::min<std::size_t>(s.picks, pool.size()));
                pool.resize(s.picks, s.low); // a cage run dry repeats its lowest number
                used.insert(used.end(), pool.begin(), pool.end());
            }
            draw = used;
        } else {
            for (const SetSpec& s : sets) {
                const auto part = distinct(rng, s.low, s.high, s.picks);
                draw.insert(draw.end(), part.begin(), part.end());
            }
        }
        // The fixed slot numbers rely on this shape's single set of five picks. About one draw in
        // ten gets a repeat and one in fifteen a stray number, and the second change can overwrite
        // the first.
        if (shape == Shape::damaged) {
            if (uniform(rng, 0, 9) == 0)
                draw[uniform(rng, 1, 4)] = draw[0]; // a number repeated within the set's slots
            if (uniform(rng, 0, 14) == 0)
                draw[uniform(rng, 0, 4)] = uniform(rng, 0, 1) ? 0 : uniform(rng, 31, 99); // outside 1 ... 30
        }
        if (shape == Shape::digitsDamaged && uniform(rng, 0, 7) == 0)
            draw[uniform(rng, 0, 3)] = uniform(rng, 0, 1) ? 0 : uniform(rng, 10, 99); // outside 1 ... 9
    }
    return makeGame(sets, numbers);
}

} // namespace karvo::test
