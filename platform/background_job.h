#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class QThread;

namespace karvo::platform {

// One piece of work run on a thread of its own, so that the window that started it stays drawn while it
// works. The work reads only what it was handed (copies, never the window's state) and may watch its cancel
// flag. Finished is told on the thread that started it, once the work's thread has ended.
class BackgroundJob : public QObject
{
    Q_OBJECT

  public:
    using Work = std::function<void(const std::atomic<bool>& cancel)>;

    explicit BackgroundJob(QObject* parent = nullptr);
    ~BackgroundJob() override; // asks a running job to stop and waits for its thread; tells nothing

    // Starts the work; false (and nothing started) while another job runs.
    bool start(Work work);
    bool running() const { return m_thread != nullptr; }
    // Asks the running job to stop; the work decides when it does.
    void cancel();
    // Whether the job that ran last was asked to stop.
    bool cancelled() const { return m_cancel && *m_cancel; }
    // Waits for the running job to end and tells finished at once (later nothing more is told of it).
    void wait();

  signals:
    void finished();

  private:
    void ended(std::uint64_t job);

    std::shared_ptr<std::atomic<bool>> m_cancel;
    QThread* m_thread = nullptr;
    std::uint64_t m_jobs = 0; // jobs started, the running one last
};

} // namespace karvo::platform
