#pragma once

#include <string>

namespace karvo::install {

// Gives a file or folder its own icon in GNOME-family file managers (GIO's metadata::custom-icon), where a
// GIO session runs; does nothing elsewhere. Failures are ignored: the icon is a nicety.
void setGioCustomIcon(const std::string& path, const std::string& iconPath);

} // namespace karvo::install
