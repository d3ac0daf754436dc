/*
 * An event filter on the whole application that sees key presses before the widgets they go to.
 * eventFilter hands each event to the static take, which tries the push button rule and then the
 * text field rule, and swallows the event when either takes it. The constructor and destructor add
 * and remove the filter.
 */
#include "key_rules.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace karvo::platform {

namespace {

// Dynamic property that keepsOwnEnter sets and pressesButton reads on the same button.
constexpr const char* kOwnEnter = "karvoKeepsOwnEnter";

bool isTextField(const QObject* watched)
{
    return qobject_cast<const QLineEdit*>(watched) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(watched) != nullptr ||
           qobject_cast<const QTextEdit*>(watched) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(watched) != nullptr;
}

bool pressesButton(QObject* watched, const QKeyEvent& press)
{
    if (press.key() != Qt::Key_Return && press.key() != Qt::Key_Enter)
        return false;
    // Enter on the keypad carries KeypadModifier, so it is masked out; Ctrl+Enter or Shift+Enter
    // is passed on.
    if ((press.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr || !button->isEnabled() || !button->isVisible() ||
        button->property(kOwnEnter).toBool())
        return false;
    // A held key clicks once; its repeats are swallowed without another click.
    if (!press.isAutoRepeat())
        button->click();
    return true;
}

bool altLetterInField(const QObject* watched, const QKeyEvent& press)
{
    // AltGr arrives as Ctrl+Alt on some systems and types characters of its own: left alone.
    const Qt::KeyboardModifiers held = press.modifiers();
    if (!held.testFlag(Qt::AltModifier) || held.testFlag(Qt::ControlModifier) ||
        held.testFlag(Qt::MetaModifier))
        return false;
    // Keys without printable text, such as Alt+Left, still reach the field.
    if (press.text().isEmpty() || !press.text().at(0).isPrint())
        return false;
    return isTextField(watched);
}

} // namespace

KeyRules::KeyRules(QObject* parent) : QObject(parent)
{
    if (qApp != nullptr)
        qApp->installEventFilter(this);
}

KeyRules::~KeyRules()
{
    // The application object may already be gone when this one is destroyed.
    if (qApp != nullptr)
        qApp->removeEventFilter(this);
}

void KeyRules::keepsOwnEnter(QPushButton& button)
{
    button.setProperty(kOwnEnter, true);
}

bool KeyRules::take(QObject* watched, const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& press = static_cast<const QKeyEvent&>(event);
    return pressesButton(watched, press) || altLetterInField(watched, press);
}

bool KeyRules::eventFilter(QObject* watched, QEvent* event)
{
    if (take(watched, *event))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace karvo::platform
