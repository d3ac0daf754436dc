#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace karvo::test {

// An include line the layer table forbids: where it is (the path from the source root, 1-based line), what it
// names (resolved from the root) and which rule it breaks.
struct ForbiddenInclude
{
    std::string file;
    int line = 0;
    std::string included;
    std::string rule;
};

// The layer of a source path from the root ("game/ui/x.cpp" -> "game/ui"): base, a model folder (game,
// analysis, play), platform, karvo, a window folder (<subsystem>/ui), a program folder (shell, cli,
// samples, install), or empty for what the table does not cover (tests, benchmarks, resources, ...).
std::string layerOf(const std::string& path);

// The rule that forbids a file of layer `from` to include one of layer `to`, or empty when it may.
std::string forbiddingRule(const std::string& from, const std::string& to);

// Every forbidden quoted include of the .h and .cpp files under the source root, in path and line order. A
// quoted name is found beside the including file first, then from the root (as the build finds it).
std::vector<ForbiddenInclude> forbiddenIncludes(const std::filesystem::path& root);

// "file:line: includes X: rule", one per line, for a failing test's message.
std::string describe(const std::vector<ForbiddenInclude>& found);

} // namespace karvo::test
