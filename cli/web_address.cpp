#include "web_source.h"

#include <algorithm>
#include <cctype>

namespace karvo::cli {

bool isWebAddress(std::string_view source)
{
    const auto startsWith = [source](std::string_view scheme) {
        return source.size() >= scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), source.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return startsWith("http://") || startsWith("https://");
}

} // namespace karvo::cli
