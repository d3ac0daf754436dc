#include "file_names.h"

#include "game_header.h"

namespace karvo::game {

std::string baseName(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string gameNameFor(std::string_view path)
{
    std::string name = baseName(path);
    constexpr std::size_t kMost = kGameNameSize - 1;
    if (name.size() > kMost) {
        std::size_t cut = kMost;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut; // the cut falls inside a character: it goes whole
        name.resize(cut);
    }
    return name;
}

std::string withExtension(std::string_view path, std::string_view extension)
{
    const std::size_t mark = path.find_last_of("./");
    std::string name(mark != std::string_view::npos && path[mark] == '.' ? path.substr(0, mark) : path);
    name += '.';
    name += extension;
    return name;
}

std::string extensionOf(std::string_view path)
{
    const std::size_t mark = path.find_last_of("./");
    if (mark == std::string_view::npos || path[mark] != '.')
        return {};
    return std::string(path.substr(mark + 1));
}

std::string withExtensionAdded(std::string_view path, std::string_view extension)
{
    const std::string name = baseName(path);
    if (extension.empty() || name.empty() || name.find('.') != std::string::npos)
        return std::string(path);
    return std::string(path) + '.' + std::string(extension);
}

} // namespace karvo::game
