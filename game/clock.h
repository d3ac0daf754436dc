#pragma once

// Today's date for the checks that refuse draws from the future.
//
// A dialog is handed a Clock by whoever builds it: the program passes a SystemClock, tests a TestClock set
// to the day they need. The model calls today() where it needs the date; an unreadable clock gives no date,
// and the checks that need one are then skipped.

#include "dates.h"

#include <optional>

namespace karvo::game {

class Clock
{
  public:
    virtual ~Clock() = default;
    virtual std::optional<Date> today() const = 0;
};

// The local date of the machine.
class SystemClock final : public Clock
{
  public:
    std::optional<Date> today() const override;
};

// A clock that shows whatever day it was set to (or none, a clock that cannot be read).
class TestClock final : public Clock
{
  public:
    explicit TestClock(std::optional<Date> today = std::nullopt) : m_today(today) {}
    void set(std::optional<Date> today) { m_today = today; }
    std::optional<Date> today() const override { return m_today; }

  private:
    std::optional<Date> m_today;
};

// The calendar date of broken-down local time: years since 1900 (a count below 70 is read as years since
// 2000, as clocks that keep two digits give it), months from 0, days from 1.
Date dateFromLocalTime(int yearsSince1900, int monthFrom0, int day);

} // namespace karvo::game
