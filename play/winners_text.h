#pragma once

#include "check_request.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace karvo::play {

struct WinnersReport;

// Takes the next piece of a text; false stops the writing (the output failed).
using TextSink = std::function<bool(std::string_view)>;

struct WinnersTextOptions
{
    unsigned threads = 0;             // 0: every core the process may use
    std::size_t linesPerChunk = 16384; // lines formatted by one task
};

// Writes the Save Winners text (see winnersText) to `sink` in order, a chunk of lines at a time: the chunks
// are formatted on the task pool, a round of a few per thread, so the whole text is never held at once.
// False when the sink refused a piece.
bool streamWinnersText(const WinnersReport& report, const std::vector<WinnerRecord>& wins, const TextSink& sink,
                       const WinnersTextOptions& options = {});

} // namespace karvo::play
