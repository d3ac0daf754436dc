#include "file_names.h"

namespace karvo::game {

std::string baseName(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string withExtension(std::string_view path, std::string_view extension)
{
    const std::size_t mark = path.find_last_of("./");
    std::string name(mark != std::string_view::npos && path[mark] == '.' ? path.substr(0, mark) : path);
    name += '.';
    name += extension;
    return name;
}

} // namespace karvo::game
