#include "play_box_windows.h"

#include "platform/controls.h"
#include "platform/focus_steps.h"

#include <QEvent>

namespace karvo::play::ui {

QList<platform::MenuEntry> executeQuitMenu(int optionsId, int executeId, int quitId)
{
    using E = platform::MenuEntry;
    return {
        {E::Submenu, optionsId, "~Options"},
        {E::Item, executeId, "E~xecute\tCtrl+X", "Ctrl+X"},
        {E::Item, quitId, "~Quit\tCtrl+Q", "Ctrl+Q"},
        {E::End},
    };
}

bool takeExecuteQuitKeys(const QEvent& event)
{
    return platform::isMenuKeyOverride(event, {Qt::Key_X, Qt::Key_Q}); // left unaccepted: the menu's key runs
}

QWidget* makeDarkClient(QMainWindow& window, const QString& name)
{
    auto* client = new QWidget(&window);
    client->setObjectName(name);
    window.setCentralWidget(client);
    QPalette background = client->palette();
    background.setColor(QPalette::Window, QColor(0, 0, 128));
    client->setPalette(background);
    client->setAutoFillBackground(true);
    platform::markButtonFocus(*client);
    return client;
}

QPalette lightTextPalette(const QWidget& client)
{
    QPalette light = client.palette();
    light.setColor(QPalette::WindowText, Qt::white);
    light.setColor(QPalette::ButtonText, Qt::white);
    // The focus frame is drawn in the highlight colour, which would not show on the dark blue.
    light.setColor(QPalette::Highlight, QColor(255, 255, 160));
    return light;
}

} // namespace karvo::play::ui
