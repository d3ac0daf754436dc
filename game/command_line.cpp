#include "command_line.h"

namespace karvo::game {

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    std::size_t first = 0;
    if (!arguments.empty() && !arguments[0].empty() && arguments[0][0] == '-') {
        line.commandSwitch = arguments[0];
        first = 1;
    }
    // The switch changes nothing but which argument names the game: the only one, or else the second.
    const std::size_t remaining = arguments.size() - first;
    if (remaining == 1)
        line.gameFile = arguments[first];
    else if (remaining >= 2)
        line.gameFile = arguments[first + 1];
    return line;
}

} // namespace karvo::game
