/*
 * Steps a value around a circle of limits while typed numbers may lie outside it. stepBy() marks a
 * spin as running, and the release of the key or mouse button ends it with a single endSpin().
 */
#include "spin_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace karvo::platform {

SpinButton::SpinButton(QWidget* parent) : QSpinBox(parent)
{
    // The box itself takes any number a user types; the limits are the window's business.
    setRange(-999999, 999999);
    setValue(m_low);
    setAccelerated(true);
    connect(this, &QSpinBox::valueChanged, this, &SpinButton::changed);
}

void SpinButton::setLimits(int low, int high)
{
    // Reversed limits are put in order, which keeps the span in stepBy() at 1 or more. The shown
    // value is not adjusted.
    m_low = std::min(low, high);
    m_high = std::max(low, high);
}

void SpinButton::setLimitsAndValue(int low, int high, int value)
{
    setLimits(low, high);
    if (this->value() != value)
        setValue(value);
}

QAbstractSpinBox::StepEnabled SpinButton::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled; // the arrows wrap, so both always work
}

void SpinButton::stepBy(int steps)
{
    if (steps == 0)
        return;
    // With limits 1 to 49, a step up from 49 gives 1 + 49 % 49 = 1. A step down from 1 leaves
    // remainder -1, which the added span turns into 48, giving 49.
    const long long span = static_cast<long long>(m_high) - m_low + 1;
    long long next = static_cast<long long>(value()) + steps;
    if (value() < m_low || value() > m_high)
        next = steps > 0 ? m_low : m_high; // from outside the limits the arrows come back inside them
    else
        next = m_low + (((next - m_low) % span) + span) % span;
    m_spinning = true;
    // Sent before the value changes, so a receiver still reads the old one.
    if (steps > 0)
        emit upArrow();
    else
        emit downArrow();
    setValue(static_cast<int>(next));
    selectAll();
}

void SpinButton::keyReleaseEvent(QKeyEvent* event)
{
    QSpinBox::keyReleaseEvent(event);
    const bool arrowKey = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                          event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    // A held key sends repeated releases; only the real one ends the spin.
    if (arrowKey && !event->isAutoRepeat() && m_spinning) {
        m_spinning = false;
        emit endSpin();
    }
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event)
{
    QSpinBox::mouseReleaseEvent(event);
    if (m_spinning) {
        m_spinning = false;
        emit endSpin();
    }
}

} // namespace karvo::platform
