#pragma once

class QWidget;

namespace karvo::platform {

// A window that explains its controls. The hover watcher asks it whenever the pointer comes to rest on one of
// its controls (`controlId` of the control, or 0 over the window's own surface) and the window shows the hint
// and, where it wishes, sets the control's pointer.
class HintProvider
{
  public:
    virtual ~HintProvider() = default;
    virtual void hoverHint(int controlId, QWidget* control) = 0;
};

} // namespace karvo::platform
