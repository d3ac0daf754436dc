/*
 * Checks which layers of a source tree may include which. A walk over the tree collects its .h and
 * .cpp files, and each quoted include in them is resolved to a path from the root. Both the
 * including file and the target are reduced to a layer name, and that pair decides which rule, if
 * any, is broken. An empty string means "nothing to say" at each stage: an unresolved name gives
 * an empty layer, which gives an empty rule, which reports nothing.
 */
#include "include_layers.h"

#include "base/file_read.h"

#include <algorithm>
#include <array>
#include <regex>
#include <string_view>

namespace karvo::test {

namespace fs = std::filesystem;

namespace {

constexpr std::array kModels{std::string_view("game"), std::string_view("analysis"), std::string_view("play")};
// Holds "shell" but not "shell/ui", so a test against this list misses the shell's windows and
// forbiddingRule names them separately.
constexpr std::array kPrograms{std::string_view("shell"), std::string_view("cli"), std::string_view("samples"),
                               std::string_view("install")};

bool isModel(const std::string& layer)
{
    return std::find(kModels.begin(), kModels.end(), layer) != kModels.end();
}

bool isWindows(const std::string& layer)
{
    return layer.ends_with("/ui");
}

std::vector<std::string> lines(const std::string& path)
{
    const ReadFailures failures{{"Layers", "cannot open " + path}, {"Layers", "cannot size " + path},
                                {"Layers", "no memory for " + path}, {"Layers", "cannot read " + path}};
    const auto read = readWholeFile(path, 8u << 20, failures);
    std::vector<std::string> result;
    // A failed read gives no lines at all, while an empty file gives one empty line.
    if (!read)
        return result;
    std::string current;
    for (const std::uint8_t byte : read.value().bytes) {
        if (byte == '\n') {
            result.push_back(std::move(current));
            // A moved-from string holds an unspecified value, so it is cleared before the next
            // line is gathered.
            current.clear();
        } else {
            current.push_back(static_cast<char>(byte));
        }
    }
    // Keeps a last line that has no newline; a file that ends in one gets an extra empty entry,
    // which matches no include.
    result.push_back(std::move(current));
    return result;
}

// The included file's path from the root, as the build finds it; empty when it is not in the tree (a
// generated file such as a moc output).
std::string resolved(const fs::path& root, const fs::path& includer, const std::string& name)
{
    // For play/ui/w2.cpp and "../../shell/ui/application.h" this exists and becomes
    // shell/ui/application.h. Both paths are made canonical first, so that links or dots in the
    // root do not distort the relative path.
    const fs::path beside = (root / includer).parent_path() / name;
    if (fs::exists(beside))
        return fs::relative(fs::weakly_canonical(beside), fs::weakly_canonical(root)).generic_string();
    if (fs::exists(root / name))
        return fs::path(name).lexically_normal().generic_string();
    return {};
}

} // namespace

std::string layerOf(const std::string& path)
{
    const auto slash = path.find('/');
    if (slash == std::string::npos)
        return {};
    const std::string top = path.substr(0, slash);
    const bool ui = path.compare(slash + 1, 3, "ui/") == 0;
    if (ui && (isModel(top) || top == "shell"))
        return top + "/ui";
    if (top == "base" || top == "platform" || top == "karvo" || isModel(top))
        return top;
    if (std::find(kPrograms.begin(), kPrograms.end(), top) != kPrograms.end())
        return top;
    return {};
}

std::string forbiddingRule(const std::string& from, const std::string& to)
{
    // Same-layer includes leave here, before the model rules below could reject analysis including
    // analysis.
    if (from.empty() || to.empty() || from == to)
        return {};
    const bool toProgram = std::find(kPrograms.begin(), kPrograms.end(), to) != kPrograms.end();
    if (from == "base")
        return "base uses nothing but the C++ library";
    if (isModel(from)) {
        if (to == "base" || to == "game")
            return {};
        // Play to analysis stops here; play to game/ui does not, since a window folder is not a
        // model, and gets the general rule below.
        if (isModel(to))
            return "a model uses only the game model below it";
        return "the model sees no window, platform, companion library or program";
    }
    if (from == "platform") {
        if (to == "base")
            return {};
        return "the platform knows nothing of a game, a ticket or a window of the program";
    }
    if (from == "karvo") {
        if (isWindows(to) || toProgram)
            return "the companion library uses no window and no program";
        return {};
    }
    if (isWindows(from)) {
        if (toProgram)
            return "a window folder never includes a program (shell/, cli/, samples/, install/)";
        // Reached for play/ui to shell/ui; shell/ui to itself has already been allowed above.
        if (to == "shell/ui")
            return "a window folder never includes the shell";
        return {};
    }
    // Of the layers layerOf returns, just the program folders get this far, and they may include
    // anything.
    return {};
}

std::vector<ForbiddenInclude> forbiddenIncludes(const fs::path& root)
{
    // Angle-bracket includes do not match. The backslash before the last quote keeps the raw
    // string from ending at that point.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<ForbiddenInclude> found;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        // Only directories are pruned, at any depth and with everything below them; a file called
        // build_info.cpp is still collected.
        if (it->is_directory() && (name.starts_with("build") || name.starts_with("."))) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (it->is_regular_file() && (ext == ".h" || ext == ".cpp"))
            files.push_back(fs::relative(it->path(), root));
    }
    // Directory iteration has no specified order, so sorting makes the report the same on each
    // run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string from = layerOf(file.generic_string());
        if (from.empty())
            continue;
        const std::vector<std::string> text = lines((root / file).string());
        for (std::size_t i = 0; i < text.size(); ++i) {
            std::smatch match;
            if (!std::regex_search(text[i], match, include))
                continue;
            const std::string target = resolved(root, file, match[1].str());
            const std::string rule = forbiddingRule(from, layerOf(target));
            if (!rule.empty())
                found.push_back({file.generic_string(), static_cast<int>(i + 1), target, rule});
        }
    }
    return found;
}

std::string describe(const std::vector<ForbiddenInclude>& found)
{
    std::string text;
    for (const ForbiddenInclude& f : found)
        text += f.file + ":" + std::to_string(f.line) + ": includes " + f.included + ": " + f.rule + "\n";
    return text;
}

} // namespace karvo::test
