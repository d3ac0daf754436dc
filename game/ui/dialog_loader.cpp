#include "dialog_loader.h"

#include "draw_panel.h"
#include "karvo/library.h"

#include <QDialog>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <utility>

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

QWidget* embedTemplate(QDialog& dialog, int templateId)
{
    DialogLoader loader;
    QWidget* form = library::loadTemplate(templateId, loader, &dialog);
    if (form == nullptr)
        return nullptr;
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return form;
}

void connectHelp(QDialog& dialog, QPushButton& helpButton, std::function<void()> showHelp)
{
    QObject::connect(&helpButton, &QPushButton::clicked, &dialog, showHelp);
    connectHelp(dialog, std::move(showHelp));
}

void connectHelp(QDialog& dialog, std::function<void()> showHelp)
{
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, &dialog, std::move(showHelp));
}

} // namespace karvo::game
