#pragma once

// The windows the PlayBox owns (the Ticket Builder, the Winners Circle, ...): found, made and shown the one
// way, and dressed alike.

#include "game/ui/file_context.h"
#include "platform/menu_builder.h"
#include "platform/message_service.h"
#include "platform/window_error.h"
#include "play_box.h"
#include "play_services.h"

#include <QPalette>
#include <functional>

class QEvent;
class QObject;

namespace karvo::play::ui {

// The PlayBox's window of class W: a child made on first use that lives until the PlayBox goes; null when
// none was made (or there is no PlayBox).
template <class W> W* playBoxWindow(const PlayServices& app)
{
    QWidget* playBox = app.playBox.data();
    return playBox ? playBox->findChild<W*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Makes the window on first use (W(app, playBox); when it cannot be made, the program ends after telling
// why) and presents it. Null without a PlayBox or a game, or when it could not be made.
template <class W> W* openPlayBoxWindow(PlayServices& app)
{
    auto* playBox = qobject_cast<PlayBox*>(app.playBox.data());
    if (playBox == nullptr || !app.files.game)
        return nullptr;
    W* window = playBoxWindow<W>(app);
    if (window == nullptr) {
        window = platform::makeWindowOrReport<W>(app.messages, app.speaker, playBox,
                                                 [&] { return new W(app, *playBox); });
        if (window == nullptr)
            return nullptr;
    }
    window->present();
    return window;
}

// The menu of such a window: Options with Execute (Ctrl+X) and Quit (Ctrl+Q), under the window's own ids.
QList<platform::MenuEntry> executeQuitMenu(int optionsId, int executeId, int quitId);
// The keys the event filter of a window with that menu takes from its controls: Ctrl+X and Ctrl+Q stay the
// menu's over a field (which would take them as its own). True when the event is taken.
bool takeExecuteQuitKeys(const QEvent& event);

// The dark blue client area of such a window, and the white text of the labels and choices on it (with a
// focus frame that shows on the dark blue).
QWidget* makeDarkClient(QMainWindow& window, const QString& name);
QPalette lightTextPalette(const QWidget& client);

} // namespace karvo::play::ui
