#include "task_pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <sched.h>
#include <system_error>
#include <thread>
#include <vector>

namespace karvo {

unsigned coreCount()
{
    // The cores this process may run on (taskset, a container's share), which can be fewer than the
    // machine's.
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&cpus)));
    return std::max(1u, std::thread::hardware_concurrency());
}

void runTasks(std::size_t count, unsigned threads, const std::function<void(std::size_t, unsigned)>& work)
{
    const auto used = static_cast<unsigned>(std::clamp<std::size_t>(count, 1, std::max(threads, 1u)));
    std::atomic<std::size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    auto drain = [&](unsigned worker) {
        try {
            for (std::size_t task = next++; task < count; task = next++)
                work(task, worker);
        } catch (...) {
            next = count; // hand out nothing more
            const std::lock_guard lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(used - 1);
        for (unsigned worker = 1; worker < used; ++worker) {
            try {
                helpers.emplace_back(drain, worker);
            } catch (const std::system_error&) {
                break; // no more threads to be had: fewer do the work
            }
        }
        drain(0);
    } // the helpers join here
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace karvo
