#include "printed_list.h"

namespace karvo {

std::vector<std::string> textLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last)
            end = text.size();
        std::string line;
        line.reserve(end - start);
        for (const char c : text.substr(start, end - start))
            if (c != '\r')
                line.push_back(c);
        // A carriage return alone after the last line end is that end's other half, not a line.
        if (!(last && line.empty()))
            lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

} // namespace karvo
