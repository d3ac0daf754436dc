#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>

class QAction;
class QMenuBar;

namespace karvo::shell {

// One line of the GameBox's menu: a submenu that opens, the end of the open submenu, an item or a separator.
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

// The GameBox's menu bar, in order.
const QList<MenuEntry>& gameBoxMenu();

// The keys of an item: the key, and for a Ctrl+letter key the same with Shift, so that the letter works in
// both cases.
QList<QKeySequence> commandKeys(const char* key);

// Fills the menu bar; every item and every submenu's own action is returned under its id.
QHash<int, QAction*> buildGameBoxMenu(QMenuBar& bar);

} // namespace karvo::shell
