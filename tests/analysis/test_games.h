#pragma once

#include "game/game_block.h"

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace karvo::test {

// Builds a game block from its sets and the numbers of each draw (slot by slot; missing slots are 0).
struct SetSpec
{
    std::uint8_t cage = 1;
    std::uint8_t picks = 1;
    std::uint8_t low = 1;
    std::uint8_t high = 10;
};

game::GameBlock makeGame(const std::vector<SetSpec>& sets, const std::vector<std::vector<unsigned>>& draws,
                         const std::string& name = "TEST.KRV",
                         const std::string& description = "A test game");

// Random games of the shapes the statistics must handle.
enum class Shape
{
    keno,          // one cage, 20 of 1 ... 80
    lotto,         // one cage, 6 of 1 ... 49
    pick3,         // three cages of 0 ... 9, one number each: numbers repeat across the cages
    bonusCage,     // 5 of 1 ... 39 and a bonus number of 1 ... 15 from a second cage
    bonusSameCage, // 6 of 1 ... 45 and a bonus number drawn from the same cage
    damaged,       // one cage whose draws sometimes repeat a number or hold one outside the range
    randomSets,    // one to six sets with random cages, picks and ranges
    digitsDamaged, // four cages of 1 ... 9 whose draws sometimes hold 0 or a number above 9
};

game::GameBlock randomGame(Shape shape, unsigned draws, std::uint32_t seed);

// A 0-based draw index of draw number d.
inline std::size_t at(unsigned draw)
{
    return draw - 1;
}

} // namespace karvo::test
