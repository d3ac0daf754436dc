// The small pool the ticket check and the rank history run their parts on.

#include "base/task_pool.h"

#include <atomic>
#include <gtest/gtest.h>
#include <sched.h>
#include <stdexcept>
#include <vector>

using namespace karvo;

TEST(TaskPool, CoreCountFollowsTheCoresAllowed)
{
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(coreCount(), static_cast<unsigned>(CPU_COUNT(&allowed)));
    int first = 0;
    while (!CPU_ISSET(first, &allowed))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const unsigned pinned = coreCount();
    ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(pinned, 1u);
}

TEST(TaskPool, EveryTaskRunsOnceOnTheWorkersGiven)
{
    for (unsigned threads : {1u, 3u, 8u}) {
        SCOPED_TRACE(threads);
        std::vector<std::atomic<int>> runs(50);
        std::atomic<unsigned> highestWorker{0};
        runTasks(runs.size(), threads, [&](std::size_t task, unsigned worker) {
            ++runs[task];
            for (unsigned seen = highestWorker;
                 worker > seen && !highestWorker.compare_exchange_weak(seen, worker);)
                ;
        });
        for (const auto& r : runs)
            EXPECT_EQ(r, 1);
        EXPECT_LT(highestWorker, threads);
    }
}

TEST(TaskPool, AFailureIsThrownOnceEveryThreadStopped)
{
    std::atomic<int> running{0};
    EXPECT_THROW(runTasks(1000, 4,
                          [&](std::size_t task, unsigned) {
                              ++running;
                              const bool fails = task == 3;
                              --running;
                              if (fails)
                                  throw std::runtime_error("task 3");
                          }),
                 std::runtime_error);
    EXPECT_EQ(running, 0);
}
