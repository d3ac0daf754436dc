#include "web_source.h"

namespace karvo::cli {

// This build has no Qt: there is nothing to download with.
Result<std::vector<std::uint8_t>> downloadForCommand(const std::string&)
{
    return Failure{"Update from the Web", "This karvo was built without downloads: save the file from the "
                                          "lottery's site and give its name instead."};
}

} // namespace karvo::cli
