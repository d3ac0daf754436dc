#pragma once

// The analysis lists as they go on paper: each list's own text (it carries its heading), under a title that
// names the list and the game.

#include "base/printed_list.h"

#include <string>
#include <string_view>

namespace karvo::analysis {

PrintedList printedStatistics(std::string_view listText, const std::string& gameName);
PrintedList printedCombinations(std::string_view listText, const std::string& gameName);
PrintedList printedEvidence(std::string_view evidenceText, const std::string& gameName);

} // namespace karvo::analysis
