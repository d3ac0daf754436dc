#pragma once

#include "platform/speaker.h"

#include <QList>
#include <QPair>

namespace karvo::test {

// Records each tone as (frequency, duration).
class FakeSpeaker final : public platform::Speaker
{
  public:
    void beep(platform::Tone tone) override { tones.append({tone.frequencyHz, tone.durationMs}); }
    QList<QPair<int, int>> tones;
};

} // namespace karvo::test
