/*
 * Wraps finished list text for printing: each function joins a fixed title, the game name and an
 * empty third field with the lines textLines makes of the text.
 */
#include "printed_lists.h"

namespace karvo::analysis {

PrintedList printedStatistics(std::string_view listText, const std::string& gameName)
{
    return {"General Statistics List", gameName, {}, textLines(listText)};
}

PrintedList printedCombinations(std::string_view listText, const std::string& gameName)
{
    return {"Calculate Combinations", gameName, {}, textLines(listText)};
}

PrintedList printedEvidence(std::string_view evidenceText, const std::string& gameName)
{
    return {"Evidence", gameName, {}, textLines(evidenceText)};
}

} // namespace karvo::analysis
