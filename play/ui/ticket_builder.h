#pragma once

#include "platform/control_hints.h"

#include <QMainWindow>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace karvo::shell {
class Application;
}
namespace karvo::platform {
class ButtonFlash;
class SpinButton;
} // namespace karvo::platform

namespace karvo::play::ui {

namespace builder {
enum : int
{
    OptionsMenu = 3352,
    Execute = 3356,
    Quit = 3362,
    HelpItem = 3372,
    ExecuteButton = 252,
    QuitButton = 249,
    HelpButton = 250,
    RandomRadio = 334,
    ManualRadio = 333,
    TotalSpin = 233,
    EachSpin = 234,
    SequentialSpin = 238,
    TotalLabel = 253,
    EachLabel = 254,
    SequentialLabel = 255,
};
inline constexpr int kMaxTickets = 1500;
inline constexpr int kExtendedPanel = 3070;
} // namespace builder

class PlayBox;
class TicketBuilder;

// Opens the PlayBox's Ticket Builder: made on first use (it lives until the PlayBox goes), shown again with
// Random selected. Null without a PlayBox or when the window cannot be made.
TicketBuilder* openTicketBuilder(shell::Application& app);
TicketBuilder* ticketBuilder(const shell::Application& app);

// The numbers a ticket may hold: the sums of minPlay and maxPlay over the sets drawn from their own cage.
struct TicketSize
{
    int low = 1;
    int high = 1;
};
TicketSize ticketSize(const shell::Application& app);

// The window that asks for random tickets from the Bucket, or opens the manual ticket editor.
class TicketBuilder : public QMainWindow, public platform::ControlHints
{
    Q_OBJECT

  public:
    static constexpr char kTitle[] = "Ticket Builder";
    static constexpr int kDefaultX = 1;
    static constexpr int kDefaultY = 412;
    static constexpr int kWidth = 163;

    TicketBuilder(shell::Application& app, PlayBox& playBox);
    ~TicketBuilder() override;

    // Shows the window (Random selected when it was hidden), brings it forward, focuses the ticket total.
    void present();
    void runCommand(int commandId);
    void quit();
    void showFocusHelp();

    platform::SpinButton* totalSpin() const { return m_spins[0]; }
    platform::SpinButton* eachSpin() const { return m_spins[1]; }
    platform::SpinButton* sequentialSpin() const { return m_spins[2]; }
    QRadioButton* randomRadio() const { return m_random; }
    QRadioButton* manualRadio() const { return m_manual; }
    QPushButton* button(int id) const;

    // ControlHints.
    QString hintFor(int controlId) const override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls(TicketSize size);
    void execute();
    void correct(int spinId);
    void stepFocus(int direction);
    QList<QWidget*> focusStops() const;
    void savePlacement();

    shell::Application& m_app;
    PlayBox& m_playBox;
    TicketSize m_size;
    std::array<platform::SpinButton*, 3> m_spins{};
    std::array<QPushButton*, 3> m_buttons{};
    QRadioButton* m_random = nullptr;
    QRadioButton* m_manual = nullptr;
    platform::ButtonFlash* m_flash;
    bool m_busy = false;
};

} // namespace karvo::play::ui
