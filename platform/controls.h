#pragma once

#include <QWidget>

namespace karvo::platform {

// Every control a window numbers carries its id in this dynamic property; hints, help and the windows'
// own code find the control by it.
inline constexpr char kControlIdProperty[] = "controlId";

void setControlId(QWidget* control, int id);
// The control's id; 0 when it carries none.
int controlIdOf(const QWidget* control);
bool hasControlId(const QWidget* control);

// The control below `root` (a loaded template, a window) that carries this id, or null.
QWidget* findControl(const QWidget* root, int id);
// The push buttons below `root` show the keyboard focus with a bright frame: their images fill them, and
// the style's own focus mark is lost on the dark windows.
void markButtonFocus(QWidget& root);

template <class T> T* controlAs(const QWidget* root, int id)
{
    return qobject_cast<T*>(findControl(root, id));
}

} // namespace karvo::platform
