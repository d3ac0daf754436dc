#pragma once

#include "platform/hint_service.h"
#include "platform/message_service.h"
#include "platform/speaker.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace karvo::test {

// Records every message box and answers with its default button.
class RecordingMessages final : public platform::MessageService
{
  public:
    platform::Answer show(QWidget*, const platform::Message& message) override
    {
        shown.append(message);
        return platform::defaultAnswer(message.buttons);
    }
    QList<platform::Message> shown;
};

class RecordingSpeaker final : public platform::Speaker
{
  public:
    void beep(int frequencyHz, int durationMs) override { tones.append({frequencyHz, durationMs}); }
    QList<QPair<int, int>> tones;
};

class RecordingHints final : public platform::HintService
{
  public:
    void showHint(const QString& text) override { texts.append(text); }
    QStringList texts;
};

} // namespace karvo::test
