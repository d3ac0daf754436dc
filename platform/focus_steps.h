#pragma once

#include <QList>
#include <functional>
#include <initializer_list>

class QEvent;
class QWidget;

namespace karvo::platform {

// F1, F8 and F7 of a window that steps the focus through its controls: help for the focused control, the
// next and the previous control (direction 1 and -1).
void addStepKeys(QWidget& window, std::function<void()> help, std::function<void(int direction)> step);

// Where F8 (direction 1) or F7 (-1) takes the focus from `focused` along `stops`: the next enabled stop,
// round from the last to the first and back. From a control outside the list: the first (or the last)
// enabled stop, or null when `fromOutside` is false. Null when no stop is enabled.
QWidget* steppedStop(const QList<QWidget*>& stops, const QWidget* focused, int direction, bool fromOutside);

// The ShortcutOverride of Ctrl and one of the letters: a field with the focus would take the key as its own
// (a spin's Ctrl+X cuts), so its event filter leaves the event unaccepted and the window's menu key runs.
bool isMenuKeyOverride(const QEvent& event, std::initializer_list<int> letters);

} // namespace karvo::platform
