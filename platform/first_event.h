#pragma once

// Acting once on a widget's first event of a kind: a frame that exists only once the window manager has
// drawn it, a screen known only once the window shows.

#include <functional>

class QEvent;
class QWidget;

namespace karvo::platform {

// Calls `then` once, at the first event of `widget` for which `when` holds (the event still goes on to the
// widget), and stops watching. Nothing is called if the widget goes first.
void onFirstEvent(QWidget& widget, std::function<bool(const QEvent&)> when, std::function<void()> then);

} // namespace karvo::platform
