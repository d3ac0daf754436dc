/*
 * Stores control ids as a dynamic property on the widgets themselves and searches a widget tree by
 * them.
 */
#include "controls.h"

#include <QVariant>

namespace karvo::platform {

void setControlId(QWidget* control, int id)
{
    control->setProperty(kControlIdProperty, id);
}

void tagControl(QWidget& control, int id, const QString& name)
{
    control.setObjectName(name);
    setControlId(&control, id);
}

int controlIdOf(const QWidget* control)
{
    return control != nullptr ? control->property(kControlIdProperty).toInt() : 0;
}

void markButtonFocus(QWidget& root)
{
    // Appended because setStyleSheet replaces the whole sheet, which would drop the rules root
    // already has.
    root.setStyleSheet(root.styleSheet() +
                       QStringLiteral("QPushButton:focus { border: 3px solid #ffd700; border-radius: 4px; "
                                      "background-color: #f0f0f0; }"));
}

bool hasControlId(const QWidget* control)
{
    // Tells a control numbered 0 from one without an id; controlIdOf gives 0 for both.
    return control != nullptr && control->property(kControlIdProperty).isValid();
}

QWidget* findControl(const QWidget* root, int id)
{
    if (root == nullptr)
        return nullptr;
    const auto children = root->findChildren<QWidget*>();
    // Only descendants are searched, not root itself, and the first match wins.
    for (QWidget* child : children)
        if (hasControlId(child) && controlIdOf(child) == id)
            return child;
    return nullptr;
}

} // namespace karvo::platform
