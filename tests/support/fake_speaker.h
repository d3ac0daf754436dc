#pragma once

#include "platform/speaker.h"

#include <QList>
#include <QPair>

namespace karvo::test {

// Records each tone as (frequency, duration).
class FakeSpeaker final : public platform::Speaker
{
  public:
    void beep(int frequencyHz, int durationMs) override { tones.append({frequencyHz, durationMs}); }
    QList<QPair<int, int>> tones;
};

} // namespace karvo::test
