#pragma once

// Proving a guarantee for the PlayBox's tickets: the user names t and m; the numbers are cage 1's pool in
// the Bucket, or when that is empty every number the tickets' first cage plays. The outcome, with the first
// combinations no ticket covers, is shown in a message owned by the PlayBox.

#include <QDialog>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;

namespace karvo::play::ui {
struct PlayServices;
}
namespace karvo::platform {
class SpinButton;
}

namespace karvo::play::ui {

class WheelVerifyDialog : public QDialog
{
    Q_OBJECT

  public:
    static constexpr char kTitle[] = "Verify Wheel";
    // The holes the message lists before the rest are only counted.
    static constexpr std::size_t kHolesShown = 12;

    WheelVerifyDialog(PlayServices& app, QWidget* owner);

    platform::SpinButton* hitsSpin() const { return m_hits; }
    platform::SpinButton* drawnSpin() const { return m_drawn; }
    QPushButton* verifyButton() const { return m_verify; }
    const std::vector<std::uint8_t>& numbers() const { return m_numbers; }

  private:
    void verify();

    PlayServices& m_app;
    QWidget* m_owner;
    std::vector<std::uint8_t> m_numbers;
    platform::SpinButton* m_hits = nullptr;
    platform::SpinButton* m_drawn = nullptr;
    QPushButton* m_verify = nullptr;
};

// Opens the dialog for the current tickets (the one already open is brought forward). Null without tickets.
WheelVerifyDialog* openWheelVerify(PlayServices& app, QWidget* owner);

} // namespace karvo::play::ui
