#include "background_job.h"

#include <QThread>

namespace karvo::platform {

BackgroundJob::BackgroundJob(QObject* parent) : QObject(parent) {}

BackgroundJob::~BackgroundJob()
{
    if (m_thread == nullptr)
        return;
    *m_cancel = true;
    m_thread->wait();
    delete m_thread;
}

bool BackgroundJob::start(Work work)
{
    if (running())
        return false;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    m_cancel = cancel;
    QThread* thread = QThread::create([work = std::move(work), cancel] { work(*cancel); });
    m_thread = thread;
    // Queued: told from the event loop of the starting thread. A job already taken by wait() is not told
    // again, nor is a later one by the end of an earlier thread.
    connect(
        thread, &QThread::finished, this, [this, job = ++m_jobs] { ended(job); }, Qt::QueuedConnection);
    thread->start();
    return true;
}

void BackgroundJob::cancel()
{
    if (running())
        *m_cancel = true;
}

void BackgroundJob::wait()
{
    if (m_thread != nullptr)
        ended(m_jobs);
}

void BackgroundJob::ended(std::uint64_t job)
{
    if (job != m_jobs || m_thread == nullptr)
        return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    emit finished();
}

} // namespace karvo::platform
