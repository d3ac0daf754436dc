#pragma once

#include "tones.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace karvo::platform {

// Sounds the program's tones (tones.h).
class Speaker
{
  public:
    virtual ~Speaker() = default;
    virtual void beep(Tone tone) = 0;
};

// A sine tone through ALSA's default device, with short fades at both ends. Tones are played one after the
// other on a worker thread so that the window goes on at once. Without a sound device it falls back to the
// desktop's bell.
class AlsaSpeaker final : public Speaker
{
  public:
    AlsaSpeaker();
    ~AlsaSpeaker() override;
    AlsaSpeaker(const AlsaSpeaker&) = delete;
    AlsaSpeaker& operator=(const AlsaSpeaker&) = delete;

    void beep(Tone tone) override;

  private:
    void run();
    bool play(const Tone& tone);

    void* m_device = nullptr; // snd_pcm_t
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Tone> m_queue;
    bool m_stopping = false;
    std::thread m_worker;
};

} // namespace karvo::platform
