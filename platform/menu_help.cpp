/*
 * Turns a plain F1 press on the menu bar or one of its menus into one handler call with the
 * highlighted action's data as a number.
 */
#include "menu_help.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace karvo::platform {

MenuHelp::MenuHelp(QMenuBar& bar, Handler handler) : QObject(&bar), m_bar(bar), m_handler(std::move(handler))
{
    m_bar.installEventFilter(this);
    // Menus are collected once, here, so the bar has to be filled before this object is created.
    for (QMenu* menu : m_bar.findChildren<QMenu*>())
        menu->installEventFilter(this);
}

bool MenuHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
        static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier)
        return false;
    QAction* item = nullptr;
    if (auto* menu = qobject_cast<QMenu*>(watched))
        item = menu->activeAction() != nullptr ? menu->activeAction() : menu->menuAction();
    else if (watched == &m_bar)
        item = m_bar.activeAction();
    if (item == nullptr)
        return false;
    const int id = item->data().toInt();
    // The popups close before the handler runs, so nothing it opens competes with an open menu.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    m_handler(id);
    return true;
}

} // namespace karvo::platform
