#pragma once

class QWidget;

namespace karvo::platform {

// The width a window needs for the desktop to show its whole title, with the icon and the title bar's
// buttons beside it: a window sized by its contents alone gets its title cut short.
int titleRoom(const QWidget& window);

} // namespace karvo::platform
