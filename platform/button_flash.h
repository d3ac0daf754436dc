#pragma once

#include <QAbstractButton>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>

namespace karvo::platform {

// Flashes a quick button for the keyboard: for a moment the button looks as it would in the other state
// (an enabled button greyed, a disabled one lit), then it looks as before. Only its look changes, so it
// keeps the focus and what it can do while it flashes.
class ButtonFlash : public QObject
{
    Q_OBJECT

  public:
    static constexpr std::chrono::milliseconds kDuration{100};

    explicit ButtonFlash(QObject* parent = nullptr, std::chrono::milliseconds duration = kDuration);
    ~ButtonFlash() override;

    // Starts the flash of this button; a flash still going on elsewhere ends first.
    void flash(QAbstractButton* button);
    // Ends a flash going on now.
    void restore();

    bool flashing() const { return m_button != nullptr; }
    QAbstractButton* button() const { return m_button; }
    std::chrono::milliseconds duration() const { return m_duration; }
    void setDuration(std::chrono::milliseconds duration) { m_duration = duration; }

  private:
    std::chrono::milliseconds m_duration;
    QTimer m_timer;
    QPointer<QAbstractButton> m_button;
    QIcon m_icon;
};

} // namespace karvo::platform
