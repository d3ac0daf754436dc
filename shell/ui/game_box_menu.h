#pragma once

#include "platform/menu_builder.h"

#include <QHash>
#include <QList>

class QAction;
class QMenuBar;

namespace karvo::shell {

using platform::MenuEntry;

// The GameBox's menu bar, in order.
const QList<MenuEntry>& gameBoxMenu();

// Fills the menu bar; every item and every submenu's own action is returned under its id.
QHash<int, QAction*> buildGameBoxMenu(QMenuBar& bar);

} // namespace karvo::shell
