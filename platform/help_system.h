#pragma once

#include "help_service.h"
#include "help_viewer.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace karvo::platform {

class MessageService;
class Speaker;

// The program's help: the help bundle registered from its file, associated with the main window, shown in
// the help viewer. Until it was set up without a fault every request does nothing.
class HelpSystem final : public HelpService
{
  public:
    // The viewer's pages sit under this root of the registered bundle.
    static constexpr const char* kRoot = ":/help/";

    HelpSystem(MessageService& messages, Speaker& speaker);
    ~HelpSystem() override; // unregisters the bundle and closes the viewer
    HelpSystem(const HelpSystem&) = delete;
    HelpSystem& operator=(const HelpSystem&) = delete;

    // Sets help up for the main window `frame`: the viewer's title, the bundle file and the window it serves.
    // Each fault tells the user ("Init Help") and leaves help switched off.
    bool create(const QString& windowTitle, const QString& helpFile, QWidget* frame) override;
    bool enabled() const override { return m_enabled; }

    void showPanel(int panelId, QWidget* owner) override;
    // The Help menu's four items.
    void showIndex(QWidget* owner) override;
    void showGeneralHelp(QWidget* owner, int extendedPanel) override;
    void showKeysHelp(QWidget* owner) override;
    void showUsingHelp(QWidget* owner) override;

    // The viewer, once a page was shown.
    HelpViewer* viewer() const { return m_viewer; }

  private:
    bool present(const QString& page);
    void showOrComplain(const QString& page, QWidget* owner, const char* title);
    void alarm();

    MessageService& m_messages;
    Speaker& m_speaker;
    bool m_enabled = false;
    QString m_windowTitle;
    QString m_registeredFile;
    QPointer<QWidget> m_frame;
    QPointer<HelpViewer> m_viewer;
};

} // namespace karvo::platform
