#pragma once

#include <QObject>

class QEvent;
class QPushButton;

namespace karvo::platform {

// The program's keys that hold in every window, watched on the running application:
// - Enter (or Return) on the focused push button presses it, as Space does; a button whose window steers
//   its own row of buttons (flash, hint, a beep on a disabled one) is marked `keepsOwnEnter` and left to
//   it. Enter in a field presses nothing here.
// - An Alt+letter never reaches a text field (line edit, multi-line field, spin button): with a menu
//   mnemonic it opens the menu before, and without one it is dropped instead of typed.
class KeyRules : public QObject
{
    Q_OBJECT

  public:
    // Installs itself on the running application; it stops watching when destroyed.
    explicit KeyRules(QObject* parent = nullptr);
    ~KeyRules() override;

    // The window handles Enter on this button itself.
    static void keepsOwnEnter(QPushButton& button);

    // Whether the rules take this event to `watched` (and carry it out: the button pressed, the key dropped).
    static bool take(QObject* watched, const QEvent& event);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace karvo::platform
