/*
 * Builds a SpinButton where a template names that class, with or without its namespace, and leaves
 * other classes to QUiLoader.
 */
#include "ui_loader.h"

#include "spin_button.h"

namespace karvo::platform {

UiLoader::UiLoader(QObject* parent) : QUiLoader(parent) {}

QWidget* UiLoader::createWidget(const QString& className, QWidget* parent, const QString& name)
{
    if (className == QLatin1String("SpinButton") ||
        className == QLatin1String("karvo::platform::SpinButton")) {
        auto* spin = new SpinButton(parent);
        // QUiLoader is bypassed here, so the name must be set by hand.
        spin->setObjectName(name);
        return spin;
    }
    return QUiLoader::createWidget(className, parent, name);
}

} // namespace karvo::platform
