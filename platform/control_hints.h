#pragma once

#include "hint_provider.h"

#include <QCursor>
#include <QString>

namespace karvo::platform {

class HintService;

// The fly-over hints of a window that explains its controls: when the pointer rests on a control, the
// window's text for it goes to the hint service and the control takes the hint pointer.
class ControlHints : public HintProvider
{
  public:
    ControlHints(HintService& hints, QCursor hintPointer);
    // Two pointers taken in turn as the hint text changes: the first after an odd count of changes, the
    // second after an even one, so that the pointer shows each new hint.
    ControlHints(HintService& hints, QCursor oddPointer, QCursor evenPointer);

    // The hint of the control (its id, 0 for the window's own surface).
    virtual QString hintFor(int controlId) const = 0;
    void hoverHint(int controlId, QWidget* control) final;

  private:
    HintService& m_hints;
    QCursor m_oddPointer;
    QCursor m_evenPointer;
    QString m_lastHint;
    unsigned m_changes = 0;
};

} // namespace karvo::platform
