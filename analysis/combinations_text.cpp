/*
 * Formats a list of combination records as the text to save: the heading lines, then the records
 * in two columns. combinationsText takes the results in steps of two and hands the even index to
 * appendLeft and the odd one to appendRight. Only the right half writes the column separator and
 * the line end, so the halves must be called in that order for lines to come out whole.
 */
#include "combinations_text.h"

#include "text_format.h"

namespace karvo::analysis {

Failure noCombinationsFailure()
{
    return Failure{"Combinations", "No combinations where found."};
}

namespace {

// A pair leaves the third column blank: seven spaces replace the number and the gaps around it, so
// total and last stay under the same titles as for a triple.
void appendLeft(std::string& text, const CombinationRecord& r)
{
    if (r.groupSize == 3)
        appendFormat(text, "  %3u  %3u  %3u  %3u   %3u", unsigned{r.firstNumber}, unsigned{r.secondNumber},
                     unsigned{r.thirdNumber}, unsigned{r.total}, unsigned{r.last});
    else
        appendFormat(text, "  %3u  %3u       %3u   %3u", unsigned{r.firstNumber}, unsigned{r.secondNumber},
                     unsigned{r.total}, unsigned{r.last});
}

void appendRight(std::string& text, const CombinationRecord& r)
{
    if (r.groupSize == 3)
        appendFormat(text, "   |  %3u  %3u  %3u  %3u   %3u\n\r", unsigned{r.firstNumber},
                     unsigned{r.secondNumber}, unsigned{r.thirdNumber}, unsigned{r.total}, unsigned{r.last});
    else
        appendFormat(text, "   |  %3u  %3u       %3u   %3u\n\r", unsigned{r.firstNumber},
                     unsigned{r.secondNumber}, unsigned{r.total}, unsigned{r.last});
}

} // namespace

Result<std::string> combinationsText(const game::GameHeader& header, const DrawRange& range,
                                     std::uint32_t minimumHits, std::span<const CombinationRecord> results)
{
    if (results.empty())
        return noCombinationsFailure();
    std::string text;
    // A left half takes 26 characters and a right half 32, so 30 per result covers both; wider
    // numbers only make the string grow.
    text.reserve(200 + 30 * results.size());
    appendFormat(text, "  Game File Name: %s\n\r\n\r", game::fieldText(header.gameName).c_str());
    appendFormat(text, "  Start Draw = %u,   End Draw = %u,  Total Draws = %u\n\r\n\r",
                 static_cast<unsigned>(range.firstDraw()), static_cast<unsigned>(range.lastDraw),
                 static_cast<unsigned>(range.rangeSize));
    appendFormat(text, "  Minimum Hits = %u,   Total Combinations Found = %u\n\r\n\r", unsigned{minimumHits},
                 static_cast<unsigned>(results.size()));
    text += "  1st# 2nd# 3rd# Total Last  |  1st# 2nd# 3rd# Total Last\n\r";
    for (std::size_t i = 0; i < results.size(); i += 2) {
        appendLeft(text, results[i]);
        // With 3 results the second pass has i = 2 and no partner, so only the left half is
        // written.
        if (i + 1 < results.size())
            appendRight(text, results[i + 1]);
    }
    return text;
}

} // namespace karvo::analysis
