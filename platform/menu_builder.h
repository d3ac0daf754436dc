#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>

class QAction;
class QMenuBar;

namespace karvo::platform {

// One line of a window's menu: a submenu that opens, the end of the open submenu, an item or a separator.
struct MenuEntry
{
    enum Kind
    {
        Submenu,
        End,
        Item,
        Separator,
    };
    Kind kind = Item;
    int id = 0;
    const char* text = ""; // "~" marks the mnemonic, "\t" the key text
    const char* key = "";  // the key, as QKeySequence reads it
};

// The keys of an item: the key, and for a Ctrl+letter key the same with Shift, so that the letter works in
// both cases.
QList<QKeySequence> commandKeys(const char* key);

// Fills the menu bar from the table; every item and every submenu's own action is returned under its id
// (the id is also the action's data).
QHash<int, QAction*> buildMenu(QMenuBar& bar, const QList<MenuEntry>& entries);

} // namespace karvo::platform
