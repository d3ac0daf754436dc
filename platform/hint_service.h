#pragma once

#include <QString>

namespace karvo::platform {

// Shows the fly-over hint of the control under the pointer. Until the Information Block exists the hints go
// nowhere.
class HintService
{
  public:
    virtual ~HintService() = default;
    virtual void showHint(const QString& text) = 0;
};

class NoHints final : public HintService
{
  public:
    void showHint(const QString&) override {}
};

} // namespace karvo::platform
