#include "winners_text.h"

#include "base/task_pool.h"
#include "ticket_block.h"
#include "winners.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace karvo::play {

namespace {

// The wins' lines in `[firstLine, endLine)`, as "%4u"-style fields would print them: right-aligned in their
// width, never cut when wider. Formatted by hand since this runs millions of times per list.
char* putField(char* out, std::uint32_t value, int width)
{
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int pad = count; pad < width; ++pad)
        *out++ = ' ';
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

char* putText(char* out, std::string_view text)
{
    return std::copy(text.begin(), text.end(), out);
}

char* putWin(char* out, const WinnerRecord& win, std::string_view lead)
{
    out = putField(putText(out, lead), win.ticket, 4);
    out = putField(putText(out, "    "), win.draw, 4);
    return putField(putText(out, "   "), win.hits, 3);
}

constexpr std::size_t kLongestLine = 3 + 7 + 2 * (4 + 3) + 6 * 10 + 1;

void formatLines(const std::vector<WinnerRecord>& wins, std::size_t firstLine, std::size_t endLine,
                 std::string& text)
{
    const std::size_t n = wins.size();
    const std::size_t half = (n + 1) / 2;
    text.resize((endLine - firstLine) * kLongestLine);
    char* const start = text.data();
    char* out = start;
    for (std::size_t j = firstLine; j < endLine; ++j) {
        out = putWin(out, wins[j], "   ");
        if (half + j < n) {
            out = putWin(out, wins[half + j], "       ");
            *out++ = '\n';
        }
    }
    text.resize(static_cast<std::size_t>(out - start));
}

std::string heading(const WinnersReport& report, std::size_t n)
{
    std::string text = "  Game File Name: " + report.gameName +
                       "     Ticket File Name: " + baseName(report.ticketFilePath) + "\n\n";
    char line[128];
    std::snprintf(line, sizeof line, "  Start Draw = %u, End Draw = %u, Total Tickets = %u\n\n",
                  report.startDraw, report.endDraw, report.ticketCount);
    text += line;
    std::snprintf(line, sizeof line, "  Minimum Hits = %u, Total Wins = %zu,  ", report.minHits, n);
    text += line;
    text +=
        report.sortBy == SortOrder::byTicket ? "Sorted by TICKET Number\n\n" : "Sorted by DRAW Number\n\n";
    text += n > 1 ? "  Ticket#  Draw#  Hits     Ticket#  Draw#  Hits\n" : "  Ticket#  Draw#  Hits\n";
    return text;
}

} // namespace

bool streamWinnersText(const WinnersReport& report, const std::vector<WinnerRecord>& wins, const TextSink& sink,
                       const WinnersTextOptions& options)
{
    if (!sink(heading(report, wins.size())))
        return false;
    const std::size_t lines = (wins.size() + 1) / 2;
    const std::size_t perChunk = std::max<std::size_t>(options.linesPerChunk, 1);
    const std::size_t chunks = (lines + perChunk - 1) / perChunk;
    const unsigned threads = std::max(1u, options.threads == 0 ? coreCount() : options.threads);
    // A round of chunks is formatted at once and written in order before the next round starts.
    const std::size_t perRound = std::size_t{threads} * 2;
    std::vector<std::string> round(std::min(perRound, chunks));
    for (std::size_t first = 0; first < chunks; first += perRound) {
        const std::size_t count = std::min(perRound, chunks - first);
        runTasks(count, threads, [&](std::size_t task, unsigned) {
            const std::size_t chunk = first + task;
            formatLines(wins, chunk * perChunk, std::min(lines, (chunk + 1) * perChunk), round[task]);
        });
        for (std::size_t task = 0; task < count; ++task)
            if (!sink(round[task]))
                return false;
    }
    return true;
}

} // namespace karvo::play
