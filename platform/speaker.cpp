/*
 * Plays tones on a worker thread that exists only when an ALSA device could be opened; otherwise
 * beep() rings the desktop bell. beep() queues a tone under the mutex and wakes run(), which takes
 * it out and plays it with the mutex released. The destructor sets the stop flag, joins the thread
 * and only then closes the device.
 */
#include "speaker.h"

#include <QApplication>
#include <QMetaObject>
#include <alsa/asoundlib.h>
#include <cmath>
#include <numbers>
#include <vector>

namespace karvo::platform {
namespace {

constexpr unsigned kRate = 44100;
constexpr int kFadeSamples = kRate / 400; // 2.5 ms at each end keeps the tone free of clicks
// Counts the waiting tones; the one being played has already left the queue.
constexpr std::size_t kMaxQueued = 8;     // a burst of beeps never piles up seconds of sound

void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

snd_pcm_t* openDevice()
{
    // A machine without sound is normal here: ALSA's complaints about it are not the user's business.
    snd_lib_error_set_handler(quietAlsa);
    snd_pcm_t* pcm = nullptr;
    // A busy device must not hold up the start; once open, writing may wait.
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return nullptr;
    snd_pcm_nonblock(pcm, 0);
    // One channel, with resampling allowed and a latency of 50000 microseconds.
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1, 50000) <
        0) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return pcm;
}

void desktopBell()
{
    // Also called from the worker thread, so the bell is queued to the application's own thread.
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { QApplication::beep(); }, Qt::QueuedConnection);
}

} // namespace

AlsaSpeaker::AlsaSpeaker() : m_device(openDevice())
{
    if (m_device)
        m_worker = std::thread([this] { run(); });
}

AlsaSpeaker::~AlsaSpeaker()
{
    {
        // Set under the mutex so that the worker cannot miss it between testing its condition and
        // falling asleep.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
    if (m_device)
        snd_pcm_close(static_cast<snd_pcm_t*>(m_device));
}

void AlsaSpeaker::beep(Tone tone)
{
    if (tone.frequencyHz <= 0 || tone.durationMs <= 0)
        return;
    if (!m_device) {
        desktopBell();
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        if (m_queue.size() >= kMaxQueued)
            return;
        m_queue.push_back(tone);
    }
    m_wake.notify_one();
}

void AlsaSpeaker::run()
{
    for (;;) {
        Tone tone{0, 0};
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            // Tested before the queue is used: tones still waiting at shutdown are dropped.
            if (m_stopping)
                return;
            tone = m_queue.front();
            m_queue.pop_front();
        }
        if (!play(tone))
            desktopBell();
    }
}

bool AlsaSpeaker::play(const Tone& tone)
{
    auto* pcm = static_cast<snd_pcm_t*>(m_device);
    // Widened first, as the product passes 32 bits for long tones; 200 ms gives 8820 samples.
    const auto count = static_cast<int>(static_cast<long long>(kRate) * tone.durationMs / 1000);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    const double step = 2.0 * std::numbers::pi * tone.frequencyHz / kRate;
    for (int i = 0; i < count; ++i) {
        // The lowest of the three wins: sample 55 has 55 / 110 = half strength, and the first and
        // last samples are silent.
        const double fade = std::min(
            {1.0, static_cast<double>(i) / kFadeSamples, static_cast<double>(count - 1 - i) / kFadeSamples});
        samples[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(std::lround(12000.0 * fade * std::sin(step * i)));
    }
    // Draining the previous tone stopped the device, so it must be made ready again.
    snd_pcm_prepare(pcm);
    const std::int16_t* data = samples.data();
    snd_pcm_uframes_t left = samples.size();
    while (left > 0) {
        snd_pcm_sframes_t written = snd_pcm_writei(pcm, data, left);
        // A successful recovery returns 0, so nothing advances and the same samples are offered
        // again.
        if (written < 0)
            written = snd_pcm_recover(pcm, static_cast<int>(written), 1);
        if (written < 0)
            return false;
        data += written;
        left -= static_cast<snd_pcm_uframes_t>(written);
    }
    snd_pcm_drain(pcm);
    return true;
}

} // namespace karvo::platform
