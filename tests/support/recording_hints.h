#pragma once

#include "platform/hint_service.h"

#include <QStringList>

namespace karvo::test {

// Records every hint text it is asked to show.
class RecordingHints final : public platform::HintService
{
  public:
    void showHint(const QString& text) override { texts.append(text); }
    QStringList texts;
};

} // namespace karvo::test
