#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace karvo {

// A list as it goes on paper: every page is headed by the title (left) and the subtitle (right, the game's
// name and the date, say) and numbered at its foot; the heading lines open the first page, the lines follow
// in order, one printed line each.
struct PrintedList
{
    std::string title;
    std::string subtitle;
    std::vector<std::string> heading;
    std::vector<std::string> lines;
};

// The lines of a text whatever its line ends (LF, CR LF, or the LF CR of some saved lists); a carriage return
// is never part of a line, and a last line without its end still counts. An empty text has no lines.
std::vector<std::string> textLines(std::string_view text);

} // namespace karvo
