#pragma once

#include "controls.h" // the controls of a loaded template: platform::controlAs<T>(form, id)

#include <QUiLoader>

namespace karvo::platform {

// Loads dialog templates, creating the program's own widget classes for promoted controls
// (class "SpinButton", promoted from QSpinBox).
class UiLoader : public QUiLoader
{
  public:
    explicit UiLoader(QObject* parent = nullptr);
    QWidget* createWidget(const QString& className, QWidget* parent = nullptr,
                          const QString& name = {}) override;
};

} // namespace karvo::platform
