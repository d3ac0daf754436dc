#pragma once

#include <string>

namespace karvo {

// Whether two paths name one file, links followed: the same device and the same file on it (a hard link or
// another spelling of the path counts). False when either does not exist.
bool sameFile(const std::string& first, const std::string& second);

} // namespace karvo
