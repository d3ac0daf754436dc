#pragma once

#include <utility>

namespace karvo::platform {

// Sets a window's busy flag for as long as it lives and then puts back what was there, so that the
// notifications a window causes itself while it fills its controls can be told apart from the user's.
class BusyGuard
{
  public:
    explicit BusyGuard(bool& flag) : m_flag(flag), m_old(std::exchange(flag, true)) {}
    ~BusyGuard() { m_flag = m_old; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

  private:
    bool& m_flag;
    bool m_old;
};

} // namespace karvo::platform
