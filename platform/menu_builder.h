#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <functional>

class QAction;
class QMainWindow;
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

// How a frame window's menu reaches the window's commands.
struct MenuCommands
{
    std::function<void(int id)> run = {};      // every item (not a submenu) carries out its id
    std::function<void(int id)> itemHelp = {}; // F1 over an item or submenu (MenuHelp); none when not given
    int helpItem = 0; // when not 0: a top-level "Help" item of this id, run like the others
    // When not 0: the item that Escape runs too, the window's Quit or Close. Escape never runs anything else
    // (nothing that discards or changes work), and the main windows name none.
    int escapeItem = 0;
};

// Fills the window's menu bar from the table as buildMenu does and wires it as `commands` says. Returns
// the actions under their ids, the Help item's among them.
QHash<int, QAction*> buildCommandMenu(QMainWindow& window, const QList<MenuEntry>& entries,
                                      MenuCommands commands);

} // namespace karvo::platform
