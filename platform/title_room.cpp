#include "title_room.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

namespace karvo::platform {

int titleRoom(const QWidget& window)
{
    // Desktops draw the title in a bold face, with the window's icon and three buttons beside it.
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int iconAndButtons = 6 * metrics.height() + 2 * metrics.averageCharWidth();
    return metrics.horizontalAdvance(window.windowTitle()) * 11 / 10 + iconAndButtons;
}

} // namespace karvo::platform
