#pragma once

// Rules that pick tickets from the past draws, for the backtest. Each sees only a History: the draws
// before the one it plays.

#include "backtest_history.h"
#include "base/failure.h"
#include "game/game_header.h"
#include "ticket_block.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace karvo::play {

using Portfolio = std::vector<NumberSet>; // the tickets played on one draw

class Strategy
{
  public:
    virtual ~Strategy() = default;
    virtual std::string name() const = 0;
    // Every pick gives exactly this many tickets.
    virtual std::size_t tickets() const = 0;
    // The tickets for the draw after the past ones.
    virtual void pick(const History& past, Portfolio& out) = 0;
};

enum class StrategyKind
{
    hot,    // the k most drawn of the last W draws
    cold,   // the k least drawn of the last W draws
    due,    // the k with the longest current skip
    bucket, // k numbers at random from the Bucket's pool, as the Ticket Builder's Random makes them
    file,   // a ticket file's tickets, every draw
    wheel,  // a proven wheel of the v hottest of the last W draws
};

// What the user asks for, before it is checked against the game.
struct StrategySpec
{
    StrategyKind kind = StrategyKind::hot;
    unsigned numbers = 6;  // k: numbers per ticket (the wheel's ticket size)
    unsigned window = 50;  // W
    unsigned tickets = 1;  // tickets per draw (hot, cold, due: the next k of the ranking each; bucket)
    unsigned wheeled = 12; // v
    unsigned hits = 3;     // the wheel's guarantee: t if t of the v numbers are drawn
    std::vector<std::uint8_t> pool; // bucket: the pool (empty: the whole range)
    std::string ticketFile;         // file: its path, for the name
    std::uint64_t seed = 1;         // bucket: its generator
};

// "hot:6:50", "cold:6:50", "due:6", "bucket:6[:1-20,25]", "file:PATH", "wheel:12:6:3:50" (v, k, t, W).
// The ticket count comes from elsewhere (the command's --tickets).
Result<StrategySpec> parseStrategy(const std::string& text);
// The strategy's text form, as parseStrategy reads it.
std::string strategyText(const StrategySpec& spec);

// Makes the strategy the request describes, checked against the game's rules (a ticket file already opened
// for `file`). Its constructor never sees a draw.
Result<std::unique_ptr<Strategy>> makeStrategy(const StrategySpec& spec, const game::GameHeader& game,
                                               const TicketBlock* ticketFile = nullptr);

// The rankings the strategies use, over a history. Hottest first: most drawn in the last `window` draws,
// among equal counts the one drawn most recently (a later slot counting as more recent), numbers never drawn
// last in ascending order; the order of the General Statistics' hot table.
std::vector<std::uint8_t> hotOrder(const History& past, std::size_t window);
// Longest current skip first: numbers never drawn first in ascending order, then by their last draw,
// oldest first, within one draw in slot order; the order of the cold table.
std::vector<std::uint8_t> dueOrder(const History& past);

} // namespace karvo::play
