#include "hover_watcher.h"

#include "controls.h"
#include "hint_provider.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QWidget>

namespace karvo::platform {

HoverWatcher::HoverWatcher(QObject* parent) : QObject(parent)
{
    if (qApp != nullptr)
        qApp->installEventFilter(this);
}

HoverWatcher::~HoverWatcher()
{
    if (qApp != nullptr)
        qApp->removeEventFilter(this);
}

QWidget* HoverWatcher::controlOf(QWidget* widget)
{
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (hasControlId(w))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

HintProvider* HoverWatcher::providerOf(QWidget* widget)
{
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (auto* provider = dynamic_cast<HintProvider*>(w))
            return provider;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void HoverWatcher::hover(QWidget* widget)
{
    if (widget == nullptr)
        return;
    HintProvider* provider = providerOf(widget);
    if (provider == nullptr)
        return;
    QWidget* control = controlOf(widget);
    provider->hoverHint(control != nullptr ? controlIdOf(control) : 0, control != nullptr ? control : widget);
}

bool HoverWatcher::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::Leave)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr)
        return false;
    if (type == QEvent::Leave) {
        pointerLeft(widget);
        return false;
    }
    // Entering a window from outside enters every widget down to the one under the pointer, outermost
    // first: only the innermost of them is the place the pointer rests on.
    const auto* enter = static_cast<QEnterEvent*>(event);
    if (widget->childAt(enter->position().toPoint()) != nullptr)
        return false;
    m_lastHovered = widget;
    hover(widget);
    return false;
}

// Going back from a control to the surface around it enters nothing new, so the widget now under the pointer
// is asked for when it is one of the left widget's own ancestors. Anything else gets its own enter event.
void HoverWatcher::pointerLeft(QWidget* widget)
{
    if (widget != m_lastHovered)
        return;
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (under == nullptr || under == widget || !under->isAncestorOf(widget))
        return;
    m_lastHovered = under;
    hover(under);
}

} // namespace karvo::platform
