#include "install/install_paths.h"

#include <filesystem>
#include <system_error>

namespace karvo::install {

namespace fs = std::filesystem;

std::string sourceFolderOf(std::string_view programPath)
{
    const auto slash = programPath.rfind('/');
    if (slash == std::string_view::npos)
        return "./";
    return std::string(programPath.substr(0, slash + 1));
}

Destination destinationFrom(std::string_view typed, std::string_view home, std::string_view currentFolder)
{
    std::string text(typed);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.erase(0, 1);
    if (text.empty())
        return {};
    if (text == "~" || text.starts_with("~/"))
        text = std::string(home) + text.substr(1);

    fs::path path(text);
    if (path.is_relative())
        path = fs::path(currentFolder) / path;
    std::string folder = path.lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (folder.empty() || folder == "/")
        return {};

    Destination destination;
    destination.folder = folder;
    destination.path = folder + "/";
    const auto slash = folder.rfind('/');
    destination.name = folder.substr(slash + 1);
    return destination;
}

bool sameFolder(const std::string& a, const std::string& b)
{
    std::error_code error;
    const fs::path first = fs::weakly_canonical(a, error);
    if (error)
        return false;
    const fs::path second = fs::weakly_canonical(b, error);
    if (error)
        return false;
    auto trimmed = [](const fs::path& p) {
        std::string s = p.string();
        while (s.size() > 1 && s.back() == '/')
            s.pop_back();
        return s;
    };
    return trimmed(first) == trimmed(second);
}

} // namespace karvo::install
