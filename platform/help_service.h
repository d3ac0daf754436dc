#pragma once

class QString;
class QWidget;

namespace karvo::platform {

// The program's help: panels by id, and the pages of the Help menu. Until help was set up for the main
// window every request does nothing.
class HelpService
{
  public:
    virtual ~HelpService() = default;
    // Sets help up from the help file for the main window `frame`; false, after telling the user, when it
    // cannot be.
    virtual bool create(const QString& windowTitle, const QString& helpFile, QWidget* frame) = 0;
    virtual bool enabled() const = 0;
    virtual void showPanel(int panelId, QWidget* owner) = 0;
    virtual void showIndex(QWidget* owner) = 0;
    // The window's extended help panel; the general page when it is 0.
    virtual void showGeneralHelp(QWidget* owner, int extendedPanel) = 0;
    virtual void showKeysHelp(QWidget* owner) = 0;
    virtual void showUsingHelp(QWidget* owner) = 0;
};

class NoHelp final : public HelpService
{
  public:
    bool create(const QString&, const QString&, QWidget*) override { return false; }
    bool enabled() const override { return false; }
    void showPanel(int, QWidget*) override {}
    void showIndex(QWidget*) override {}
    void showGeneralHelp(QWidget*, int) override {}
    void showKeysHelp(QWidget*) override {}
    void showUsingHelp(QWidget*) override {}
};

} // namespace karvo::platform
