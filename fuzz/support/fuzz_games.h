#pragma once

// Small games the ticket harnesses open their inputs for: the input's first byte picks one, so every cage
// shape is reached. The draws are fixed, so a crash reproduces from its input alone.

#include "game/game_block.h"
#include "game/game_header.h"
#include "testing/game_builder.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace karvo::fuzz {

inline game::GameBlock fuzzGame(std::uint8_t choice)
{
    struct Shape
    {
        const char* name;
        std::array<game::SetRecord, 4> sets;
        std::uint16_t setCount;
    };
    static const std::array<Shape, 4> shapes = {{
        {"LOTTO.KRV", {{{1, 6, 1, 49, 6, 10}}}, 1},
        {"BONUS.KRV", {{{1, 6, 1, 49, 6, 6}, {1, 1, 1, 49, 0, 0}}}, 2},
        {"PICK3.KRV", {{{1, 1, 0, 9, 1, 1}, {2, 1, 0, 9, 1, 1}, {3, 1, 0, 9, 1, 1}}}, 3},
        {"TWOCAGE.KRV", {{{1, 5, 1, 69, 5, 5}, {2, 1, 1, 26, 1, 1}}}, 2},
    }};
    const Shape& shape = shapes[choice % shapes.size()];
    test::GameBuilder builder;
    for (std::size_t s = 0; s < shape.setCount; ++s)
        builder.set(shape.sets[s]);
    // Every slot of every draw gets a number inside its set's range, varied from draw to draw.
    std::uint32_t state = 12345u + choice;
    return builder.named(shape.name)
        .draws(40,
               [&](std::size_t d) {
                   game::DrawRecord draw;
                   draw.year = 2026;
                   draw.month = static_cast<std::uint8_t>(1 + d / 28);
                   draw.day = static_cast<std::uint8_t>(1 + d % 28);
                   std::size_t slot = 0;
                   for (std::size_t s = 0; s < shape.setCount; ++s) {
                       const game::SetRecord& set = shape.sets[s];
                       for (unsigned p = 0; p < set.picks; ++p) {
                           state = state * 1103515245u + 12345u;
                           const unsigned span = set.highNumber - set.lowNumber + 1u;
                           draw.numbers[slot++] =
                               static_cast<std::uint8_t>(set.lowNumber + (state >> 16) % span);
                       }
                   }
                   return draw;
               })
        .build();
}

} // namespace karvo::fuzz
