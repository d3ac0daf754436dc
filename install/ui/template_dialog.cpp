/*
 * Builds a dialog around a form loaded at run time from a resource and fixes the window to the
 * form's size. Neither reject() nor closeEvent() calls its base class, so the dialog stays open
 * and a slot connected to the signals has to end it.
 */
#include "install/ui/template_dialog.h"

#include <QCloseEvent>
#include <QFile>
#include <QUiLoader>
#include <QVBoxLayout>

// The templates are resources of a static library: they are registered by hand before the first use.
static void registerTemplates()
{
    // The macro declares a function of the global namespace, so this helper must stay outside
    // karvo::install.
    Q_INIT_RESOURCE(install);
}

namespace karvo::install {

TemplateDialog::TemplateDialog(int templateId, const QString& title, QWidget* owner) : QDialog(owner)
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    registerTemplates();
    QFile file(QStringLiteral(":/install/%1.ui").arg(templateId));
    QWidget* form = nullptr;
    if (file.open(QIODevice::ReadOnly)) {
        QUiLoader loader;
        form = loader.load(&file, this);
    }
    // Null means the resource did not open or the loader could not build the form. qFatal ends the
    // program, so the form exists from here on.
    if (form == nullptr)
        qFatal("install: dialog template %d is missing", templateId); // built in: a broken build
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TemplateDialog::controlById(int id) const
{
    const auto widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (widget->property("controlId").toInt() == id)
            return widget;
    }
    return nullptr;
}

void TemplateDialog::reject()
{
    emit escapePressed();
}

void TemplateDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closeRequested();
}

} // namespace karvo::install
