#pragma once

#include "base/failure.h"
#include "base/file_identity.h"
#include "base/question.h"
#include "base/record_shortfall.h"
#include "game_block.h"

#include <string>

namespace karvo::game {

// Reads a game file whole into a new block and checks its signature. The block's capacity is at least the
// file's length. A file shorter than its drawCount claims keeps the whole records it holds: drawCount is
// lowered to them, so that nothing is ever read past the file's bytes.
// When `shortfall` is given it receives the count the header claimed and the count kept; `stamp` receives
// what was read, for the check before saving that the file is still so.
Result<GameBlock> loadGameFile(const std::string& path, RecordShortfall* shortfall = nullptr,
                               FileStamp* stamp = nullptr);
// The same checks on bytes already in memory (the loader's core; also what the fuzzer drives).
Result<GameBlock> loadGameBytes(std::span<const std::uint8_t> bytes, std::size_t capacity,
                                RecordShortfall* shortfall = nullptr);
// The warning for a game file that holds fewer draws than its header claims.
std::string shortGameText(const RecordShortfall& shortfall);

struct Validation
{
    // Done, a failure with a message to show, or declined: the user answered No to the out-of-range
    // question and nothing more is shown.
    Outcome status;
    // Set when the user accepted an out-of-range number: no range checks are made while it stays set.
    bool ignoreRangeErrors = false;
};

// Checks every number and date of the attached game. The first number outside its set's range asks the
// out-of-range question once (unless ignoreRangeErrors is already set); No fails (declined), Yes sets the
// flag.
Validation validateDraws(const GameBlock& game, bool ignoreRangeErrors, const AnswerFn& acceptOutOfRange);

// Message texts of loading and checking.
Question outOfRangeQuestion(unsigned draw, unsigned number);
Failure invalidDrawFailure(unsigned draw);

} // namespace karvo::game
