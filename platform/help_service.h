#pragma once

class QWidget;

namespace karvo::platform {

// Shows help panels by id. Until the help viewer is set up every request does nothing.
class HelpService
{
  public:
    virtual ~HelpService() = default;
    virtual void showPanel(int panelId, QWidget* owner) = 0;
};

class NoHelp final : public HelpService
{
  public:
    void showPanel(int, QWidget*) override {}
};

} // namespace karvo::platform
