#pragma once

#include <QString>

namespace karvo::platform {

// Shows the fly-over hint of the control under the pointer (in the Information Block).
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

// Hands hints on to the service set last: the windows get the relay when the program starts, and the
// Information Block that shows the hints joins it once the main window has made it.
class HintRelay final : public HintService
{
  public:
    void setTarget(HintService* target) { m_target = target; }
    void showHint(const QString& text) override
    {
        if (m_target != nullptr)
            m_target->showHint(text);
    }

  private:
    HintService* m_target = nullptr;
};

} // namespace karvo::platform
