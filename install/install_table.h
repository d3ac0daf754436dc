#pragma once

#include <span>
#include <string_view>

namespace karvo::install {

// What the per-entry object step makes of an entry once it is in place.
enum class ObjectKind
{
    None,
    ProgramFile, // the game program
    DataFile,    // a sample game, given the game icon
    Folder,      // a folder made in the destination; nothing is copied for it
};

struct InstallEntry
{
    std::string_view fileName;
    ObjectKind kind = ObjectKind::None;
    std::string_view iconFile; // empty: none
};

// The files the installer copies, in the order it copies them.
std::span<const InstallEntry> installTable();

// The names the installer and the game program agree on.
inline constexpr std::string_view kProgramFile = "PMKARVO";
inline constexpr std::string_view kProfileFile = "PMKARVO.INI";
inline constexpr std::string_view kClosedFolderIcon = "CHESTC.ICO";
inline constexpr std::string_view kOpenFolderIcon = "CHESTO.ICO";

} // namespace karvo::install
