#pragma once

#include <optional>
#include <string>
#include <vector>

namespace karvo::game {

// The game program's command line: an optional switch beginning with "-", then the game file.
struct CommandLine
{
    std::optional<std::string> commandSwitch;
    std::optional<std::string> gameFile;
};

// `arguments` excludes the program name. After the switch: none opens nothing, one names the game file,
// two or more name it by the second of them.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

} // namespace karvo::game
