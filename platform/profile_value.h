#pragma once

#include "placement.h"

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace karvo::platform {

// The two applications of the program's profile: settings, and window placements with the list font.
inline constexpr char kSettingsApplication[] = "PMKARVO";
inline constexpr char kPlacementApplication[] = "PMKARVOSWP";

// A value of the profile, declared once per setting (profile_settings.h): the application and key it is
// stored under, the bytes it takes, and the type it is read and written as.
template <class T> struct ProfileValue
{
    const char* application;
    const char* key;
    int size;
};

using ProfileNumber = ProfileValue<std::uint32_t>; // 32 bits, little-endian
using ProfileBytes = ProfileValue<QByteArray>;     // raw bytes
using ProfilePlacement = ProfileValue<Placement>;  // a window position record

constexpr ProfileNumber settingsNumber(const char* key)
{
    return {kSettingsApplication, key, 4};
}
constexpr ProfilePlacement windowPlacement(const char* key)
{
    return {kPlacementApplication, key, Placement::kSize};
}

std::uint32_t decodeUInt32(const QByteArray& bytes); // missing bytes read as zero
QByteArray encodeUInt32(std::uint32_t value);

// How each type is stored; nothing when the stored bytes do not make one.
template <class T> struct ProfileCodec;
template <> struct ProfileCodec<std::uint32_t>
{
    static std::optional<std::uint32_t> decode(const QByteArray& bytes) { return decodeUInt32(bytes); }
    static QByteArray encode(std::uint32_t value) { return encodeUInt32(value); }
};
template <> struct ProfileCodec<QByteArray>
{
    static std::optional<QByteArray> decode(const QByteArray& bytes) { return bytes; }
    static QByteArray encode(const QByteArray& value) { return value; }
};
template <> struct ProfileCodec<Placement>
{
    static std::optional<Placement> decode(const QByteArray& bytes) { return Placement::decode(bytes); }
    static QByteArray encode(const Placement& value) { return value.encode(); }
};

} // namespace karvo::platform
