/*
 * Passes the hovered control's text to the hint service and picks the pointer by how often that
 * text has changed.
 */
#include "control_hints.h"

#include "hint_service.h"

#include <QWidget>
#include <utility>

namespace karvo::platform {

ControlHints::ControlHints(HintService& hints, QCursor hintPointer)
    : ControlHints(hints, hintPointer, hintPointer)
{}

ControlHints::ControlHints(HintService& hints, QCursor oddPointer, QCursor evenPointer)
    : m_hints(hints), m_oddPointer(std::move(oddPointer)), m_evenPointer(std::move(evenPointer))
{}

void ControlHints::hoverHint(int controlId, QWidget* control)
{
    const QString text = hintFor(controlId);
    // Hints A, A, B give counts 1, 1, 2 and so the odd, odd and even pointer. An empty first hint
    // is no change.
    if (text != m_lastHint) {
        m_lastHint = text;
        ++m_changes;
    }
    m_hints.showHint(text);
    if (control != nullptr)
        control->setCursor(m_changes % 2 == 1 ? m_oddPointer : m_evenPointer);
}

} // namespace karvo::platform
