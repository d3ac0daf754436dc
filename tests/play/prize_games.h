#pragma once

// The game shapes the prize tests price, as their headers.

#include "play/prize_shape.h"
#include "play_games.h"

#include <stdexcept>

namespace karvo::test {

inline play::PrizeShape shapeOf(std::initializer_list<SetRecord> sets)
{
    auto shape = play::prizeShapeOf(makeGame("SHAPE.KRV", sets, 0).header());
    if (!shape)
        throw std::runtime_error(shape.failure().text);
    return shape.value();
}

inline const SetRecord kSixOf49{1, 6, 1, 49, 6, 6};
inline const SetRecord kBonusOf49{1, 1, 1, 49, 6, 6};
inline const SetRecord kFiveOf69{1, 5, 1, 69, 5, 5};
inline const SetRecord kOneOf26{2, 1, 1, 26, 1, 1};
inline const SetRecord kKeno{1, 20, 1, 80, 1, 10};

inline play::PrizeShape sixOf49() { return shapeOf({kSixOf49}); }
inline play::PrizeShape sixOf49WithBonus() { return shapeOf({kSixOf49, kBonusOf49}); }
inline play::PrizeShape fiveOf69AndOneOf26() { return shapeOf({kFiveOf69, kOneOf26}); }
inline play::PrizeShape keno() { return shapeOf({kKeno}); }
inline play::PrizeShape digits(unsigned count)
{
    GameBuilder builder;
    builder.named("PICK.KRV");
    for (unsigned c = 1; c <= count; ++c)
        builder.set(SetRecord{static_cast<std::uint8_t>(c), 1, 0, 9, 1, 1});
    return play::prizeShapeOf(builder.build().header()).value();
}

} // namespace karvo::test
