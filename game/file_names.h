#pragma once

#include <string>
#include <string_view>

namespace karvo::game {

// File names as the commands propose and show them. Only "/" separates folders; "\" and ":" are file name
// characters.

// The part of a path after its last "/".
std::string baseName(std::string_view path);

// The name a game takes from the path of its file: the base name, cut to the 32 bytes of the game's name
// field without splitting a UTF-8 character.
std::string gameNameFor(std::string_view path);

// The path with its file name's extension (the text after the name's last ".") replaced, or with "." and the
// extension appended when the name has none; a folder may hold dots. An empty path gives "." and the
// extension.
std::string withExtension(std::string_view path, std::string_view extension);

// The extension of the path's file name (the text after its last "."), empty when it has none; "*.KRV"
// gives "KRV".
std::string extensionOf(std::string_view path);
// The path as it is when its file name has an extension (or when `extension` is empty), else with "." and
// the extension appended: a name typed without one still names a file of its kind.
std::string withExtensionAdded(std::string_view path, std::string_view extension);

} // namespace karvo::game
