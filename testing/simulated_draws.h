#pragma once

#include "game_builder.h"

#include <cstdint>
#include <random>
#include <vector>

namespace karvo::test {

// A history of `draws` draws of `picks` from low ... high, one cage, each number drawn in turn from those
// left with chance in proportion to its weight: 1, but `weight` for `favoured` (none when it is outside the
// range). Weight 1 everywhere gives a fair history.
inline game::GameBlock simulatedHistory(std::size_t draws, std::uint64_t seed, unsigned picks = 6,
                                        unsigned low = 1, unsigned high = 49, unsigned favoured = 0,
                                        double weight = 1.0)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto draw = [&](std::size_t index) {
        game::DrawRecord record{static_cast<std::uint16_t>(2000 + index / 300),
                                static_cast<std::uint8_t>(1 + index / 25 % 12),
                                static_cast<std::uint8_t>(1 + index % 25),
                                {}};
        std::vector<unsigned> left;
        std::vector<double> weights;
        for (unsigned n = low; n <= high; ++n) {
            left.push_back(n);
            weights.push_back(n == favoured ? weight : 1.0);
        }
        for (unsigned slot = 0; slot < picks; ++slot) {
            double total = 0;
            for (double w : weights)
                total += w;
            double point = unit(random) * total;
            std::size_t chosen = 0;
            while (chosen + 1 < left.size() && point >= weights[chosen])
                point -= weights[chosen++];
            record.numbers[slot] = static_cast<std::uint8_t>(left[chosen]);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(chosen));
            weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(chosen));
        }
        return record;
    };
    return GameBuilder()
        .named("SIMULATED.KRV")
        .set({1, static_cast<std::uint8_t>(picks), static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high),
              static_cast<std::uint8_t>(picks), static_cast<std::uint8_t>(std::min(high - low + 1, 12u))})
        .draws(draws, draw)
        .attached()
        .build();
}

} // namespace karvo::test
