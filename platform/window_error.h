#pragma once

#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace karvo::platform {

class MessageService;
class Speaker;

// A window the program needs could not be made: the error tone (tone::kError), the platform's account of the
// fault in a box titled "Error Msg" (when there is one to give and an owner to show it), and then the program
// ends through its normal shut-down once the main loop runs again.
void reportWindowError(MessageService& messages, Speaker& speaker, QWidget* owner, const QString& errorText);

// Makes a window; when making it fails, reports the fault as above and gives null.
template <class Window>
Window* makeWindowOrReport(MessageService& messages, Speaker& speaker, QWidget* owner,
                           const std::function<Window*()>& make)
{
    try {
        return make();
    } catch (const std::exception& fault) {
        reportWindowError(messages, speaker, owner, QString::fromLocal8Bit(fault.what()));
        return nullptr;
    }
}

} // namespace karvo::platform
