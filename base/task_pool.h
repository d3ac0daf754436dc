#pragma once

#include <cstddef>
#include <functional>

namespace karvo {

// The cores the calling thread may run on (at least 1).
unsigned coreCount();

// Runs work(task, worker) for every task in [0, count) on up to `threads` threads, the calling one among
// them (worker 0); worker numbers are below the threads used. Tasks are handed out in ascending order. An
// exception thrown by a task stops the handing out and is thrown again here once every thread has stopped.
void runTasks(std::size_t count, unsigned threads, const std::function<void(std::size_t, unsigned)>& work);

} // namespace karvo
