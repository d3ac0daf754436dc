#pragma once

#include <QList>
#include <functional>
#include <initializer_list>

class QEvent;
class QObject;
class QWidget;

namespace karvo::platform {

class ButtonFlash;

// F1 anywhere in the window (its controls included) shows its help: the one F1 of every window and dialog.
void addHelpKey(QWidget& window, std::function<void()> showHelp);
// F1, F8 and F7 of a window that steps the focus through its controls: help for the focused control, the
// next and the previous control (direction 1 and -1).
void addStepKeys(QWidget& window, std::function<void()> help, std::function<void(int direction)> step);

// What F1 gives help for: the id of the control that has the window's focus (a spin button for the line
// edit inside it); 0 when it carries none.
int focusedControlId(const QWidget& window);

// Where F8 (direction 1) or F7 (-1) takes the focus from `focused` along `stops`: the next enabled stop,
// round from the last to the first and back. From a control outside the list: the first (or the last)
// enabled stop, or null when `fromOutside` is false. Null when no stop is enabled.
QWidget* steppedStop(const QList<QWidget*>& stops, const QWidget* focused, int direction, bool fromOutside);

// F8 or F7 carried out: the focus goes from `focused` to the stop `steppedStop` names, as a key moves it (so
// the focus frame shows), and a push button reached flashes. The stop reached, for its hint; null when the
// focus stays where it is.
QWidget* stepFocus(const QList<QWidget*>& stops, const QWidget* focused, int direction, bool fromOutside,
                   ButtonFlash& flash);

// The ShortcutOverride of Ctrl and one of the letters: a field with the focus would take the key as its own
// (a spin's Ctrl+X cuts), so its event filter leaves the event unaccepted and the window's menu key runs.
bool isMenuKeyOverride(const QEvent& event, std::initializer_list<int> letters);

} // namespace karvo::platform
