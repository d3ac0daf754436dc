#include "focus_steps.h"

#include "button_flash.h"
#include "controls.h"
#include "hover_watcher.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

namespace karvo::platform {

namespace {

void addWindowKey(QWidget& window, Qt::Key key, std::function<void()> slot)
{
    auto* shortcut = new QShortcut(QKeySequence(key), &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, std::move(slot));
}

} // namespace

void addHelpKey(QWidget& window, std::function<void()> showHelp)
{
    addWindowKey(window, Qt::Key_F1, std::move(showHelp));
}

void addStepKeys(QWidget& window, std::function<void()> help, std::function<void(int direction)> step)
{
    addHelpKey(window, std::move(help));
    addWindowKey(window, Qt::Key_F8, [step] { step(1); });
    addWindowKey(window, Qt::Key_F7, [step] { step(-1); });
}

int focusedControlId(const QWidget& window)
{
    return controlIdOf(HoverWatcher::controlOf(window.focusWidget()));
}

QWidget* steppedStop(const QList<QWidget*>& stops, const QWidget* focused, int direction, bool fromOutside)
{
    const int count = static_cast<int>(stops.size());
    int index = -1;
    for (int i = 0; i < count; ++i) {
        if (focused != nullptr && (stops[i] == focused || stops[i]->isAncestorOf(focused)))
            index = i;
    }
    if (index < 0) {
        if (!fromOutside)
            return nullptr;
        index = direction > 0 ? -1 : count;
    }
    for (int tries = 0; tries < count; ++tries) {
        index = (index + direction + count) % count;
        if (stops[index]->isEnabled())
            return stops[index];
    }
    return nullptr;
}

QWidget* stepFocus(const QList<QWidget*>& stops, const QWidget* focused, int direction, bool fromOutside,
                   ButtonFlash& flash)
{
    QWidget* next = steppedStop(stops, focused, direction, fromOutside);
    if (next == nullptr)
        return nullptr;
    next->setFocus(Qt::ShortcutFocusReason);
    if (auto* button = qobject_cast<QPushButton*>(next))
        flash.flash(button);
    return next;
}

bool isMenuKeyOverride(const QEvent& event, std::initializer_list<int> letters)
{
    if (event.type() != QEvent::ShortcutOverride)
        return false;
    const auto& press = static_cast<const QKeyEvent&>(event);
    if (!press.modifiers().testFlag(Qt::ControlModifier))
        return false;
    for (int letter : letters) {
        if (press.key() == letter)
            return true;
    }
    return false;
}

} // namespace karvo::platform
