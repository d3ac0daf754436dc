#include "dialog_loader.h"

#include "draw_panel.h"

namespace karvo::game {

QWidget* DialogLoader::createWidget(const QString& className, QWidget* parent, const QString& name)
{
    if (className == QLatin1String("DrawPanel") || className == QLatin1String("karvo::game::DrawPanel")) {
        auto* panel = new DrawPanel(parent);
        if (!name.isEmpty())
            panel->setObjectName(name);
        return panel;
    }
    return platform::UiLoader::createWidget(className, parent, name);
}

QWidget* findControl(const QWidget* root, int controlId)
{
    if (root == nullptr)
        return nullptr;
    const auto children = root->findChildren<QWidget*>();
    for (QWidget* child : children)
        if (child->property("controlId").toInt() == controlId)
            return child;
    return nullptr;
}

} // namespace karvo::game
