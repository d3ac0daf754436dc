/*
 * Sounds the error tone, shows the fault if it has a text and an owner window, and then asks the
 * application to quit.
 */
#include "window_error.h"

#include "message_service.h"
#include "speaker.h"
#include "tones.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace karvo::platform {

void reportWindowError(MessageService& messages, Speaker& speaker, QWidget* owner, const QString& errorText)
{
    speaker.beep(tone::kError);
    if (owner != nullptr && !errorText.isEmpty()) {
        Message box{errorText, QStringLiteral("Error Msg"), MessageIcon::Error, MessageButtons::Cancel};
        box.movable = true;
        messages.show(owner, box);
    }
    // Queued because a quit() called before the main loop runs has no effect.
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace karvo::platform
