#include "menu_builder.h"

#include "menu_help.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace karvo::platform {

QList<QKeySequence> commandKeys(const char* key)
{
    const QKeySequence sequence(QString::fromLatin1(key));
    if (sequence.isEmpty())
        return {};
    QList<QKeySequence> keys{sequence};
    const QKeyCombination combination = sequence[0];
    const Qt::Key k = combination.key();
    if (combination.keyboardModifiers() == Qt::ControlModifier && k >= Qt::Key_A && k <= Qt::Key_Z)
        keys.append(QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | k));
    return keys;
}

namespace {

QString menuText(const char* text)
{
    // Menu texts are UTF-8 (the ellipsis of "Import CSV\u2026").
    QString s = QString::fromUtf8(text);
    s.replace(QLatin1Char('~'), QLatin1Char('&'));
    return s;
}

} // namespace

QHash<int, QAction*> buildMenu(QMenuBar& bar, const QList<MenuEntry>& entries)
{
    QHash<int, QAction*> actions;
    QList<QMenu*> open;
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
        case MenuEntry::Submenu: {
            QMenu* menu = open.isEmpty() ? bar.addMenu(menuText(entry.text))
                                         : open.back()->addMenu(menuText(entry.text));
            menu->menuAction()->setData(entry.id);
            actions.insert(entry.id, menu->menuAction());
            open.append(menu);
            break;
        }
        case MenuEntry::End:
            open.removeLast();
            break;
        case MenuEntry::Separator:
            open.back()->addSeparator();
            break;
        case MenuEntry::Item: {
            QAction* action = open.back()->addAction(menuText(entry.text));
            action->setData(entry.id);
            action->setShortcuts(commandKeys(entry.key));
            actions.insert(entry.id, action);
            break;
        }
        }
    }
    return actions;
}

QHash<int, QAction*> buildCommandMenu(QMainWindow& window, const QList<MenuEntry>& entries,
                                      MenuCommands commands)
{
    QMenuBar& bar = *window.menuBar();
    QHash<int, QAction*> actions = buildMenu(bar, entries);
    if (commands.helpItem != 0) {
        QAction* help = bar.addAction(QStringLiteral("&Help"));
        help->setData(commands.helpItem);
        actions.insert(commands.helpItem, help);
    }
    if (QAction* quit = actions.value(commands.escapeItem); quit != nullptr && commands.escapeItem != 0)
        quit->setShortcuts(quit->shortcuts() << QKeySequence(Qt::Key_Escape));
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        if (!it.value()->menu())
            QObject::connect(it.value(), &QAction::triggered, &window,
                             [run = commands.run, id = it.key()] { run(id); });
    }
    if (commands.itemHelp)
        new MenuHelp(bar, std::move(commands.itemHelp));
    return actions;
}

} // namespace karvo::platform
