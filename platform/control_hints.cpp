#include "control_hints.h"

#include "hint_service.h"

#include <QWidget>
#include <utility>

namespace karvo::platform {

ControlHints::ControlHints(HintService& hints, QCursor hintPointer)
    : m_hints(hints), m_hintPointer(std::move(hintPointer))
{}

void ControlHints::hoverHint(int controlId, QWidget* control)
{
    m_hints.showHint(hintFor(controlId));
    if (control != nullptr)
        control->setCursor(m_hintPointer);
}

} // namespace karvo::platform
