/*
 * Turns the machine's clock into a local calendar date; if the time cannot be read or converted,
 * today() returns no date instead of a wrong one.
 */
#include "clock.h"

#include <ctime>

namespace karvo::game {

Date dateFromLocalTime(int yearsSince1900, int monthFrom0, int day)
{
    // Both 124 and 24 become 2024.
    const int year = yearsSince1900 < 70 ? yearsSince1900 + 2000 : yearsSince1900 + 1900;
    return Date{year, monthFrom0 + 1, day};
}

std::optional<Date> SystemClock::today() const
{
    const std::time_t now = std::time(nullptr);
    if (now == static_cast<std::time_t>(-1))
        return std::nullopt;
    std::tm local{};
    if (::localtime_r(&now, &local) == nullptr)
        return std::nullopt;
    return dateFromLocalTime(local.tm_year, local.tm_mon, local.tm_mday);
}

} // namespace karvo::game
