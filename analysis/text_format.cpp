#include "text_format.h"

#include <cstdarg>
#include <cstdio>

namespace karvo::analysis {

void appendFormat(std::string& text, const char* format, ...)
{
    char buffer[256];
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof buffer) {
        text.append(buffer, static_cast<std::size_t>(length));
    } else if (length > 0) {
        const std::size_t at = text.size();
        text.resize(at + static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data() + at, static_cast<std::size_t>(length) + 1, format, again);
        text.resize(at + static_cast<std::size_t>(length));
    }
    va_end(again);
}

std::string_view baseName(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string withExtension(std::string_view path, std::string_view extension)
{
    const std::size_t nameStart = path.size() - baseName(path).size();
    const std::size_t dot = path.rfind('.');
    std::string name(dot != std::string_view::npos && dot >= nameStart ? path.substr(0, dot) : path);
    name += '.';
    name += extension;
    return name;
}

} // namespace karvo::analysis
